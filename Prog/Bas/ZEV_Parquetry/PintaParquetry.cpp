/*
 * Draws pieces on a TableroPixel, each as a closed outline followed by a flood fill from its
 * centre. The model, work field, construction and animation routines clear the board or prepare
 * the corner points, choose the two colours and then hand each piece to PintaPieza. Drawing the
 * model also changes it: the corners drawn are stored in the pieces, and an animation frame stores
 * their expected centres too.
 */
#include "PintaParquetry.h"

#include "TableroPixel.h"

#include "Numeros.h"

#include <cmath>

namespace zev::parquetry {
namespace {

int Redondea(double x) { return static_cast<int>(RedondeaPar(x)); }

// Red sits in the low byte, the layout ValorRGB builds: 65280 gives pure green.
QColor ColorDe(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

int Mitad(double v) { return static_cast<int>(std::floor(v / 2)); }

}  // namespace

void PintaPieza(TableroPixel& t, const std::vector<Punto>& vertices, int numeroVertices, double semillaX,
                double semillaY, const QColor& linea, const QColor& relleno, int ancho) {
  std::vector<QPointF> puntos;
  for (int j = 0; j < numeroVertices && j < static_cast<int>(vertices.size()); ++j)
    puntos.emplace_back(vertices[j].x, vertices[j].y);
  if (puntos.empty()) return;
  // The outline has to come before the fill, which is bounded by the outline's colour. The corners
  // are picture coordinates, while the seed is an offset from the picture's middle.
  t.Poligono(puntos, linea, ancho);
  t.Rellena(semillaX, semillaY, relleno, linea, true);
}

void PintaPiezasModelo(TableroPixel& t, Modelo& m, const MedidasPiezas& medidas, const ColoresDibujo& c,
                       bool silueta, int cx, int cy, double sx, double sy) {
  for (PiezaModelo& p : m) {
    // The corners are worked out afresh from the type and rotation index, without the snap points,
    // so repeated drawing adds up no rounding.
    p.vertices = ColocaModelo(PuntosGirados(p.tipo, p.giro, medidas, false), cx, cy, p.x, p.y, sx, sy);
    const QColor linea = silueta ? c.silueta : c.perfil;
    const QColor relleno = silueta ? c.silueta : ColorDe(p.color);
    PintaPieza(t, p.vertices, NumeroVertices(p.tipo), p.x * sx, p.y * sy, linea, relleno, silueta ? 1 : 2);
  }
}

void PintaModelo(TableroPixel& t, Modelo& m, const MedidasPiezas& medidas, const ColoresDibujo& c, bool silueta) {
  t.Borra(c.fondo);
  // The current centre and rotation of each piece are overwritten here, so a turn made since they
  // were stored is lost.
  for (PiezaModelo& p : m) {
    p.x = p.xGuardado;
    p.y = p.yGuardado;
    p.giro = p.giroGuardado;
  }
  PintaPiezasModelo(t, m, medidas, c, silueta, Mitad(t.Ancho()), Mitad(t.Alto()));
}

void PintaCampo(TableroPixel& t, Construccion& k, const ColoresDibujo& c) {
  t.Borra(c.fondo);
  // The loop draws p.puntos, so the points must be brought up to date first.
  k.CalculaPuntos();
  for (const PiezaCampo& p : k.piezas())
    PintaPieza(t, p.puntos, NumeroVertices(p.tipo), p.x, p.y, c.perfil, ColorDe(p.color), 2);
}

void PintaConstruccion(TableroPixel& t, Construccion& k, const ColoresDibujo& c, bool siluetaJuzgada) {
  t.Borra(c.fondo);
  k.CalculaPuntos();
  for (const PiezaCampo& p : k.piezas())
    PintaPieza(t, p.puntos, NumeroVertices(p.tipo), p.x, p.y, c.perfil, siluetaJuzgada ? c.silueta : ColorDe(p.color),
               2);
}

void PintaFotogramaGiro(TableroPixel& t, Modelo& m, const std::vector<std::vector<Punto>>& iniciales, double angulo,
                        const ColoresDibujo& c, bool silueta, int cx, int cy) {
  const float e = static_cast<float>(angulo);
  const double co = static_cast<double>(std::cos(e)), si = static_cast<double>(std::sin(e));
  t.Borra(c.fondo);
  for (size_t i = 0; i < m.size() && i < iniciales.size(); ++i) {
    PiezaModelo& p = m[i];
    // The expected centre is turned from p.x and p.y, which stay unchanged, so the last frame
    // drawn decides what ComparaConstruccion measures against. The expected rotation index is not
    // touched here.
    p.xEsperado = Redondea(p.x * co - p.y * si);
    p.yEsperado = Redondea(p.x * si + p.y * co);
    std::vector<Punto> v;
    // Each frame starts from the first corners, not from the previous frame, so rounding errors do
    // not build up. The middle is subtracted before the turn and added back after it, as these are
    // picture coordinates.
    for (const Punto& q : iniciales[i])
      v.push_back({Redondea(cx + (q.x - cx) * co - (q.y - cy) * si), Redondea(cy + (q.x - cx) * si + (q.y - cy) * co)});
    p.vertices = v;
    const QColor linea = silueta ? c.silueta : c.perfil;
    const QColor relleno = silueta ? c.silueta : ColorDe(p.color);
    PintaPieza(t, v, NumeroVertices(p.tipo), p.xEsperado, p.yEsperado, linea, relleno, 2);
  }
}

}  // namespace zev::parquetry
