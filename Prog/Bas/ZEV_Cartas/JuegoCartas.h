#pragma once

// The trio game of the logic cards: twelve cards of the deck lie around the
// edge of the board; each play names a condition, and the patient either
// picks three cards equal in it (a trio) or declares that the board holds
// none (a block). Found trios are replaced from the deck, a right block
// deals three extra cards. The game is plain code: the form draws the board
// and plays the sounds through VistaCartas and shows the labels from
// Letreros after each step; times come from the monotonic clock and draws
// from the program's generator, so tests repeat exactly.

#include "BarajaCartas.h"

#include <QString>

#include <array>
#include <vector>

namespace zev {
class Azar;
}

namespace zev::cartas {

enum class Sonido { Claj, Plop, Pop, Crujido, Nang };

// Slots: 1..12 the edge of the board, 13..15 the extra cards, 16..18 the
// selection, 19 the discard place below the board, 20 the dealing point,
// 21 the card in flight.
inline constexpr int kHuecos = 21;
inline constexpr int kDescarte = 19;
inline constexpr int kReparto = 20;
inline constexpr int kVuelo = 21;

struct Hueco {
  int x = 0;
  int y = 0;
  bool ocupado = false;
  int carta = 0;
};

struct Elegida {
  int carta = 0;
  int hueco = 0;
};

// One play: the condition it named, its wrong answers, the times to the
// right trio and the right block (0 when none), and whether the solution
// was asked.
struct Jugada {
  QString caption;
  QString codigo;
  int triosMal = 0;
  double tiempoTrio = 0;
  int bloqueosMal = 0;
  double tiempoBloqueo = 0;
  bool solucion = false;
  bool operator==(const Jugada&) const = default;
};

// The records and counters of a game, as a results file and the snapshot
// keep them: the plays 1 to the play number.
struct RegistroPartida {
  double tiempoTotal = 0;
  int trios = 0;
  int bloqueos = 0;
  double inicioRespuesta = 0;
  double sumaNoHay = 0;
  int errores = 0;
  std::vector<Jugada> jugadas;
  bool operator==(const RegistroPartida&) const = default;
};

// What the game asks the screen to do while it runs.
class VistaCartas {
 public:
  virtual ~VistaCartas() = default;
  // Redraws every occupied slot and refreshes the board at once: a card
  // in flight is seen at each step.
  virtual void DibujaTablero() {}
  virtual void Suena(Sonido) {}
  virtual void Espera(int /*ms*/) {}
  virtual void Avisa(const QString& /*texto*/) {}
};

// The labels of the board as the last step left them. The two timer
// requests are taken by the form, which clears them.
struct Letreros {
  bool terminado = false;
  int lineaTerminado = 0;  // Idioma line of the end panel's caption
  bool no = false;
  bool salida = false;
  bool noMatch = false;
  bool buscadorVisible = true;
  QString buscador;
  bool trioListo = false;
  QString tiempo;  // "t = 1m 5s" of the score box
  bool pideRelojNO = false;
  bool pideRelojTerminado = false;
};

struct AjustesJuego {
  double minutos = 0;  // working time, 0 = no limit
  int movimiento = 50;
  int tamano = 96;  // board size in per cent
  int nivel = 1;
};

// Animation steps of a card move: fewer for a faster move or a smaller board.
int PasosAnimacion(int movimiento, int tamano);

// The slot positions on a board of W × H and the card's half-sizes.
struct Geometria {
  std::array<Hueco, kHuecos + 1> huecos{};
  int h = 0;
  int w = 0;
};
// alturaMuestra is the half-height of the preview's card, which places the
// discard slot below the board.
Geometria CalculaGeometria(int W, int H, int alturaMuestra);

class JuegoCartas {
 public:
  JuegoCartas(VistaCartas& vista, Azar& azar, NombresAtributos nombres);

  // A new game on a board of W × H; false when the first twelve cards
  // could not be dealt (the message is given).
  bool Inicia(const AjustesJuego& ajustes, int W, int H, int alturaMuestra);

  // A click on the board: selects a card of the board or returns a
  // selected one.
  void Selecciona(int x, int y);
  void MueveCarta(int desde, int hasta);

  bool BuscaSoluciones() const;
  void EligeCondicion();

  // The answers.
  void Trio();
  void NoHay();
  void MuestraSolucion();
  bool CompruebaTiempo();

  // The "Fin" box or Esc: the game stops at once.
  void TerminaEjercicio();
  // The end panel's second is over: the game stops.
  void FinTerminado();
  // The time the report was open, taken off the next answer time.
  void FijaPausaInforme(double segundos) { m_pausaInforme = segundos; }
  // Each opening of the report during one answer adds its time.
  void SumaPausaInforme(double segundos) { m_pausaInforme += segundos; }

  // Clears the counters that add up over games.
  void BorraResultados();
  // The records of the game on show, and a game read back (no game runs).
  RegistroPartida registro() const;
  void CargaRegistro(const RegistroPartida& r);

  // ---- state ----
  bool enJuego() const { return m_enJuego; }
  int nivel() const { return m_ajustes.nivel; }
  const Geometria& geometria() const { return m_geo; }
  const Hueco& hueco(int s) const { return m_geo.huecos[s]; }
  const std::array<Elegida, 3>& elegidas() const { return m_elegidas; }
  int cuentaSeleccion() const { return m_cuenta; }
  const Condicion& condicion() const { return m_condicion; }
  const Letreros& letreros() const { return m_letreros; }
  Letreros& letreros() { return m_letreros; }
  int pasos() const { return m_pasos; }
  // Records 1 to the play number.
  std::vector<Jugada> jugadas() const;
  int numeroJugada() const { return m_jugada; }
  int puntos() const { return m_puntos; }
  int triosHallados() const { return m_trios; }
  int bloqueosHallados() const { return m_bloqueos; }
  int errores() const { return m_errores; }
  int dadas() const { return m_dadas; }
  double tiempoTotal() const { return m_tiempoTotal; }
  double sumaNoHay() const { return m_sumaNoHay; }
  bool extras() const { return m_extras; }
  bool agotada() const { return m_agotada; }
  bool bloqueada() const { return m_bloqueada; }
  bool usada(int carta) const { return m_usadas[carta]; }

  // The attribute names of the captions in the language in force.
  void FijaNombres(NombresAtributos nombres) { m_nombres = std::move(nombres); }

  // For tests and for a game read back: puts a card in a slot.
  void PonCarta(int s, int carta);
  void FijaCondicion(int a, int b);
  void FijaDadas(int dadas) { m_dadas = dadas; }
  // The record score replaces the running one at the end of a game.
  void FijaPuntos(int puntos) { m_puntos = puntos; }
  void MarcaUsada(int carta, bool usada) { m_usadas[carta] = usada; }

 private:
  double Ahora() const;
  Jugada& Registro();
  void PuntuaTrio();
  void PuntuaBloqueo(double tiempo);
  void ReponeCartas();
  void RepartePrimeras();
  int SacaCarta();
  void Devuelve();
  void Fin(int linea);
  bool HayTrioCon(int a, int b);
  QString TextoTiempo() const;

  VistaCartas& m_vista;
  Azar& m_azar;
  NombresAtributos m_nombres;
  AjustesJuego m_ajustes;
  Geometria m_geo;
  std::array<bool, kCartas + 1> m_usadas{};
  std::array<Elegida, 3> m_elegidas{};
  int m_cuenta = 1;  // 1 + the selected cards
  int m_pasos = 0;
  Condicion m_condicion;
  Letreros m_letreros;
  // Index 0 unused; grows as a game needs.
  std::vector<Jugada> m_jugadas = std::vector<Jugada>(2);
  int m_jugada = 1;
  int m_puntos = 0;
  int m_trios = 0;
  int m_bloqueos = 0;
  int m_errores = 0;
  int m_dadas = 12;
  double m_tiempoTotal = 0;
  double m_inicioJuego = 0;
  double m_inicioRespuesta = 0;
  double m_pausaInforme = 0;
  double m_sumaNoHay = 0;
  bool m_enJuego = false;
  bool m_extras = false;
  bool m_agotada = false;
  bool m_solucionPedida = false;
  bool m_bloqueada = false;
};

}  // namespace zev::cartas
