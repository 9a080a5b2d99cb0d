/*
 * Decides which answers, clicks and arrows count on a board, where the marker goes and what is
 * added to the counters. Pulsa and Flecha lead to Avanza, which picks the maze's or the path's
 * rule; both keep the trail in the board's own cells and call SalidaAlcanzada when an exit cell is
 * entered. m_respuestaAbierta lets a board be answered or started, and m_trazando turns clicks
 * into moves. NuevoTablero has to come first, since answers and moves do nothing without a board.
 */
#include "JuegoLaberinto.h"

#include "TablasLaberinto.h"

#include <cmath>

namespace zev::laberinto {

// Keeps the pointer and writes the trail into the board, so the board must not be null and must
// outlive its use here. The marker starts in column 0, just outside the entry.
void JuegoLaberinto::NuevoTablero(TipoTablero tipo, Tablero* t, Instante ahora) {
  m_tipo = tipo;
  m_t = t;
  m_respuestaAbierta = true;
  m_trazando = false;
  m_caminoHabilitado = false;
  m_primerPaso = true;
  m_relojPresentacion = ahora.s;
  m_relojTrazado = 0;
  m_movimientos = 0;
  m_marcadorX = 0;
  m_marcadorY = tipo == TipoTablero::Laberinto ? t->filaEntrada : 1;
  for (int x = 0; x <= t->columnas + 1; ++x)
    for (int y = 0; y <= t->filas + 1; ++y) t->rejilla(x, y).rastro = 0;
  if (tipo == TipoTablero::Camino) {
    // The path's rule extends the trail from a marked cell that is open towards the target. This
    // frame cell needs both the mark and the open right side, or cell (1, 1) could never be
    // entered.
    t->rejilla(0, 1).rastro = 1;
    t->rejilla(0, 1).pared[kDerecha] = false;
  }
}

bool JuegoLaberinto::Dentro(int x, int y) const {
  return m_t && x >= 1 && x <= m_t->columnas && y >= 1 && y <= m_t->filas;
}

// The boxes are numbered against the exits: with 4 exits, exit 1 belongs to box 4, as 4 + 1 - 4 =
// 1. A wrong answer adds an error and leaves the question open for another try; the right one
// closes it and starts the tracing.
Respuesta JuegoLaberinto::Responde(int caja, ContadoresLaberinto& c, Instante ahora) {
  if (!m_t || !m_respuestaAbierta || caja < 1 || caja > m_t->salidas) return Respuesta::Nada;
  if (m_t->salidas + 1 - caja != m_t->salidaCorrecta) {
    c.erroresSolucion += 1;
    return Respuesta::Erronea;
  }
  m_respuestaAbierta = false;
  m_caminoHabilitado = true;
  m_trazando = true;
  c.resueltos += 1;
  c.tiempoSolucion += ahora.s - m_relojPresentacion;
  return Respuesta::Correcta;
}

// A board traced to its exit does not start again: the answer is closed,
// and a second tracing would count the same board twice.
PasoTrazado JuegoLaberinto::Pulsa(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora) {
  if (!m_t) return {};
  if (m_trazando) return Avanza(cx, cy, dx, dy, c, ahora);
  const int filaEntrada = m_tipo == TipoTablero::Laberinto ? m_t->filaEntrada : 1;
  // A tracing starts from a click in the entry's row, in the first column or left of it. Whatever
  // the column, the step below goes to cell 1.
  if (!m_respuestaAbierta || cx >= 2 || cy != filaEntrada) return {};
  PasoTrazado p = Avanza(1, filaEntrada, 0, 0, c, ahora);
  // The exit may be the entry's own cell on a one-column board.
  if (!p.salida) m_trazando = true;
  return p;
}

// Before the tracing only the right arrow counts, and it acts as a click on the entry's cell.
// Afterwards an arrow is a click on the marker's neighbour.
PasoTrazado JuegoLaberinto::Flecha(int direccion, ContadoresLaberinto& c, Instante ahora) {
  if (!m_t || direccion < 1 || direccion > 4) return {};
  if (!m_trazando) {
    if (direccion != kDerecha || !m_respuestaAbierta) return {};
    return Pulsa(1, m_tipo == TipoTablero::Laberinto ? m_t->filaEntrada : 1, 0, 0, c, ahora);
  }
  return Avanza(m_marcadorX + DX[direccion], m_marcadorY + DY[direccion], 0, 0, c, ahora);
}

PasoTrazado JuegoLaberinto::Avanza(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora) {
  if (!m_t) return {};
  return m_tipo == TipoTablero::Laberinto ? AvanzaMaze(cx, cy, c, ahora) : AvanzaPath(cx, cy, dx, dy, c, ahora);
}

// Runs once per board: 0 stands for a clock not yet started, so later steps keep the first time.
void JuegoLaberinto::EmpiezaReloj(ContadoresLaberinto& c, Instante ahora) {
  if (m_relojTrazado != 0) return;
  m_relojTrazado = ahora.s;
  c.relojTrazado = ahora.medianoche;
}

// A target outside the grid, or a neighbour behind a wall, falls through to the blocked step and
// costs an error. The marker's own cell and cells that are not neighbours return early and cost
// nothing.
PasoTrazado JuegoLaberinto::AvanzaMaze(int cx, int cy, ContadoresLaberinto& c, Instante ahora) {
  PasoTrazado p;
  p.empieza = !m_trazando;
  p.desdeX = m_marcadorX;
  p.desdeY = m_marcadorY;
  p.x = cx;
  p.y = cy;
  if (Dentro(cx, cy)) {
    EmpiezaReloj(c, ahora);
    if (cx == m_marcadorX && cy == m_marcadorY) return p;
    int d = 0;
    if (cy == m_marcadorY && cx == m_marcadorX - 1) d = kIzquierda;
    else if (cy == m_marcadorY && cx == m_marcadorX + 1) d = kDerecha;
    else if (cx == m_marcadorX && cy == m_marcadorY + 1) d = kAbajo;
    else if (cx == m_marcadorX && cy == m_marcadorY - 1) d = kArriba;
    if (d == 0) return p;
    p.direccion = d;
    if (m_t->rejilla(m_marcadorX, m_marcadorY).Abierta(d)) {
      CeldaLaberinto& destino = m_t->rejilla(cx, cy);
      // A marked target means the marker is going back, so the cell it leaves loses its mark.
      // After (1, 1), (2, 1), (1, 1) the second cell is unmarked, and entering it again counts as
      // forward.
      if (destino.rastro != 0) {
        p.tipo = TipoPaso::Atras;
        m_t->rejilla(m_marcadorX, m_marcadorY).rastro = 0;
      } else {
        p.tipo = TipoPaso::Adelante;
      }
      m_marcadorX = cx;
      m_marcadorY = cy;
      destino.rastro = d;
      if (destino.salida && cx == m_t->columnas) SalidaAlcanzada(p, c, ahora);
      return p;
    }
  }
  p.tipo = TipoPaso::Bloqueado;
  c.erroresTrazado += 1;
  return p;
}

PasoTrazado JuegoLaberinto::AvanzaPath(int cx, int cy, double dx, double dy, ContadoresLaberinto& c, Instante ahora) {
  PasoTrazado p;
  p.desdeX = m_marcadorX;
  p.desdeY = m_marcadorY;
  if (m_primerPaso) {
    m_movimientos = 0;
    m_primerPaso = false;
    p.empieza = true;
    if (cx < 1) cx = 1;
  }
  // Counted before the checks, so attempts that move nothing also enter the total of movements.
  m_movimientos += 1;
  p.x = cx;
  p.y = cy;
  if (!Dentro(cx, cy)) return p;
  if (cx == m_marcadorX && cy == m_marcadorY) {
    // The click's larger offset from the marker cell says which way to go.
    if (std::abs(dx) >= std::abs(dy)) cx += dx > 0 ? 1 : -1;
    else cy += dy > 0 ? 1 : -1;
    p.x = cx;
    p.y = cy;
    if (!Dentro(cx, cy)) return p;
  }
  EmpiezaReloj(c, ahora);
  int desde = 0;
  // Looks for a marked neighbour of the target that is open towards it, wherever the marker is, so
  // the trail can branch from any of its cells. If several fit, the one with the highest direction
  // number is taken.
  for (int d = 1; d <= 4; ++d) {
    const CeldaLaberinto& vecina = m_t->rejilla(cx + DX[d], cy + DY[d]);
    if (vecina.rastro != 0 && vecina.Abierta(Opuesto[d])) desde = d;
  }
  if (desde == 0) return p;
  p.tipo = TipoPaso::Adelante;
  p.desdeX = cx + DX[desde];
  p.desdeY = cy + DY[desde];
  p.direccion = Opuesto[desde];
  m_marcadorX = cx;
  m_marcadorY = cy;
  CeldaLaberinto& destino = m_t->rejilla(cx, cy);
  // Marks are not cleared on the path, so the trail only grows.
  destino.rastro = 1;
  if (destino.salida && cx == m_t->columnas) SalidaAlcanzada(p, c, ahora);
  return p;
}

// Only a grid cell whose exit flag is set ends the tracing, and its box is
// the one that carries that cell's exit.
void JuegoLaberinto::SalidaAlcanzada(PasoTrazado& p, ContadoresLaberinto& c, Instante ahora) {
  int salida = 0;
  for (int j = 1; j <= m_t->salidas && j < static_cast<int>(m_t->filaSalida.size()); ++j)
    if (m_t->filaSalida[j] == p.y) salida = j;
  if (salida == 0) return;
  // With the answer closed and the tracing off, Pulsa and Flecha do nothing more on this board.
  m_respuestaAbierta = false;
  m_trazando = false;
  m_caminoHabilitado = true;
  p.salida = salida;
  p.caja = m_t->salidas + 1 - salida;
  p.correcta = salida == m_t->salidaCorrecta;
  if (m_tipo == TipoTablero::Camino) {
    // Adds the length of the solution and the movements made side by side, so the two sums cover
    // the same boards.
    c.sumaCortos += CuentaCamino(*m_t);
    c.sumaMovimientos += m_movimientos;
  }
  c.tiempoTrazado += ahora.s - m_relojTrazado;
  c.trazados += 1;
}

// Counts cells along solucion from (1, 1), the path's entry, until the chain leaves the grid.
// Three cells in a row that all point right give 3, with x ending at 4. The limit stops a chain
// that runs in a circle.
int JuegoLaberinto::CuentaCamino(const Tablero& t) {
  int largo = 0, x = 1, y = 1, d = kDerecha;
  while (x <= t.columnas && x >= 1 && y >= 1 && y <= t.filas && d != 0) {
    largo += 1;
    if (largo > 1000) break;
    d = t.rejilla(x, y).solucion;
    if (d < 1 || d > 4) break;
    x += DX[d];
    y += DY[d];
  }
  return largo;
}

}  // namespace zev::laberinto
