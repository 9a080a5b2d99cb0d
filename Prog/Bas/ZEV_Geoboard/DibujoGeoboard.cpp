/*
 * Works out the peg board's measures and paints it, either live with a hit test or as the preview
 * of one figure. CalculaPaso and PasoJuntoAlPanel yield a peg step, and the placing of board, pegs
 * and model takes such a step as its unit. Contorno and Discos paint for both drawings and, given
 * a probe, find what covers it by watching one pixel change colour. Nothing is kept here between
 * calls: the pixels already painted are the working state, so the order of painting decides both
 * the look and the hit.
 */
#include "DibujoGeoboard.h"

#include "GeometriaGeoboard.h"

#include "TableroPixel.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::geoboard {
namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int64_t CLng(double x) { return static_cast<int64_t>(RedondeaPar(x)); }

// Alpha is left out of the comparison, and an invalid colour equals nothing, not even another
// invalid one.
bool Igual(const QColor& a, const QColor& b) { return a.isValid() && b.isValid() && a.rgb() == b.rgb(); }

// The middle of the diagonal from vertex i to vertex i + 2 (1-based, the
// slot after the last standing for vertex 1).
QPoint MedioDiagonal(const std::vector<QPoint>& v, size_t i) {
  const size_t n = v.size();
  const QPoint& a = v[i - 1];
  // Needs i from 1 to n - 1. With four vertices, i = 2 joins vertices 2 and 4, while i = 3 runs
  // past the end and joins 3 and 1.
  const QPoint& b = i + 2 <= n ? v[i + 1] : v[0];
  return QPoint(static_cast<int>(CLng((a.x() + b.x()) / 2.0)), static_cast<int>(CLng((a.y() + b.y()) / 2.0)));
}

// The outline from the last vertex through every vertex, the probe read
// after each side.
void Contorno(TableroPixel& t, const std::vector<QPoint>& v, const QColor& color, int grosor,
              const std::optional<QPointF>& sonda, QColor& bajo, int* indice) {
  if (v.empty()) return;
  QPoint previo = v.back();
  for (size_t i = 0; i < v.size(); ++i) {
    t.Linea(previo.x(), previo.y(), v[i].x(), v[i].y(), color, grosor);
    previo = v[i];
    if (sonda && indice) {
      const QColor ahora = t.ColorEn(sonda->x(), sonda->y());
      // The colour last known under the probe is in bajo, so a different reading means the side
      // just drawn has covered it. A later side in the same colour leaves the reading, and so the
      // index, as it was.
      if (!Igual(ahora, bajo)) {
        *indice = static_cast<int>(i) + 1;
        bajo = color;
      }
    }
  }
}

// Uses the same colour test as Contorno. The caller must pass in bajo the pixel as it stands
// before the first disc, otherwise paint laid down earlier would count as a hit on vertex 1.
void Discos(TableroPixel& t, const std::vector<QPoint>& v, const QColor& color, int radio,
            const std::optional<QPointF>& sonda, QColor& bajo, int* indice) {
  for (size_t j = 0; j < v.size(); ++j) {
    t.Circulo(v[j].x(), v[j].y(), radio, color, true);
    if (sonda && indice) {
      const QColor ahora = t.ColorEn(sonda->x(), sonda->y());
      if (!Igual(ahora, bajo)) {
        *indice = static_cast<int>(j) + 1;
        bajo = color;
      }
    }
  }
}

}  // namespace

// A form of 15360 x 11520 at size 80 with 16 columns and 14 rows gives a = 12288 and b = 9216. The
// width then allows 12288 / 17 = 722 and the height 9216 / 15 = 614, so the step is 614.
int64_t CalculaPaso(double anchoForm, double altoForm, int tamano, int columnas, int filas) {
  const int64_t W = CLng(anchoForm), H = CLng(altoForm);
  if (W <= 0 || H <= 0 || columnas < 1 || filas < 1 || tamano <= 0) return 0;
  const float a = static_cast<float>(W) * static_cast<float>(tamano) / 100.0f;
  const int64_t b = CLng(static_cast<double>(H) * a) / W;
  int64_t paso = CLng(a) / (columnas + 1);
  const int64_t porAlto = b / (filas + 1);
  if (porAlto < paso) paso = porAlto;
  return std::max<int64_t>(0, paso);
}

// A form 15360 wide with a panel of 3600 and 16 columns leaves room for (15360 - 7200) / 15 = 544,
// so a step of 614 drops to 544. A panel wider than half the form makes the room negative, which
// ends as 0. A single column returns early, as it would divide by zero.
int64_t PasoJuntoAlPanel(int64_t paso, double anchoForm, double anchoPanel, int columnas) {
  // Centred, the board leaves (W - (C + 1) p) / 2 at either side and its
  // first peg one step in: the panel clears it while W - 2 x panel is at
  // least (C - 1) p. Below the peg's own radius nothing is gained.
  if (columnas < 2) return paso;
  const int64_t cabe = static_cast<int64_t>(std::floor((anchoForm - 2 * anchoPanel) / (columnas - 1)));
  return std::max<int64_t>(0, std::min(paso, cabe));
}

// At step 614, 16 columns make a board 17 x 614 = 10438 wide, and in a field of 15360 its left is
// 4922 / 2 = 2461. A board larger than the field gets a negative origin.
LugarTablero ColocaTablero(double anchoCampo, double altoCampo, int64_t paso, int columnas, int filas) {
  LugarTablero l;
  l.ancho = (columnas + 1) * paso;
  l.alto = (filas + 1) * paso;
  l.izquierda = CLng(anchoCampo - static_cast<double>(l.ancho)) / 2;
  l.arriba = CLng(altoCampo - static_cast<double>(l.alto)) / 2;
  return l;
}

// Pegs start one step in from the edge, so with a positive step (0, 0) cannot be confused with a
// peg.
QPoint Puntos(int64_t paso, int columnas, int filas, int columna, int fila) {
  if (fila < 1 || fila > filas || columna < 1 || columna > columnas) return {0, 0};
  return QPoint(static_cast<int>(paso * columna), static_cast<int>(paso * fila));
}

// The figure's column 0 on 16 columns goes to board column 9, at x = 9 x 614 = 5526 for a step of
// 614. Vertices are not checked against the board's size here.
std::vector<QPoint> ColocaModelo(const Figura& figura, int64_t paso, int columnas, int filas) {
  std::vector<QPoint> v;
  v.reserve(figura.vertices.size());
  for (const QPoint& p : figura.vertices)
    v.emplace_back(static_cast<int>(paso * (p.x() + columnas / 2 + 1)), static_cast<int>(paso * (p.y() + filas / 2 + 1)));
  return v;
}

ColoresTablero DerivaColores(const ColoresGeoplano& colores) {
  ColoresTablero c;
  c.fondo = ColorSlot(colores, 0);
  c.botones = ColorSlot(colores, 1);
  c.puntos = ColorSlot(colores, 2);
  c.lados = ColorSlot(colores, 3);
  // The direction is chosen from the red of slot 3 alone and serves the fill as well, so the
  // fill's red needs the clamp: 255 + 1 stays 255.
  const int paso = colores[3][0] == 255 ? -1 : 1;
  c.vertices = QColor(std::clamp(colores[3][0] + paso, 0, 255), colores[3][1], colores[3][2]);
  c.relleno = QColor(std::clamp(colores[4][0] + paso, 0, 255), colores[4][1], colores[4][2]);
  return c;
}

// Gives 2n - 1 points for n vertices: a quadrilateral has three diagonal middles and four centres.
// Points outside a concave figure are included, so the callers must test each one.
std::vector<QPoint> CandidatosRelleno(const std::vector<QPoint>& v) {
  std::vector<QPoint> c;
  const size_t n = v.size();
  if (n < 3) return c;
  for (size_t i = 1; i + 1 <= n; ++i) c.push_back(MedioDiagonal(v, i));
  for (size_t i = 0; i < n; ++i) {
    const QPoint& a = v[i];
    const QPoint& b = v[(i + 1) % n];
    const QPoint& d = v[(i + 2) % n];
    c.emplace_back(static_cast<int>(CLng((a.x() + b.x() + d.x()) / 3.0)),
                   static_cast<int>(CLng((a.y() + b.y() + d.y()) / 3.0)));
  }
  return c;
}

// The loop leaves its last middle in punto when none lies inside, and that becomes the result.
// With fewer than three vertices there is no diagonal, so the first vertex or a null point is
// returned.
QPoint InicioRelleno(const std::vector<QPoint>& v) {
  const size_t n = v.size();
  if (n < 3) return n ? v[0] : QPoint();
  QPoint punto;
  for (size_t i = 1; i + 1 <= n; ++i) {
    punto = MedioDiagonal(v, i);
    if (PuntoInterior(static_cast<float>(punto.x()), static_cast<float>(punto.y()), v)) break;
  }
  return punto;
}

int DibujaTablero(TableroPixel& t, const Trazo& trazo, const ColoresTablero& c, const Poligono& modelo,
                  const std::vector<Poligono>& gomas, int seleccionada, std::optional<QPointF> sonda) {
  t.Borra(c.fondo);
  int indice = 0;
  QColor bajo = sonda ? t.ColorEn(sonda->x(), sonda->y()) : QColor();
  const int L = std::max(1, trazo.grosor);
  Contorno(t, modelo.vertices, c.lados, L, sonda, bajo, &indice);
  if (modelo.vertices.size() >= 3) {
    // The first start inside the model and off its outline; a figure with
    // none takes the last diagonal middle, as the fill always has.
    QPoint inicio = InicioRelleno(modelo.vertices);
    // The outline must already be painted, because the second test reads its pixels: a start on a
    // side would have nothing to fill.
    for (const QPoint& p : CandidatosRelleno(modelo.vertices))
      if (PuntoInterior(static_cast<float>(p.x()), static_cast<float>(p.y()), modelo.vertices) &&
          !Igual(t.ColorEn(p.x(), p.y()), c.lados)) {
        inicio = p;
        break;
      }
    t.Rellena(inicio.x(), inicio.y(), c.relleno, c.lados);
  }
  for (int fila = 1; fila <= trazo.filas; ++fila)
    for (int columna = 1; columna <= trazo.columnas; ++columna) {
      const QPoint p = Puntos(trazo.paso, trazo.columnas, trazo.filas, columna, fila);
      t.Circulo(p.x(), p.y(), trazo.radio, c.puntos, true);
    }
  // The probe is read afresh because the fill and the pegs may have changed its pixel. They are no
  // hit themselves, and an index found on the outline survives them.
  QColor h = sonda ? t.ColorEn(sonda->x(), sonda->y()) : QColor();
  Discos(t, modelo.vertices, c.vertices, trazo.radio, sonda, h, &indice);
  if (gomas.empty()) return indice;
  // The other bands are painted without the probe, so the pointer can never pick a side or vertex
  // of an unselected band.
  for (size_t k = 0; k < gomas.size(); ++k) {
    if (static_cast<int>(k) + 1 == seleccionada) continue;
    QColor nada;
    Contorno(t, gomas[k].vertices, gomas[k].linea, L, std::nullopt, nada, nullptr);
    Discos(t, gomas[k].vertices, gomas[k].vertice, trazo.radio, std::nullopt, nada, nullptr);
  }
  // The selection counts from 1. With 0 or a number past the end, the loop above has drawn every
  // band and the model's index stands.
  if (seleccionada < 1 || seleccionada > static_cast<int>(gomas.size())) return indice;
  const Poligono& g = gomas[seleccionada - 1];
  // Another fresh reading, so that the other bands are not taken for the selected one. Model and
  // band share one index: a hit on the band replaces the model's, a miss leaves it.
  QColor b = sonda ? t.ColorEn(sonda->x(), sonda->y()) : QColor();
  Contorno(t, g.vertices, g.linea, L, sonda, b, &indice);
  Discos(t, g.vertices, g.vertice, trazo.radio, sonda, b, &indice);
  return indice;
}

bool DibujaGeoplano(TableroPixel& campo, const Trazo& trazo, const ColoresGeoplano& colores, const Figura& figura) {
  const ColoresTablero c = DerivaColores(colores);
  const QColor relleno = ColorSlot(colores, 4);
  const int64_t paso = trazo.paso;
  const int L = std::max(1, trazo.grosor);
  campo.Borra(c.fondo);
  if (paso <= 0) {
    campo.Refresca();
    return false;
  }
  const int64_t ancho = CLng(campo.Ancho()), alto = CLng(campo.Alto());
  // A field 3000 wide at step 200 takes 3000 / 201 = 14 columns with a margin of (3000 - 13 x 200)
  // / 2 = 200. The middle peg, number 7 from 0, stands at 1600, so a vertex in column -2 falls at
  // 1200.
  const int64_t nc = ancho / (paso + 1), nr = alto / (paso + 1);
  const int64_t mx = CLng(static_cast<double>(ancho - (nc - 1) * paso)) / 2;
  const int64_t my = CLng(static_cast<double>(alto - (nr - 1) * paso)) / 2;
  std::vector<QPoint> v;
  for (const QPoint& p : figura.vertices)
    v.emplace_back(static_cast<int>(mx + (nc / 2 + p.x()) * paso), static_cast<int>(my + (nr / 2 + p.y()) * paso));
  // Read while the field is still bare: a fill that escapes the outline runs to the corner and
  // changes this pixel.
  const QColor h = campo.ColorEn(1, 1);
  bool lleno = false;
  QColor nada;
  // Each try starts from a wiped field, since the paint of a leaked fill would spoil the readings
  // of the next.
  for (const QPoint& m : CandidatosRelleno(v)) {
    campo.Borra(c.fondo);
    Contorno(campo, v, c.lados, L, std::nullopt, nada, nullptr);
    // A start on the outline itself fills nothing.
    if (!Igual(campo.ColorEn(m.x(), m.y()), c.lados)) campo.Rellena(m.x(), m.y(), relleno, c.lados);
    // The corner alone is not enough: a start skipped for lying on the outline also leaves it
    // untouched. The start itself must have taken the fill colour.
    if (Igual(campo.ColorEn(1, 1), h) && Igual(campo.ColorEn(m.x(), m.y()), relleno)) {
      lleno = true;
      break;
    }
  }
  if (!lleno) {
    // Every start leaked: the outline without a fill.
    campo.Borra(c.fondo);
    Contorno(campo, v, c.lados, L, std::nullopt, nada, nullptr);
  }
  for (int64_t fila = 0; fila < nr; ++fila)
    for (int64_t columna = 0; columna < nc; ++columna)
      campo.Circulo(static_cast<double>(mx + columna * paso), static_cast<double>(my + fila * paso), trazo.radio,
                    c.puntos, true);
  // Painted after the pegs, so that the figure's corners cover the pegs beneath them.
  Discos(campo, v, c.lados, trazo.radio, std::nullopt, nada, nullptr);
  campo.Refresca();
  return lleno;
}

}  // namespace zev::geoboard
