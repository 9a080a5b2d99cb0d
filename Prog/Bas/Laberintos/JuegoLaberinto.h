#pragma once

// The play of one board, out of the form: the exit-number answer and the
// tracing with the marker, cell by cell, with the rules of each program.
// The maze steps from the marker cell only, forward or back along its
// trail, and a wall or the grid's edge blocks the step (a trace error);
// the path's trail grows as a network from any traced cell, counts every
// move and never counts an error. The form draws, sounds and shows what
// each step reports.

#include "GeneradorLaberinto.h"

namespace zev::laberinto {

// The counters of a results set; they run on from run to run until they
// are erased.
struct ContadoresLaberinto {
  double minutos = 0;  // the elapsed working time
  int presentados = 0;
  int resueltos = 0;
  int erroresSolucion = 0;
  double tiempoSolucion = 0;
  int trazados = 0;
  int erroresTrazado = 0;
  double tiempoTrazado = 0;
  int sumaCortos = 0;  // the path's shortest routes and moves
  int sumaMovimientos = 0;
  // The clock, in seconds since midnight, when the last board was shown
  // and when its tracing began (0: not begun).
  double relojPresentacion = 0;
  double relojTrazado = 0;
  bool operator==(const ContadoresLaberinto&) const = default;
};

// A moment on both clocks: seconds on the monotonic clock, for the times
// counted, and seconds since midnight, as the results file keeps them.
struct Instante {
  double s = 0;
  double medianoche = 0;
};

enum class TipoPaso { Nada, Adelante, Atras, Bloqueado };

// What one tracing step did.
struct PasoTrazado {
  TipoPaso tipo = TipoPaso::Nada;
  // The step that started tracing (the entry arrow drawn again).
  bool empieza = false;
  // The cell stepped from (the maze's marker cell, the path's from-cell)
  // and the cell stepped to (the target, also of a blocked step).
  int desdeX = 0, desdeY = 0;
  int x = 0, y = 0;
  int direccion = 0;  // of motion, 1..4
  // The exit reached: its number 1..S and the box that carries it.
  int salida = 0;
  int caja = 0;
  bool correcta = false;
};

enum class Respuesta { Nada, Correcta, Erronea };

class JuegoLaberinto {
 public:
  // A new board: the answer open, tracing off, the marker left of the
  // entry, the maze's trail cleared, the path's first-step flag on and its
  // trail on the cell left of the entry. The board is the caller's.
  void NuevoTablero(TipoTablero tipo, Tablero* t, Instante ahora);

  // Exit box `caja` (1..4) named; Nada while the answer is closed or for a
  // box the board does not show.
  Respuesta Responde(int caja, ContadoresLaberinto& c, Instante ahora);

  // A click on cell (cx, cy) of a run's board, away from the hot corner:
  // a tracing step while tracing; otherwise a click on the entry cell or
  // left of it in its row starts tracing while the answer is open.
  // (dx, dy) is the click's offset in cells from the marker cell's corner,
  // which the path's click on its own marker cell steps along.
  PasoTrazado Pulsa(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora);
  // An arrow key: one cell from the marker cell while tracing; the right
  // arrow starts tracing while the answer is open.
  PasoTrazado Flecha(int direccion, ContadoresLaberinto& c, Instante ahora);
  // One tracing step towards cell (cx, cy).
  PasoTrazado Avanza(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora);

  // The path's shortest route: the cells from the entry to the right exit,
  // both counted, along the answer's chain.
  static int CuentaCamino(const Tablero& t);

  bool respuestaAbierta() const { return m_respuestaAbierta; }
  bool trazando() const { return m_trazando; }
  int marcadorX() const { return m_marcadorX; }
  int marcadorY() const { return m_marcadorY; }
  int movimientos() const { return m_movimientos; }
  bool caminoHabilitado() const { return m_caminoHabilitado; }

 private:
  bool Dentro(int x, int y) const;
  PasoTrazado AvanzaMaze(int cx, int cy, ContadoresLaberinto& c, Instante ahora);
  PasoTrazado AvanzaPath(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora);
  void SalidaAlcanzada(PasoTrazado& p, ContadoresLaberinto& c, Instante ahora);
  void EmpiezaReloj(ContadoresLaberinto& c, Instante ahora);

  TipoTablero m_tipo = TipoTablero::Laberinto;
  Tablero* m_t = nullptr;
  bool m_respuestaAbierta = false;
  bool m_trazando = false;
  bool m_caminoHabilitado = false;
  bool m_primerPaso = true;
  double m_relojPresentacion = 0;
  double m_relojTrazado = 0;
  int m_marcadorX = 0;
  int m_marcadorY = 0;
  int m_movimientos = 0;
};

}  // namespace zev::laberinto
