// The seven pieces: sizes and grab zones for a piece size, the vertex
// tables checked as geometry (each code a 45-degree turn of the one before,
// the mirror codes the mirrored shapes), the right-angle corners' compass
// points, the colours one unit apart and the start layout.

#include "PiezasTangram.h"

#include <QSize>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zev::tangram {
namespace {

const MedidasPiezas k100 = CalculaMedidasPiezas(100, 100, 100);
const QPoint kC(5000, 4000);

// The vertices relative to the centre, as real points.
std::vector<QPointF> Relativos(int pieza, int codigo, const MedidasPiezas& m = k100) {
  std::vector<QPointF> r;
  for (const QPoint& v : CalculaVertices(pieza, codigo, kC, m)) r.push_back(QPointF(v - kC));
  return r;
}

// The same set of points, in any order, within a few twips of rounding.
bool MismosPuntos(std::vector<QPointF> a, const std::vector<QPointF>& b, double tolerancia = 3) {
  if (a.size() != b.size()) return false;
  for (const QPointF& p : b) {
    auto it = std::find_if(a.begin(), a.end(), [&](const QPointF& q) { return std::hypot(p.x() - q.x(), p.y() - q.y()) <= tolerancia; });
    if (it == a.end()) return false;
    a.erase(it);
  }
  return true;
}

// A turn of 45 degrees counter-clockwise as seen on the screen (y down).
std::vector<QPointF> Gira45(const std::vector<QPointF>& p) {
  const double c = std::sqrt(0.5);
  std::vector<QPointF> r;
  for (const QPointF& q : p) r.emplace_back(q.x() * c + q.y() * c, -q.x() * c + q.y() * c);
  return r;
}

std::vector<QPointF> Refleja(const std::vector<QPointF>& p, bool vertical) {
  std::vector<QPointF> r;
  for (const QPointF& q : p) r.emplace_back(vertical ? q.x() : -q.x(), vertical ? -q.y() : q.y());
  return r;
}

TEST(PiezasTangram, MedidasATamanoCienYCincuenta) {
  EXPECT_EQ(k100.L, 1500);
  EXPECT_EQ(k100.D, 2121);
  EXPECT_EQ(k100.S, 1061);
  EXPECT_EQ(k100.radioCentro, 100);
  EXPECT_EQ(k100.radioZona, (std::array<int, 8>{0, 530, 750, 1061, 1061, 795, 530, 530}));
  EXPECT_DOUBLE_EQ(k100.paso, 1500 / 7.0);
  const MedidasPiezas m = CalculaMedidasPiezas(50, 300, 67);
  EXPECT_EQ(m.L, 750);
  EXPECT_EQ(m.D, 1061);
  EXPECT_EQ(m.S, 530);
  EXPECT_EQ(m.radioCentro, 150);
  EXPECT_EQ(m.radioZona[3], 355);
}

TEST(PiezasTangram, LasExtensionesDeLaTabla) {
  const auto extension = [](int pieza, int codigo) {
    const auto v = CalculaVertices(pieza, codigo, kC, k100);
    int x0 = 1 << 30, x1 = -x0, y0 = x0, y1 = -x0;
    for (const QPoint& p : v) {
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
    return QSize(x1 - x0, y1 - y0);
  };
  EXPECT_EQ(extension(1, 1), QSize(1500, 1500));
  EXPECT_EQ(extension(1, 2), QSize(1060, 1060));
  EXPECT_EQ(extension(3, 2), QSize(3000, 1500));
  EXPECT_EQ(extension(5, 1), QSize(1500, 1500));
  EXPECT_EQ(extension(6, 8), QSize(750, 1500));
  EXPECT_EQ(extension(2, 1), QSize(2250, 750));
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(static_cast<int>(CalculaVertices(k, 3, kC, k100).size()), VerticesDe(k));
}

// The triangles' right-angle corner points to SW, S, SE, E, NE, N, NW, W for
// codes 1 to 8.
TEST(PiezasTangram, ElAnguloRectoApuntaSegunElCodigo) {
  const std::array<QPointF, 9> rumbo = {QPointF(), {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
  for (int pieza = 3; pieza <= 7; ++pieza)
    for (int codigo = 1; codigo <= 8; ++codigo) {
      const auto v = Relativos(pieza, codigo);
      // The right angle is at the vertex whose two edges are perpendicular.
      QPointF recto;
      for (int i = 0; i < 3; ++i) {
        const QPointF a = v[(i + 1) % 3] - v[i], b = v[(i + 2) % 3] - v[i];
        if (std::abs(QPointF::dotProduct(a, b)) < 0.01 * std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y())) recto = v[i];
      }
      const double largo = std::hypot(recto.x(), recto.y());
      ASSERT_GT(largo, 0) << pieza << " " << codigo;
      const QPointF r = rumbo[codigo] / std::hypot(rumbo[codigo].x(), rumbo[codigo].y());
      EXPECT_NEAR(recto.x() / largo, r.x(), 0.01) << pieza << " " << codigo;
      EXPECT_NEAR(recto.y() / largo, r.y(), 0.01) << pieza << " " << codigo;
    }
}

// Each code is the one before turned by 45 degrees counter-clockwise on the
// screen; the parallelogram's codes 5..8 are the mirrored 4..1, so its turn
// holds within 1..4 and within 5..8.
TEST(PiezasTangram, CadaCodigoEsElAnteriorGirado) {
  for (int pieza = 1; pieza <= 7; ++pieza)
    for (int codigo = 1; codigo <= 8; ++codigo) {
      const int siguiente = GiraCodigo(codigo, 1);
      if (pieza == 2 && (codigo == 4 || codigo == 8)) continue;
      EXPECT_TRUE(MismosPuntos(Relativos(pieza, siguiente), Gira45(Relativos(pieza, codigo)))) << pieza << " " << codigo;
    }
  for (int codigo = 1; codigo <= 4; ++codigo)
    EXPECT_TRUE(MismosPuntos(Relativos(2, 9 - codigo), Refleja(Relativos(2, codigo), false))) << codigo;
}

TEST(PiezasTangram, GirosYEspejos) {
  const struct { int codigo, paso, resultado; } giros[] = {{8, 1, 1}, {1, -1, 8}, {4, 1, 5}, {5, -1, 4}};
  for (const auto& g : giros) EXPECT_EQ(GiraCodigo(g.codigo, g.paso), g.resultado);
  for (int pieza = 1; pieza <= 7; ++pieza)
    for (int codigo = 1; codigo <= 8; ++codigo) {
      int k = codigo;
      for (int i = 0; i < 8; ++i) k = GiraCodigo(k, 1);
      EXPECT_EQ(k, codigo);
      // Mirroring twice restores the code; the mirrored code draws the
      // mirrored shape (the square keeps its code and its shape).
      EXPECT_EQ(EspejoVertical(pieza, EspejoVertical(pieza, codigo)), codigo);
      EXPECT_EQ(EspejoHorizontal(pieza, EspejoHorizontal(pieza, codigo)), codigo);
      EXPECT_TRUE(MismosPuntos(Relativos(pieza, EspejoVertical(pieza, codigo)), Refleja(Relativos(pieza, codigo), true)))
          << pieza << " " << codigo;
      EXPECT_TRUE(MismosPuntos(Relativos(pieza, EspejoHorizontal(pieza, codigo)), Refleja(Relativos(pieza, codigo), false)))
          << pieza << " " << codigo;
    }
}

TEST(PiezasTangram, ColoresAUnaUnidadYNuncaFueraDeRango) {
  const struct {
    QColor piezas;
    std::array<QColor, 8> esperados;
  } casos[] = {
      {QColor(10, 20, 30),
       {QColor(10, 20, 30), QColor(10, 20, 31), QColor(10, 21, 30), QColor(10, 21, 31), QColor(11, 20, 30),
        QColor(11, 20, 31), QColor(11, 21, 30), QColor(11, 21, 31)}},
      {QColor(255, 0, 255),
       {QColor(255, 0, 255), QColor(255, 0, 254), QColor(255, 1, 255), QColor(255, 1, 254), QColor(254, 0, 255),
        QColor(254, 0, 254), QColor(254, 1, 255), QColor(254, 1, 254)}},
  };
  for (const auto& c : casos) {
    const auto colores = ColoresPiezas(c.piezas);
    std::set<QRgb> distintos;
    for (int k = 1; k <= 7; ++k) {
      EXPECT_EQ(colores[k], c.esperados[k]) << k;
      distintos.insert(colores[k].rgb());
    }
    EXPECT_EQ(distintos.size(), 7u);
    EXPECT_EQ(distintos.count(c.piezas.rgb()), 0u);
  }
}

// The draws in order: seven exchanges (a second draw equal to the first is
// drawn again), then one orientation a piece.
TEST(PiezasTangram, LaColocacionInicial) {
  std::vector<int> sorteos = {1, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 8, 7, 6, 5, 4, 3};
  size_t i = 0;
  Piezas p{};
  p[3].colocada = true;
  ColocaInicio(p, 10000, 5000, [&](int n) {
    const int v = sorteos.at(i++);
    EXPECT_LE(v, n);
    return v;
  });
  EXPECT_EQ(i, sorteos.size());
  // Spots (0.8W,0.2H) (0.8W,0.4H) (0.8W,0.6H) (0.8W,0.8H) (0.65W,0.8H)
  // (0.5W,0.8H) (0.35W,0.8H) after the exchanges 1-2 3-4 5-6 7-1 2-3 4-5 6-7.
  const std::array<QPoint, 8> centros = {QPoint(), {3500, 4000}, {8000, 4000}, {8000, 1000}, {5000, 4000},
                                         {8000, 3000}, {8000, 2000}, {6500, 4000}};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(p[k].centro, centros[k]) << k;
    EXPECT_EQ(p[k].centroInicio, p[k].centro);
    EXPECT_EQ(p[k].codigo, sorteos[14 + k]);
    EXPECT_EQ(p[k].codigoInicio, p[k].codigo);
    EXPECT_FALSE(p[k].colocada);
  }
}

}  // namespace
}  // namespace zev::tangram
