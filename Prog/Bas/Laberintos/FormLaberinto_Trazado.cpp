// The answer and the tracing on a run's board: the board's clicks, the
// exit boxes, the arrow keys, and what each step shows, sounds and counts.
// The rules are the play model's (JuegoLaberinto); this file shows them.

#include "FormLaberinto.h"

#include "MesaLaberinto.h"

#include "CajaEntrada.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"

#include "Espera.h"
#include "Numeros.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace zev {

using namespace laberinto;

namespace {

double R(double x) { return RedondeaPar(x); }

}  // namespace

// Turns board coordinates into a 1-based cell. floor matters left of and above the grid: with x0 =
// 10 and lado = 20, x = 5 gives floor(-0.25) + 1 = 0, outside, where a plain cast would give
// column 1. Before the board has a cell size the result is (0, 0), which is outside too.
QPoint FormLaberinto::CeldaEn(double x, double y) const {
  const GeometriaTablero& g = m_dibujo.g;
  if (g.lado <= 0) return {};
  return {static_cast<int>(std::floor((x - g.x0) / g.lado)) + 1, static_cast<int>(std::floor((y - g.y0) / g.lado)) + 1};
}

QPointF FormLaberinto::CentroCelda(int x, int y) const {
  const GeometriaTablero& g = m_dibujo.g;
  return {g.x0 + (x - 0.5) * g.lado, g.y0 + (y - 0.5) * g.lado};
}

void FormLaberinto::HabilitaCamino(bool habilitado) {
  const ColoresTablero c = coloresTablero();
  m_mesa->HabilitaCamino(habilitado, c.botones, c.texto);
}

// The order of the tests decides what a click means: a sample on show takes the click first, then
// the corner that ends the exercise, then a tracing in progress. What is left can only start a
// tracing. Clicks made while the path is being drawn are dropped.
void FormLaberinto::Tablero_MouseDown(int boton, double x, double y) {
  if (!m_mesa || m_dibujandoCamino) return;
  if (m_enMuestra) {
    if (boton == 2) DibujaMuestra(true);
    else DibujaSolucion();
    return;
  }
  if (x < m_esquina.x() && y < m_esquina.y()) {
    TerminaEjercicio();
    return;
  }
  if (m_juego.trazando()) {
    AvanzaMarcador(x, y);
    return;
  }
  // The path keeps where a click outside tracing was made: a later click
  // on the marker's own cell steps along its larger offset.
  if (m_variante.programa == Programa::Path) m_inicioClic = {x, y};
  // The offsets are zero here because a starting click is judged by its cell alone.
  const QPoint celda = CeldaEn(x, y);
  MuestraPaso(m_juego.Pulsa(celda.x(), celda.y(), 0, 0, m_contadores, Momento()));
  if (m_juego.trazando())
    if (CajaEntrada* entra = Entra()) entra->show();
}

// The offset runs from the upper left corner of the marker's cell to the stored click, not to the
// present one. With x0 = 0, lado = 20 and the marker in column 3, the corner is at 40, so a stored
// x of 55 gives dx = 15. The maze passes zeros, as its rule takes no offset.
void FormLaberinto::AvanzaMarcador(double x, double y) {
  if (!m_mesa || m_enMuestra) return;
  const QPoint celda = CeldaEn(x, y);
  double dx = 0, dy = 0;
  if (m_variante.programa == Programa::Path && m_dibujo.g.lado > 0) {
    const GeometriaTablero& g = m_dibujo.g;
    dx = m_inicioClic.x() - (g.x0 + (m_juego.marcadorX() - 1) * g.lado);
    dy = m_inicioClic.y() - (g.y0 + (m_juego.marcadorY() - 1) * g.lado);
  }
  MuestraPaso(m_juego.Pulsa(celda.x(), celda.y(), dx, dy, m_contadores, Momento()));
}

// Keys other than the arrows go to the base form before the state is looked at, so they keep
// working when there is no board or a sample is on show.
void FormLaberinto::Entra_KeyDown(int keyCode) {
  int d = 0;
  switch (keyCode) {
    case Qt::Key_Left: d = kIzquierda; break;
    case Qt::Key_Down: d = kAbajo; break;
    case Qt::Key_Right: d = kDerecha; break;
    case Qt::Key_Up: d = kArriba; break;
    default: FormEjercicio::Entra_KeyDown(keyCode); return;
  }
  if (!m_mesa || m_enMuestra || m_dibujandoCamino) return;
  MuestraPaso(m_juego.Flecha(d, m_contadores, Momento()));
}

// A box that has been judged gives way to its result mark, right or wrong, so a wrong box cannot
// be clicked and counted twice. Nada means the model did not take the answer, and the box stays as
// it was.
void FormLaberinto::LblS_Click(int indice) {
  if (!m_mesa || m_enMuestra || indice < 1 || indice > 4) return;
  const Respuesta r = m_juego.Responde(indice, m_contadores, Momento());
  if (r == Respuesta::Nada) return;
  m_mesa->LblS[indice]->hide();
  m_mesa->ResOK[indice]->show();
  if (r == Respuesta::Correcta) {
    Suena("Claj.wav");
    HabilitaCamino(true);
    if (CajaEntrada* entra = Entra()) entra->setFocus();
  } else {
    Suena("Plop.wav");
  }
  TextosContadores();
}

// The drawing comes before the exit's handling, because the maze's exit strip starts from the
// m_puntoMarcador that the drawing has just updated. The counter texts are renewed on a blocked
// step here, and by MuestraSalidaAlcanzada when an exit is reached.
void FormLaberinto::MuestraPaso(const PasoTrazado& p) {
  if (m_variante.programa == Programa::Maze) MuestraPasoMaze(p);
  else MuestraPasoPath(p);
  if (p.salida) MuestraSalidaAlcanzada(p);
  else if (p.tipo == TipoPaso::Bloqueado) TextosContadores();
  m_mesa->Tablero->Refresca();
  if (CajaEntrada* entra = Entra(); entra && entra->isVisible()) entra->setFocus();
}

void FormLaberinto::MuestraPasoMaze(const PasoTrazado& p) {
  TableroPixel& t = *m_mesa->Tablero;
  const ColoresTablero c = coloresTablero();
  const double L = m_dibujo.g.lado;
  if (p.empieza && p.tipo != TipoPaso::Nada) FlechaEntrada(t, m_dibujo, m_tablero.filaEntrada, c.camino);
  // q is the upper left corner of the marker's square in the target cell. The square starts at 0.4
  // of the cell and is 0.2 wide, so it sits in the middle. m is the same corner as last drawn, in
  // the cell being left.
  const QPointF q(R(m_dibujo.g.x0 + (p.x - 1) * L + 0.4 * L), R(m_dibujo.g.y0 + (p.y - 1) * L + 0.4 * L));
  const QPointF m = m_puntoMarcador;
  const double a = 0.2 * L;
  switch (p.tipo) {
    case TipoPaso::Nada: return;
    case TipoPaso::Bloqueado:
      Suena("Cerca.wav");
      // The marker has not moved, so m_puntoMarcador must keep its value; returning here skips the
      // update below.
      Destello({(q.x() + m.x()) / 2 - L / 4, (q.y() + m.y()) / 2 - L / 4});
      return;
    case TipoPaso::Atras:
      // The band between the two squares erased with the marker's square.
      Suena("Click.wav");
      // The old square goes first, then the band, and the target square is painted last because
      // the band's erasing also covers it when the step goes right or down.
      t.Caja(m.x(), m.y(), m.x() + a, m.y() + a, c.fondo);
      t.Caja(m.x(), m.y(), q.x() + a, q.y() + a, c.fondo);
      t.Caja(q.x(), q.y(), q.x() + a, q.y() + a, c.camino);
      break;
    case TipoPaso::Adelante:
      Suena("Crujido.wav");
      // One box from the far corner of the target square to the near corner of the old one. With L
      // = 20, a step right from 28 to 48 spans 52 to 28 and covers both squares; a step left from
      // 48 to 28 spans only 32 to 48, so the target square needs the box below.
      t.Caja(q.x() + a, q.y() + a, m.x(), m.y(), c.camino);
      t.Caja(q.x(), q.y(), q.x() + a, q.y() + a, c.camino);
      break;
  }
  // Kept for the next step, which draws its band from this corner.
  m_puntoMarcador = q;
  QFrame* tio = m_mesa->Tio;
  tio->move(t.Pixel(q.x(), q.y()));
  tio->show();
  tio->raise();
}

void FormLaberinto::MuestraPasoPath(const PasoTrazado& p) {
  TableroPixel& t = *m_mesa->Tablero;
  const ColoresTablero c = coloresTablero();
  const double L = m_dibujo.g.lado, J = R(0.5 * L);
  const int w = m_dibujo.anchoLinea;
  // The path's entry is in row 1, and its arrow is drawn on the first attempt even when that
  // attempt moves nowhere.
  if (p.empieza) FlechaEntrada(t, m_dibujo, 1, c.camino);
  if (p.tipo != TipoPaso::Adelante) return;
  Suena("Crujido.wav");
  // The from-cell is the trail cell the model found beside the target, which need not be the cell
  // where the marker last stood.
  const int e = p.direccion;
  const int codigoDesde = m_tablero.rejilla(p.desdeX, p.desdeY).codigo;
  // On entry such a cell got only the half line up to its centre, so the arm now taken is added
  // when the trail leaves it. Cells with codes below 7 were painted whole.
  if (codigoDesde >= 7 && codigoDesde <= 11) {
    // A crossing or a T: the half line from its centre towards the target.
    const double cx = m_dibujo.g.x0 + (p.desdeX - 1) * L + R(0.4 * L) + 0.1 * L;
    const double cy = m_dibujo.g.y0 + (p.desdeY - 1) * L + R(0.4 * L) + 0.1 * L;
    t.Linea(cx, cy, cx + DX[e] * J, cy + DY[e] * J, c.camino, w);
  }
  const double tx = m_dibujo.g.x0 + (p.x - 1) * L + J, ty = m_dibujo.g.y0 + (p.y - 1) * L + J;
  const int codigo = m_tablero.rejilla(p.x, p.y).codigo;
  if (codigo < 7) {
    DibujaPieza(t, codigo == 0 ? 1 : codigo, tx, ty, J, c.camino, w);
  } else {
    // From the middle of the side that faces the from-cell to the centre.
    const int lado = Opuesto[e];
    t.Linea(tx + DX[lado] * J, ty + DY[lado] * J, tx, ty, c.camino, w);
  }
  m_puntoMarcador = {};
}

void FormLaberinto::MuestraSalidaAlcanzada(const PasoTrazado& p) {
  TableroPixel& t = *m_mesa->Tablero;
  const ColoresTablero c = coloresTablero();
  HabilitaCamino(true);
  if (m_variante.programa == Programa::Maze) {
    const QPointF q = m_puntoMarcador;
    const double L = m_dibujo.g.lado;
    // The marker's square starts at 0.4 of the cell, so a strip 0.6 wide ends exactly on the
    // cell's right side, where the exit opens.
    t.Caja(q.x(), q.y(), q.x() + 0.6 * L, q.y() + 0.2 * L, c.camino);
  } else if (m_tablero.salidaCorrecta >= 1 && m_tablero.salidaCorrecta < static_cast<int>(m_tablero.filaSalida.size())) {
    FlechaSalida(t, m_dibujo, m_tablero.columnas, m_tablero.filaSalida[m_tablero.salidaCorrecta], c.camino);
  }
  Suena("Aplauso.wav");
  // Tracing to an exit marks its box as a click on it would; the model gives the box number.
  if (p.caja >= 1 && p.caja <= 4) {
    m_mesa->LblS[p.caja]->hide();
    m_mesa->ResOK[p.caja]->show();
  }
  TextosContadores();
}

// The flash between the two marker squares, held 0.1 s on the blocking
// wait (input meanwhile stays queued), then hidden.
void FormLaberinto::Destello(const QPointF& q) {
  QLabel* chispa = m_mesa->Chispa;
  chispa->move(m_mesa->Tablero->Pixel(q.x(), q.y()));
  chispa->show();
  chispa->raise();
  // The wait below does not return to the event loop, so the flash must be painted at once; an
  // ordinary update would come after it had been hidden again.
  chispa->repaint();
  m_mesa->Tablero->repaint(chispa->geometry());
  EsperaNs(100'000'000);
  chispa->hide();
}

}  // namespace zev
