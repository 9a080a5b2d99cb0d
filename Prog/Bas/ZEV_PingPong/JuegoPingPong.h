#pragma once

// The ping-pong game without its form: the frame open at the bottom, up to
// seven balls, the pad and the score, moved one fixed step at a time. A
// step is one tick of the balls' motion timer (floor(speed / 8) + 10 ms);
// every ball that is in play advances by its speed times that step, after
// the walls, the stubs and the contact band were tested where it stood.
// The first ball joins 2 s after the start, one more every 5 s up to the
// maximum, at the first step due at or after those moments; the set time
// is checked at those 5 s ticks. Positions and speeds are 32-bit twips.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace zev::pingpong {

inline constexpr int kBolas = 7;
inline constexpr int kMediaBanda = 80;

struct AjustesJuego {
  int velocidad = 25;    // 1..100
  int maxBolas = 5;      // 1..7
  double tamanoBola = 300;
  double tamanoPala = 1800;
  double minutos = 5;    // 0: no time limit
};

// The field's geometry for a field of W x H twips.
struct Campo {
  int32_t L = 0, R = 0, Rbola = 0, T = 0, P = 0;
  double grosor = 0, tramo = 0;
  int32_t A = 0, B = 0, J = 0, K = 0, C = 0, M = 0;
  int32_t minCentro = 0, maxCentro = 0;
};
Campo PreparaCampo(double ancho, double alto, const AjustesJuego& a);

// round((speed - 10) / 10) + 8, halves to even.
int PuntosPorGolpe(int velocidad);
// The step of the motion timer, milliseconds.
int PeriodoPasoMs(int velocidad);

struct Bola {
  int32_t x = 0, y = 0, vx = 0, vy = 0;
  bool enBanda = false;
  bool activa = false;
};

// What a step did, for the sounds.
enum class Suceso { Golpe, Perdida, Fin };

class JuegoPingPong {
 public:
  // r() gives the random numbers in [0, 1) of each launch, five a ball.
  JuegoPingPong(double ancho, double alto, const AjustesJuego& a, std::function<double()> azar);

  // One step of the motion: ball launches due, the time check, each ball's
  // tests and move. Returns what happened, in order.
  std::vector<Suceso> Paso();
  // The pad follows the pointer, and the arrow keys move it 100 twips;
  // the centre stays within [A + J, B - J].
  void MuevePala(double centro);
  void MuevePalaPor(int32_t twips) { MuevePala(static_cast<double>(m_centro) + twips); }
  // Every ball out of play (the end of the game).
  void Termina();

  const Campo& campo() const { return m_campo; }
  const AjustesJuego& ajustes() const { return m_ajustes; }
  const std::array<Bola, kBolas>& bolas() const { return m_bolas; }
  Bola& bola(int i) { return m_bolas[i]; }
  int32_t centroPala() const { return m_centro; }
  int64_t puntos() const { return m_puntos; }
  int perdidas() const { return m_perdidas; }
  int enJuego() const { return m_enJuego; }
  int puntosPorGolpe() const { return m_porGolpe; }
  int64_t pasos() const { return m_pasos; }
  double periodoSegundos() const { return m_periodo; }
  bool terminado() const { return m_terminado; }
  // Where ball i stands segundos after the last step (for a frame drawn
  // between two steps).
  std::array<double, 2> PosicionEn(int i, double segundos) const;

  // Puts ball i (0..6) into play with the next five random numbers.
  void LanzaBola(int i);

 private:
  // The motion of one ball for one step; false when it was lost.
  bool MueveBola(Bola& b, std::vector<Suceso>& sucesos);
  void Pierde(Bola& b, std::vector<Suceso>& sucesos);

  AjustesJuego m_ajustes;
  Campo m_campo;
  std::function<double()> m_azar;
  std::array<Bola, kBolas> m_bolas{};
  int32_t m_centro = 0;
  int64_t m_puntos = 0;
  int m_perdidas = 0;
  int m_enJuego = 1;
  int m_porGolpe = 0;
  int64_t m_pasos = 0;
  double m_periodo = 0;
  int64_t m_siguienteBolas = 0;  // step of the next 5 s tick
  bool m_primera = false;
  bool m_terminado = false;
};

}  // namespace zev::pingpong
