// The parquetry's pieces: the measures of the piece size, the points of
// each type in its own frame, the turn by every rotation index (a quarter
// turn four steps on, a whole turn sixteen), and the placing on a picture.

#include "PiezasParquetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zev::parquetry {

void PrintTo(const Punto& p, std::ostream* o) { *o << '(' << p.x << ',' << p.y << ')'; }

namespace {

std::string Texto(const Punto& p) { return '(' + std::to_string(p.x) + ',' + std::to_string(p.y) + ')'; }

TEST(PiezasParquetry, LasMedidasDelTamano) {
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  EXPECT_EQ(m.lado, 1600);
  EXPECT_EQ(m.medioLado, 800);
  EXPECT_EQ(m.p, 1131);
  EXPECT_EQ(m.q, 565.5);
  EXPECT_NEAR(m.h, 1478.21, 0.01);
  EXPECT_NEAR(m.w, 612.29, 0.01);
  EXPECT_EQ(m.radioAgarre[0], 800);
  EXPECT_NEAR(m.radioAgarre[1], 612.29, 0.01);
  EXPECT_EQ(m.radioAgarre[2], 424.125);
  // Half a standard size: 565.69 rounds to 566.
  EXPECT_EQ(CalculaMedidasPiezas(50).p, 566);
  EXPECT_EQ(CalculaMedidasPiezas(50).q, 283);
  const struct {
    TipoPieza t;
    int ultimo, vertices, ajustes;
  } tipos[] = {{TipoPieza::Cuadrado, 3, 4, 8}, {TipoPieza::Rombo, 7, 4, 4}, {TipoPieza::Triangulo, 15, 3, 4}};
  for (const auto& c : tipos) {
    EXPECT_EQ(UltimoGiro(c.t), c.ultimo);
    EXPECT_EQ(NumeroVertices(c.t), c.vertices);
    EXPECT_EQ(NumeroAjustes(c.t), c.ajustes);
  }
}

// Each coordinate rounded on its own, halves to even: q = 565.5 gives 566.
TEST(PiezasParquetry, LosPuntosPropios) {
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  EXPECT_EQ(PuntosPropios(TipoPieza::Triangulo, m, true),
            (std::vector<Punto>{{0, -566}, {1131, 566}, {-1131, 566}, {800, 566}}));
  EXPECT_EQ(PuntosPropios(TipoPieza::Triangulo, m, false).size(), 3u);
  EXPECT_EQ(PuntosPropios(TipoPieza::Rombo, m, true), (std::vector<Punto>{{0, -1478}, {612, 0}, {0, 1478}, {-612, 0}}));
  EXPECT_EQ(PuntosPropios(TipoPieza::Cuadrado, m, true),
            (std::vector<Punto>{{-800, -800}, {800, -800}, {800, 800}, {-800, 800}, {0, 800}, {800, 0}, {0, -800}, {-800, 0}}));
}

// One step turns 22.5 degrees counter-clockwise on the screen: the
// rhombus's top corner moves left.
TEST(PiezasParquetry, ElGiroPorIndice) {
  const struct {
    Punto p;
    int k;
    Punto esperado;
  } casos[] = {
      {{-800, -800}, 1, {-1045, -433}}, {{0, -1478}, 1, {-566, -1365}}, {{0, -566}, 2, {-400, -400}},
      {{1131, 566}, 3, {956, -828}},    {{800, 566}, 5, {217, -956}},    {{612, 0}, 6, {-433, -433}},
      {{-800, 0}, 3, {-306, 739}},      {{800, -800}, 4, {-800, -800}},  {{1131, 566}, 8, {-1131, -566}},
      {{1131, 566}, 0, {1131, 566}},
  };
  for (const auto& c : casos) EXPECT_EQ(Gira(c.p, c.k), c.esperado) << Texto(c.p) << " k " << c.k;
}

// For every type and index: one step past the last index looks like index
// 0; the turn keeps each point's distance from the centre; sixteen steps
// are a whole turn.
TEST(PiezasParquetry, CadaTipoEnCadaIndice) {
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  const auto ordenados = [](std::vector<Punto> v) {
    std::sort(v.begin(), v.end(), [](const Punto& a, const Punto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return v;
  };
  for (TipoPieza t : {TipoPieza::Cuadrado, TipoPieza::Rombo, TipoPieza::Triangulo}) {
    const std::vector<Punto> propios = PuntosPropios(t, m, true);
    const int n = NumeroVertices(t);
    const std::vector<Punto> esquinas(propios.begin(), propios.begin() + n);
    const std::vector<Punto> vuelta = PuntosGirados(t, UltimoGiro(t) + 1, m, false);
    const std::vector<Punto> esquinasOrdenadas = ordenados(esquinas);
    const std::vector<Punto> vueltaOrdenada = ordenados(vuelta);
    ASSERT_EQ(esquinasOrdenadas.size(), vueltaOrdenada.size()) << int(t);
    for (size_t i = 0; i < vuelta.size(); ++i) {
      const Punto& e = esquinasOrdenadas[i];
      const Punto& v = vueltaOrdenada[i];
      EXPECT_LE(std::abs(e.x - v.x) + std::abs(e.y - v.y), 2) << int(t) << " " << Texto(e) << " " << Texto(v);
    }
    for (int k = 0; k <= UltimoGiro(t); ++k) {
      const std::vector<Punto> g = PuntosGirados(t, k, m, true);
      ASSERT_EQ(g.size(), propios.size());
      for (size_t i = 0; i < g.size(); ++i) {
        EXPECT_NEAR(std::hypot(g[i].x, g[i].y), std::hypot(propios[i].x, propios[i].y), 1.0) << int(t) << " k " << k;
        EXPECT_EQ(Gira(propios[i], k + 16), g[i]) << int(t) << " k " << k;
      }
    }
  }
}

TEST(PiezasParquetry, LaColocacionEnElDibujo) {
  const std::vector<Punto> g = {{800, -566}, {-1131, 565}};
  EXPECT_EQ(ColocaModelo(g, 1000, 500, 100, -50), (std::vector<Punto>{{1900, -116}, {-31, 1015}}));
  // Scaled (the reflection animation): centre and point alike, rounded.
  EXPECT_EQ(ColocaModelo(g, 1000, 500, 100, -50, 0.5, -1), (std::vector<Punto>{{1450, 1116}, {484, -15}}));
  EXPECT_EQ(ColocaCampo(g, 1000, 500, 100, -50), (std::vector<Punto>{{1900, -116}, {-31, 1015}}));
}

}  // namespace
}  // namespace zev::parquetry
