// The parquetry's model: the figure file both ways and its damaged forms,
// the file units, the centring on the corners' box, the colours drawn for
// the pieces, and the transformation table checked against the turned or
// mirrored pieces themselves for every type, index and code.

#include "ModeloParquetry.h"

#include "Azar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace zev::parquetry {

void PrintTo(const Punto& p, std::ostream* o);

namespace {

TEST(FiguraParquetry, SeLeeYSeEscribeIgual) {
  const QByteArray bytes = "3\r\n-750,0,0,255,0,0\r\n750,0,3,65280,1,1\r\n0,-1200,15,16711680,2,3\r\n";
  const auto piezas = LeeFiguraParquetry(bytes);
  ASSERT_TRUE(piezas);
  ASSERT_EQ(piezas->size(), 3u);
  EXPECT_EQ((*piezas)[2], (PiezaFichero{0, -1200, 15, 16711680, 2, 3}));
  EXPECT_EQ(BytesFiguraParquetry(*piezas), bytes);
  EXPECT_EQ(BytesFiguraParquetry({}), "0\r\n");
  EXPECT_TRUE(LeeFiguraParquetry("0\r\n")->empty());
}

// Nothing is drawn from a file that does not hold what its count says, or
// holds a value out of range.
TEST(FiguraParquetry, UnFicheroDanadoNoDaFigura) {
  const char* danados[] = {
      "",                                 // empty
      "2\r\n0,0,0,255,0,0\r\n",           // short
      "1\r\n0,0,0,255,0\r\n",             // a field missing
      "1\r\n0,0,0,255,0,0\r\n9,9\r\n",    // more than the count says
      "51\r\n",                           // more than 50 pieces
      "-1\r\n",                           // a negative count
      "1\r\n0,0,4,255,0,0\r\n",           // a square's index 4
      "1\r\n0,0,8,255,1,0\r\n",           // a rhombus's index 8
      "1\r\n0,0,16,255,2,0\r\n",          // a triangle's index 16
      "1\r\n0,0,0,255,3,0\r\n",           // type 3
      "1\r\n0,0,0,255,0,4\r\n",           // slot 4
      "1\r\n0,0,0,16777216,0,0\r\n",      // a colour past white
      "1\r\n0.5,0,0,255,0,0\r\n",         // not a whole number
      "1\r\n\"0\",0,0,255,0,0\r\n",       // a text
  };
  for (const char* d : danados) EXPECT_FALSE(LeeFiguraParquetry(d)) << d;
}

// One side is 1500 file units at any size; a figure saved at 100 and read
// at 50 lies at half the distances.
TEST(FiguraParquetry, LasUnidadesDelFichero) {
  EXPECT_EQ(DeUnidadesFichero(1500, 100), 1600);
  EXPECT_EQ(AUnidadesFichero(1600, 100), 1500);
  EXPECT_EQ(DeUnidadesFichero(1500, 50), 800);
  EXPECT_EQ(AUnidadesFichero(800, 50), 1500);
  EXPECT_EQ(DeUnidadesFichero(-750, 100), -800);
  // 15 x 16 / 15 = 16; 7 units at 100: 7.4666 gives 7.
  EXPECT_EQ(DeUnidadesFichero(7, 100), 7);
  EXPECT_EQ(AUnidadesFichero(100, 0), 0);
}

// The model's corner box is centred on the picture's middle whatever the
// file's offsets.
TEST(ModeloParquetry, SeCentraEnLaCajaDeSusVertices) {
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  Modelo modelo = ModeloDeFichero({{3000, 3000, 0, 255, 0, 0}, {4500, 3000, 0, 255, 0, 1}}, 100);
  CalculaLimitesModelo(modelo, m, 5000, 4000);
  EXPECT_EQ(modelo[0].xGuardado, -800);
  EXPECT_EQ(modelo[1].xGuardado, 800);
  EXPECT_EQ(modelo[0].yGuardado, 0);
  EXPECT_EQ(modelo[0].x, modelo[0].xGuardado);
  CalculaVerticesModelo(modelo, m, 5000, 4000);
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (const auto& p : modelo)
    for (const Punto& v : p.vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
  EXPECT_EQ(minX + maxX, 10000);
  EXPECT_EQ(minY + maxY, 8000);
}

TEST(ModeloParquetry, LosColoresDeLasPiezas) {
  const std::array<int, 4> colores = {11, 22, 33, 44};
  Azar azar;
  for (int semilla = 0; semilla < 40; ++semilla) {
    azar.Siembra(semilla);
    Modelo m(7);
    // One colour: all alike, and over the seeds every one of the four.
    ColoreaPiezas(m, 1, colores, azar);
    for (const auto& p : m) EXPECT_EQ(p.color, m[0].color);
    for (int c = 2; c <= 4; ++c) {
      ColoreaPiezas(m, c, colores, azar);
      std::set<int> primeros, todos;
      for (int i = 0; i < c; ++i) primeros.insert(m[i].color);
      for (const auto& p : m) todos.insert(p.color);
      EXPECT_EQ(static_cast<int>(primeros.size()), c);
      EXPECT_EQ(todos, primeros);
      for (int k : todos) EXPECT_TRUE(std::find(colores.begin(), colores.end(), k) != colores.end());
    }
    // Two colours and one piece: one colour, nothing beyond the model.
    Modelo uno(1);
    ColoreaPiezas(uno, 2, colores, azar);
    EXPECT_NE(uno[0].color, 0);
  }
  std::set<int> vistos;
  for (int semilla = 0; semilla < 40; ++semilla) {
    azar.Siembra(semilla);
    Modelo m(2);
    ColoreaPiezas(m, 1, colores, azar);
    vistos.insert(m[0].color);
  }
  EXPECT_EQ(vistos.size(), 4u);
}

TEST(Transformaciones, LosEjemplosDeLaTabla) {
  const TablaTransformaciones t = CreaTablaTransformaciones();
  EXPECT_EQ(t[1][2][2], 14);  // a triangle at 1, a quarter turn: 13
  EXPECT_EQ(t[4][2][2], 8);   // mirrored top to bottom: 7
  EXPECT_EQ(t[1][0][3], 3);   // a square keeps its index
  EXPECT_EQ(t[3][1][3], 7);   // a rhombus at 2 under -90: 6
  EXPECT_EQ(t[4][2][1], 9);   // a triangle at 0 mirrored: 8
  for (int tipo = 0; tipo < kTiposPieza; ++tipo)
    for (int k = 0; k < 17; ++k) EXPECT_EQ(t[0][tipo][k], 0);
}

// The rotation a code expects draws the piece exactly where turning or
// mirroring the original piece puts it: the same corners, as a set, for
// every type, every index and every code, at an off-centre position.
TEST(Transformaciones, LaRespuestaEsLaPiezaTransformada) {
  const TablaTransformaciones tabla = CreaTablaTransformaciones();
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  for (int tipo = 0; tipo < kTiposPieza; ++tipo) {
    const auto tp = static_cast<TipoPieza>(tipo);
    for (int k = 0; k <= UltimoGiro(tp); ++k)
      for (int codigo = 1; codigo < kTransformaciones; ++codigo) {
        SCOPED_TRACE(testing::Message() << "tipo " << tipo << " giro " << k << " codigo " << codigo);
        Modelo modelo(1);
        modelo[0].tipo = tp;
        modelo[0].giroGuardado = modelo[0].giro = k;
        modelo[0].xGuardado = modelo[0].x = 1700;
        modelo[0].yGuardado = modelo[0].y = -900;
        CalculaRespuesta(modelo, codigo, tabla);
        // The original corners transformed about the middle.
        std::vector<std::pair<double, double>> esperados;
        for (const Punto& v : ColocaModelo(PuntosGirados(tp, k, m, false), 0, 0, 1700, -900)) {
          if (codigo == ReflexionV) esperados.push_back({double(v.x), -double(v.y)});
          else if (codigo == ReflexionH) esperados.push_back({-double(v.x), double(v.y)});
          else {
            const double a = AnguloTransformacion(codigo);
            esperados.push_back({v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)});
          }
        }
        const auto dibujados = ColocaModelo(PuntosGirados(tp, modelo[0].giroEsperado, m, false), 0, 0,
                                            modelo[0].xEsperado, modelo[0].yEsperado);
        for (const auto& esperado : esperados) {
          const double ex = esperado.first, ey = esperado.second;
          const bool hallado = std::any_of(dibujados.begin(), dibujados.end(), [&](const Punto& d) {
            return std::abs(d.x - ex) <= 2 && std::abs(d.y - ey) <= 2;
          });
          EXPECT_TRUE(hallado) << ex << "," << ey;
        }
      }
  }
}

TEST(Transformaciones, ElCentroYLaEleccion) {
  EXPECT_EQ(CentroTransformado(Rot90, {100, 0}), (Punto{0, 100}));
  EXPECT_EQ(CentroTransformado(RotMenos90, {100, 0}), (Punto{0, -100}));
  EXPECT_EQ(CentroTransformado(Rot180, {100, 50}), (Punto{-100, -50}));
  EXPECT_EQ(CentroTransformado(ReflexionV, {100, 50}), (Punto{100, -50}));
  EXPECT_EQ(CentroTransformado(ReflexionH, {100, 50}), (Punto{-100, 50}));
  EXPECT_EQ(CentroTransformado(Rot0, {100, 50}), (Punto{100, 50}));
  Azar azar;
  azar.Siembra(7);
  std::set<int> vistos;
  for (int vez = 0; vez < 200; ++vez) {
    const int codigo = EligeTransformacion(Aleatoria, 2, azar);
    EXPECT_NE(codigo, 2);
    EXPECT_GE(codigo, 0);
    EXPECT_LE(codigo, 5);
    vistos.insert(codigo);
  }
  EXPECT_EQ(vistos.size(), 5u);
  EXPECT_EQ(EligeTransformacion(4, 4, azar), 4);
}

}  // namespace
}  // namespace zev::parquetry
