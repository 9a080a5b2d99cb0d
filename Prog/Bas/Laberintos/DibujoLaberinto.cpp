/*
 * Draws a board either as walls (DibujaLaberinto) or as road pieces (DibujaCamino), then the way
 * through it one cell at a time. Both board functions begin with Prepara, which clears the board,
 * and they hand back the DibujoTablero that every later step needs to find the same cells.
 * RecorridoSolucion turns the stored directions into a list of steps. Those steps go in order to
 * SolucionLaberinto, Tramo for each and then Fin, on a board of walls, or to TramoCamino on a
 * road. DibujaAlPaso supplies the timing and ZonaTramo the pixels to repaint.
 */
#include "DibujoLaberinto.h"

#include "TableroPixel.h"

#include "Espera.h"
#include "Numeros.h"
#include "Reloj.h"

namespace zev::laberinto {
namespace {

double R(double x) { return RedondeaPar(x); }

DibujoTablero Prepara(TableroPixel& t, const Tablero& b, int ancho, const ColoresTablero& c, bool camino) {
  DibujoTablero d;
  d.W = static_cast<int>(R(t.Ancho()));
  d.H = static_cast<int>(R(t.Alto()));
  d.g = camino ? GeometriaCamino(d.W, d.H, b.columnas, b.filas) : GeometriaLaberinto(d.W, d.H, b.columnas, b.filas);
  // A width of 0 or less becomes 1. Both board functions take their pen from this field, not from
  // their own argument, so the way drawn later with the same DibujoTablero matches the walls or
  // the road.
  d.anchoLinea = std::max(1, ancho);
  t.Borra(c.fondo);
  t.Caja(d.g.x0, d.g.y0, d.W - d.g.x0, d.H - d.g.y0, c.fondo);
  return d;
}

// Exits are looked for only in the last column, one arrow for each row whose cell has the flag.
void Flechas(TableroPixel& t, const DibujoTablero& d, const Tablero& b, const QColor& color) {
  FlechaEntrada(t, d, b.filaEntrada, color);
  for (int y = 1; y <= b.filas; ++y)
    if (b.rejilla(b.columnas, y).salida) FlechaSalida(t, d, b.columnas, y, color);
}

}  // namespace

void DibujaFlecha(TableroPixel& t, double x, double y, double L, const QColor& color, int ancho) {
  t.Linea(x - 0.1 * L, y, x + 0.5 * L, y, color, ancho);
  t.Poligono({{x + 0.5 * L, y + 0.17 * L}, {x + 0.83 * L, y}, {x + 0.5 * L, y - 0.17 * L}}, color, ancho);
}

// The arrow is placed one whole side left of the grid, so its tip, 0.83 L further on, stops 0.17 L
// short of the entry cell. The shaft begins 1.1 L left of the grid.
void FlechaEntrada(TableroPixel& t, const DibujoTablero& d, int filaEntrada, const QColor& color) {
  const double L = d.g.lado;
  const double ax = R(d.g.x0 - L), ay = R(d.g.y0 + (filaEntrada - 1) * L);
  DibujaFlecha(t, ax, ay + 0.5 * L, L, color, d.anchoLinea);
}

void FlechaSalida(TableroPixel& t, const DibujoTablero& d, int columnas, int fila, const QColor& color) {
  const double L = d.g.lado;
  // Rows count from 1, so row 3 gives 2.5 L, the middle of the third row. The shaft starts 0.1 L
  // inside the last cell and the head lies outside the grid.
  DibujaFlecha(t, R(d.g.x0 + columnas * L), R(d.g.y0 + (fila - 0.5) * L), L, color, d.anchoLinea);
}

DibujoTablero DibujaLaberinto(TableroPixel& t, const Tablero& b, int anchoLinea, const ColoresTablero& c) {
  const DibujoTablero d = Prepara(t, b, anchoLinea, c, false);
  const double L = d.g.lado, a = d.anchoLinea;
  const int w = d.anchoLinea;
  for (int pasada = 0; pasada < 2; ++pasada) {
    // First the walls each cell has, then the outline from the border
    // flags, each side lengthened at its far end by the line width so the
    // corners close.
    const double mas = pasada == 0 ? 0 : a;
    for (int x = 1; x <= b.columnas; ++x)
      for (int y = 1; y <= b.filas; ++y) {
        const CeldaLaberinto& celda = b.rejilla(x, y);
        const auto& lados = pasada == 0 ? celda.pared : celda.borde;
        // Top left corner of the cell. Cells count from 1 and y grows downwards: with L = 300,
        // cell (3, 2) starts 600 right of and 300 below the grid's corner.
        const double px = R(d.g.x0 + (x - 1) * L), py = R(d.g.y0 + (y - 1) * L);
        if (lados[kIzquierda]) t.Linea(px, py, px, py + L + mas, c.paredes, w);
        if (lados[kAbajo]) t.Linea(px, py + L, px + L + mas, py + L, c.paredes, w);
        if (lados[kDerecha]) t.Linea(px + L, py, px + L, py + L + mas, c.paredes, w);
        if (lados[kArriba]) t.Linea(px, py, px + L + mas, py, c.paredes, w);
      }
  }
  Flechas(t, d, b, c.camino);
  return d;
}

// J is half the cell's side, so cx - J to cx + J spans the whole cell. Code 0 and codes outside
// the table draw nothing.
void DibujaPieza(TableroPixel& t, int codigo, double cx, double cy, double J, const QColor& color, int ancho) {
  const auto linea = [&](double x1, double y1, double x2, double y2) { t.Linea(x1, y1, x2, y2, color, ancho); };
  const auto horizontal = [&] { linea(cx - J, cy, cx + J, cy); };
  const auto vertical = [&] { linea(cx, cy - J, cx, cy + J); };
  switch (codigo) {
    case 0: break;
    case 1: horizontal(); break;
    case 2: vertical(); break;
    // Quarter arcs joining the middles of the two open sides, counter-
    // clockwise from three o'clock.
    case 3: t.Arco(cx - J, cy + J, J, 0, 90, color, ancho); break;
    // The arc's centre is the corner between the two open sides. Here it is the top left one: 270
    // degrees falls on the middle of the left side and 360 on the middle of the top.
    case 4: t.Arco(cx - J, cy - J, J, 270, 360, color, ancho); break;
    case 5: t.Arco(cx + J, cy - J, J, 180, 270, color, ancho); break;
    case 6: t.Arco(cx + J, cy + J, J, 90, 180, color, ancho); break;
    case 7: horizontal(); vertical(); break;
    // The half lines reach 15 twips past the cell's edge and start 2 past
    // the centre, so neighbouring pieces overlap.
    case 8: linea(cx + 2, cy, cx - J - 15, cy); vertical(); break;
    case 9: linea(cx - 2, cy, cx + J + 15, cy); vertical(); break;
    case 10: linea(cx, cy + 2, cx, cy - J - 15); horizontal(); break;
    case 11: linea(cx, cy - 2, cx, cy + J + 15); horizontal(); break;
    // The dead ends open left, down, right and up for codes 12 to 15, while the branches of the T
    // pieces 8 to 11 go left, right, up and down. The two orders must not be mixed up.
    case 12: linea(cx + 2, cy, cx - J - 15, cy); break;
    case 13: linea(cx, cy - 2, cx, cy + J + 15); break;
    case 14: linea(cx - 2, cy, cx + J + 15, cy); break;
    case 15: linea(cx, cy + 2, cx, cy - J - 15); break;
    default: break;
  }
}

DibujoTablero DibujaCamino(TableroPixel& t, const Tablero& b, int anchoCamino, const ColoresTablero& c) {
  const DibujoTablero d = Prepara(t, b, anchoCamino, c, true);
  // TramoCamino repeats this rounding of J and the centre formula below. Change them together, or
  // the way no longer lies exactly on the road.
  const double L = d.g.lado, J = R(0.5 * L);
  for (int x = 1; x <= b.columnas; ++x)
    for (int y = 1; y <= b.filas; ++y) {
      const double cx = R(d.g.x0 + (x - 1) * L + J), cy = R(d.g.y0 + (y - 1) * L + J);
      DibujaPieza(t, b.rejilla(x, y).codigo, cx, cy, J, c.paredes, d.anchoLinea);
    }
  Flechas(t, d, b, c.paredes);
  return d;
}

std::vector<TramoSolucion> RecorridoSolucion(const Tablero& b, int columnas) {
  std::vector<TramoSolucion> tramos;
  int x = 1, y = b.filaEntrada, d = kDerecha;
  // Directions that lead round in a circle would never end the loop. The cap is larger than the
  // number of cells of the largest board, so a way that passes no cell twice is never cut.
  const int tope = (kColumnasMaximas + 2) * (kFilasMaximas + 2);
  while (x >= 1 && x <= columnas && y >= 1 && y <= b.filas && d != 0 && static_cast<int>(tramos.size()) < tope) {
    const int sale = b.rejilla(x, y).solucion;
    // Each step's sale becomes the next step's entra. A cell with direction 0 is still added, and
    // the loop ends at the next test.
    tramos.push_back({x, y, d, sale});
    d = sale;
    x += DX[d];
    y += DY[d];
  }
  return tramos;
}

// m_previo holds the top left corner of the last centre square drawn. It starts on the grid's left
// edge, 0.4 L down the entry row, so the first band enters from outside at the right height.
SolucionLaberinto::SolucionLaberinto(const DibujoTablero& d, int filaEntrada, QColor camino)
    : m_d(d), m_camino(std::move(camino)),
      m_previo(R(d.g.x0), R(d.g.y0 + (filaEntrada - 1) * d.g.lado + 0.4 * d.g.lado)) {}

// Steps must come in the order of the way, since each one starts from the m_previo left by the one
// before.
void SolucionLaberinto::Tramo(TableroPixel& t, const TramoSolucion& s) {
  const double L = m_d.g.lado;
  const QPointF q(R(m_d.g.x0 + (s.x - 1) * L + 0.4 * L), R(m_d.g.y0 + (s.y - 1) * L + 0.4 * L));
  // The band from the previous centre square into this one, then this
  // cell's square.
  t.Caja(q.x() + 0.2 * L, q.y() + 0.2 * L, m_previo.x(), m_previo.y(), m_camino);
  // Moving right or down, the band already covers this square. Moving left or up it fills only the
  // gap: with L = 100, from 140 to 40, the band spans 60 to 140 and the square adds 40 to 60.
  t.Caja(q.x(), q.y(), q.x() + 0.2 * L, q.y() + 0.2 * L, m_camino);
  m_previo = q;
}

// The last square starts 0.4 L into its cell, so 0.6 L more reaches the right edge. This holds
// only after the exit cell's Tramo.
void SolucionLaberinto::Fin(TableroPixel& t) {
  const double L = m_d.g.lado;
  t.Caja(m_previo.x(), m_previo.y(), m_previo.x() + 0.6 * L, m_previo.y() + 0.2 * L, m_camino);
}

QRect ZonaTramo(const TableroPixel& t, const DibujoTablero& d, const TramoSolucion& s) {
  const double L = d.g.lado;
  // Steps back against the entering direction to find the previous cell. Without a valid direction
  // the zone covers only the cell itself.
  const int px = s.x - (s.entra >= 1 && s.entra <= 4 ? DX[s.entra] : 0);
  const int py = s.y - (s.entra >= 1 && s.entra <= 4 ? DY[s.entra] : 0);
  // Half a side is added all round. A step from (2, 1) to (3, 1) covers x from 0.5 L to 3.5 L,
  // counted from the grid's corner.
  const double x1 = d.g.x0 + (std::min(s.x, px) - 1) * L - 0.5 * L, y1 = d.g.y0 + (std::min(s.y, py) - 1) * L - 0.5 * L;
  const double x2 = d.g.x0 + std::max(s.x, px) * L + 0.5 * L, y2 = d.g.y0 + std::max(s.y, py) * L + 0.5 * L;
  // The pen's margin is added after the conversion because the line width is in pixels, not twips.
  return QRect(t.Pixel(x1, y1), t.Pixel(x2, y2)).adjusted(-d.anchoLinea, -d.anchoLinea, d.anchoLinea, d.anchoLinea);
}

void TramoCamino(TableroPixel& t, const DibujoTablero& d, const Tablero& b, const TablaFormas& formas,
                 const TramoSolucion& s, const QColor& camino) {
  const double L = d.g.lado, J = R(0.5 * L);
  const double cx = R(d.g.x0 + (s.x - 1) * L + J), cy = R(d.g.y0 + (s.y - 1) * L + J);
  const int forma = (s.entra >= 1 && s.entra <= 4 && s.sale >= 1 && s.sale <= 4) ? formas[s.entra][s.sale] : 0;
  const int w = d.anchoLinea;
  // Codes below 7 have at most one line or arc, so the same kind of piece in the way's colour
  // covers it. Shape 0 draws nothing here.
  if (b.rejilla(s.x, s.y).codigo < 7) {
    // A straight piece or a corner: the corridor drawn over it.
    DibujaPieza(t, forma == 0 || forma == 2 || (forma >= 3 && forma <= 6) ? forma : 1, cx, cy, J, camino, w);
    return;
  }
  // A crossing, a T or a dead end: two straight halves meeting in the
  // centre.
  const auto dos = [&](double x1, double y1, double x2, double y2) {
    t.Linea(x1, y1, cx, cy, camino, w);
    t.Linea(cx, cy, x2, y2, camino, w);
  };
  // The pieces from code 7 up are made of straight lines, so an arc would leave the road. Each
  // turn joins the same two sides as the arc of that number, but through the centre. Shape 0 falls
  // to the default, the horizontal line.
  switch (forma) {
    case 2: t.Linea(cx, cy - J, cx, cy + J, camino, w); break;
    case 3: dos(cx, cy + J, cx - J, cy); break;
    case 4: dos(cx, cy - J, cx - J, cy); break;
    case 5: dos(cx, cy - J, cx + J, cy); break;
    case 6: dos(cx, cy + J, cx + J, cy); break;
    default: t.Linea(cx - J, cy, cx + J, cy, camino, w); break;
  }
}

std::vector<int64_t> DibujaAlPaso(int n, int64_t periodoNs, const std::function<void(int)>& dibuja,
                                  const std::function<void()>& muestra) {
  std::vector<int64_t> tardanzas;
  // A negative n would turn into a huge unsigned size and make reserve throw.
  tardanzas.reserve(std::max(0, n));
  // Cell k is due k + 1 periods after the start, so the pace holds however
  // long a cell takes to draw.
  const int64_t inicio = Reloj::Actual().MonotonicoNs();
  for (int k = 0; k < n; ++k) {
    dibuja(k);
    // Due moments count from the start, not from the previous cell. With a period of 20 ms, a cell
    // 0 drawn in 25 ms is shown late, yet cell 1 is still due at 40 ms.
    const int64_t debida = inicio + static_cast<int64_t>(k + 1) * periodoNs;
    EsperaHastaNs(debida);
    muestra();
    tardanzas.push_back(Reloj::Actual().MonotonicoNs() - debida);
  }
  return tardanzas;
}

}  // namespace zev::laberinto
