// The stereo acuity test's arithmetic: scale, one-pixel angle and levels,
// the staircase, the smallest disparity, the summary lines, the keypads.

#include "GeometriaEstereo.h"

#include <gtest/gtest.h>

#include <string>

namespace zev::estereo {
namespace {

// Checks the geometry functions and the staircase against tables of worked values. Screen width,
// distance and smallest angle give a scale, the scale gives the seconds of one step, and the level
// angles are multiples of that step. The staircase object holds the level, while the counts of
// right and wrong answers live in an array that the caller owns and passes with each answer; the
// minimum and summary functions read the same kind of array. A count is written {right, wrong},
// and level 0 has the smallest angle, level 9 the largest.
TEST(GeometriaEstereo, EscalaAnguloDePixelYNiveles) {
  struct Caso {
    double anchoTw, anchoCm, distancia, minimo;
    double escala;
    int anguloPixel, u;
  };
  // 28800 twips over 48 cm: 600 twips a centimetre.
  const Caso casos[] = {
      {28800, 48, 500, 20, 1.94, 10, 20},
      {28800, 48, 100, 20, 0.39, 52, 20},
      {28800, 48, 40, 50, 0.39, 129, 50},
      {14400, 48, 500, 20, 0.97, 21, 20},
      {28800, 48, 0, 20, 0, 0, 0},
      {28800, 0, 500, 20, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.anchoTw << " tw, " << c.anchoCm << " cm, " << c.distancia << " cm, "
                                      << c.minimo << "\"");
    // The expected angles fit a pixel of 15 twips, 0.025 cm at 600 twips a centimetre: from 500 cm
    // that is 10.31 seconds, rounded to 10. The scale comes from the unrounded angle, 20 / 10.31 =
    // 1.94, where 20 / 10 would give 2. A zero distance or width must give zeros.
    const Geometria g = CalculaGeometria(c.anchoTw, c.anchoCm, c.distancia, c.minimo);
    EXPECT_DOUBLE_EQ(g.escala, c.escala);
    EXPECT_EQ(g.anguloPixel, c.anguloPixel);
    const int u = SegundosPorPixel(g.escala, g.twipsPorCm, c.distancia);
    EXPECT_EQ(u, c.u);
    const auto niveles = AngulosNiveles(u);
    for (int i = 0; i < kNiveles; ++i) EXPECT_EQ(niveles[i], (i + 1) * c.u) << i;
    // For u = 20 these are 600, 400, 200 and 100. The outer parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(AngulosMuestra(u), (std::array<int, 4>{30 * c.u, 20 * c.u, 10 * c.u, 5 * c.u}));
  }
}

// Answers "R" right, "W" wrong, from level 9 of a new test.
TEST(GeometriaEstereo, LaEscaleraComoTablaDeRespuestas) {
  struct Caso {
    const char* nombre;
    double porNivel, seguidas;
    bool automatico;
    Conteo previo9;  // counts a test before left at level 9
    const char* respuestas;
    int terminaEn;  // the answer (from 1) that ends the test; 0: none
    int nivel;
  };
  // Ten right answers take nine steps from level 9 to 0, and the tenth ends the test there. A
  // third answer at a level does not decide by itself: RWR, two right against one wrong, passes,
  // but WWR, one against two, ends even though its last answer is right.
  const Caso casos[] = {
      {"every answer right", 3, 1, true, {}, "RRRRRRRRRR", 10, 0},
      {"three wrong at the largest", 3, 1, true, {}, "WWW", 3, 9},
      {"wrong then right passes", 3, 1, true, {}, "WR", 0, 8},
      {"two wrong then right ends", 3, 1, true, {}, "WWR", 3, 9},
      {"two in a row needed", 3, 2, true, {}, "RR", 0, 8},
      {"one right of two in a row", 3, 2, true, {}, "R", 0, 9},
      {"right wrong right passes", 3, 2, true, {}, "RWR", 0, 8},
      {"counts of a test before", 3, 1, true, {0, 2}, "R", 1, 9},
      {"manual never steps", 3, 1, false, {}, "RRRRRWWWWW", 0, 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escalera e;
    e.Inicia();
    Conteos conteos{};
    // The counts outlive a test, so two wrong answers left at level 9 make the first new answer
    // the third one there.
    conteos[9] = c.previo9;
    int termina = 0;
    const std::string r = c.respuestas;
    for (size_t k = 0; k < r.size() && termina == 0; ++k)
      if (e.Responde(r[k] == 'R', c.automatico, c.porNivel, c.seguidas, conteos) == Escalera::Paso::Termina)
        termina = static_cast<int>(k) + 1;
    EXPECT_EQ(termina, c.terminaEn);
    EXPECT_EQ(e.nivel(), c.nivel);
  }
}

TEST(GeometriaEstereo, LosNivelesElegidosQuedanEntreCeroYNueve) {
  Escalera e;
  e.Inicia();
  e.FijaNivel(12);
  EXPECT_EQ(e.nivel(), 9);
  e.FijaNivel(-1);
  EXPECT_EQ(e.nivel(), 0);
}

TEST(GeometriaEstereo, ElMinimoSinErrorYElMinimoConAcierto) {
  const auto angulos = AngulosNiveles(20);
  Conteos c{};
  EXPECT_EQ(MinimoSinError(angulos, c), 0);
  // Level 2 (60) is the lowest with a right answer and no wrong one. The error at level 3 above it
  // does not matter, and level 1 has wrong answers only.
  c[9] = {1, 0};
  c[3] = {2, 1};
  c[2] = {1, 0};
  c[1] = {0, 3};
  EXPECT_EQ(MinimoSinError(angulos, c), 60);
  EXPECT_EQ(MinimoConAcierto(angulos, c), 60);
  // One right answer among errors lowers only the second minimum, to 20.
  c[0] = {1, 2};
  EXPECT_EQ(MinimoSinError(angulos, c), 60);
  EXPECT_EQ(MinimoConAcierto(angulos, c), 20);
}

TEST(GeometriaEstereo, LasLineasDelResumenAlineanYNoCortan) {
  const auto etiquetas = ComponeEtiquetas(QStringLiteral("Ángulo"), QStringLiteral("Aciertos"), QStringLiteral("Fallos"));
  EXPECT_EQ(etiquetas[0], QStringLiteral("   Ángulo: "));
  EXPECT_EQ(etiquetas[1], QStringLiteral(" Aciertos: "));
  EXPECT_EQ(etiquetas[2], QStringLiteral("   Fallos: "));
  std::array<int, kNiveles> angulos = AngulosNiveles(20);
  angulos[9] = 12345;
  Conteos c{};
  c[0] = {1, 0};
  c[9] = {100, 2};
  const QStringList l = LineasResumen(QStringLiteral("Estereo-test"), etiquetas, angulos, c);
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0], QStringLiteral("Estereo-test"));
  // Only the two levels with answers get a column. 20 is padded to four characters, while 12345
  // fills its column and is written whole, with no space before it.
  EXPECT_EQ(l[1], etiquetas[0] + QStringLiteral("  2012345"));
  EXPECT_EQ(l[2], etiquetas[1] + QStringLiteral("   1  100"));
  EXPECT_EQ(l[3], etiquetas[2] + QStringLiteral("   0   2"));
}

TEST(GeometriaEstereo, LosTecladosDanSuFigura) {
  const auto& colores = ColoresTeclado();
  for (int f = 0; f < kFiguras; ++f)
    for (const ColorTecla& c : colores[f]) EXPECT_EQ(FiguraDeColor(c.rojo, c.verde, c.azul), f + 1);
  EXPECT_FALSE(FiguraDeColor(2, 0, 0));
  EXPECT_FALSE(FiguraDeColor(60, 60, 60));
  struct Caso {
    double x, y;
    int figura;
  };
  // The middle belongs to the upper left: 50 of 100 is still figure 1, 51 is figure 4. The outer
  // edge counts as inside.
  const Caso casos[] = {{10, 10, 1}, {90, 10, 2}, {10, 90, 3}, {90, 90, 4}, {50, 50, 1}, {51, 51, 4}, {100, 0, 2}};
  for (const Caso& c : casos) EXPECT_EQ(FiguraDeCuadrante(c.x, c.y, 100, 100), c.figura) << c.x << "," << c.y;
}

TEST(GeometriaEstereo, NombresDeLasImagenes) {
  // The number is 20 times the level plus one, in three digits, so level 4 gives 100; the figure
  // counts from 1.
  EXPECT_EQ(NombreImagen(0, 1), QStringLiteral("020 cua.jpg"));
  EXPECT_EQ(NombreImagen(4, 2), QStringLiteral("100 cir.jpg"));
  EXPECT_EQ(NombreImagen(8, 3), QStringLiteral("180 tri.jpg"));
  EXPECT_EQ(NombreImagen(9, 4), QStringLiteral("200 X.jpg"));
  EXPECT_EQ(NombreMuestra(), QStringLiteral("600-100-400-200 copy.jpg"));
}

}  // namespace
}  // namespace zev::estereo
