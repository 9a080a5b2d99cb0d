// The threshold procedure on its own, over the built-in tables: the worked
// courses of one frequency, the bisection's arithmetic, the bounds kept to
// the frequency under test, the skipped frequencies, the orientation codes,
// the re-measure and its step back, and the rows rebuilt from the scores.

#include "BiseccionCSF.h"

#include "Azar.h"

#include <gtest/gtest.h>

#include <vector>

namespace zev::csf {
namespace {

class BiseccionPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    b.FijaTablas(&tablas);
    b.FijaLimite(3);
    azar.Siembra(7);
  }
  // A run of O.D. over one chosen test position.
  void SoloPosicion(int posicion) {
    std::array<bool, 6> seleccion{};
    seleccion[posicion] = true;
    ASSERT_TRUE(b.IniciaBiseccion(0, seleccion, azar));
  }
  // The sensitivities shown for a list of answers, until the eye ends.
  std::vector<float> Recorre(const std::vector<bool>& respuestas) {
    std::vector<float> mostradas;
    for (bool visto : respuestas) {
      if (b.finOjo()) break;
      mostradas.push_back(b.actual().S);
      visto ? b.AnotaVisto() : b.AnotaNoVisto();
    }
    return mostradas;
  }

  TablasCSF tablas = TablasDefecto();
  BiseccionCSF b;
  Azar azar;
};

TEST_F(BiseccionPrueba, LosRecorridosDeUnaFrecuencia) {
  struct Caso {
    std::vector<bool> respuestas;
    std::vector<float> mostradas;
    float resultado;
  };
  // At 6 cycles per degree: lower normal 80, top 250, level 8 at 20 %.
  const std::vector<Caso> casos = {
      {{true, false, true, true}, {80, 250, 141, 187}, 187},
      {{true, true}, {80, 250}, 250},
      // Missed at 80, seen at level 8 (5): on at int(exp(mean log)) = 19.
      {{false, true, false, false}, {80, 5, 19, 9}, 5},
      // Nothing seen at the frequency: it ends after the second miss.
      {{false, false}, {80, 5}, 0},
  };
  for (const Caso& c : casos) {
    b.BorraResultados();
    SoloPosicion(3);
    const std::vector<float> mostradas = Recorre(c.respuestas);
    EXPECT_EQ(mostradas, c.mostradas);
    EXPECT_TRUE(b.finOjo());
    EXPECT_EQ(b.fila(3).sensibilidad[0], c.resultado);
    EXPECT_EQ(b.filas(), 5);
  }
}

TEST_F(BiseccionPrueba, ConLimiteDiezLosLimitesCercanosTerminan) {
  // Bounds 141 and 150: with a limit of 10 the frequency ends at once,
  // with 3 it goes on at int(sqrt(141 x 150)) = 145.
  ASSERT_TRUE(tablas.FijaSensibilidadNorma(3, FilaNorma::Inferior, 141));
  ASSERT_TRUE(tablas.FijaSensibilidadNorma(3, FilaNorma::Maximo, 150));
  for (const auto& [limite, mostradas] : {std::pair{10, std::vector<float>{141, 150}},
                                          std::pair{3, std::vector<float>{141, 150, 145}}}) {
    b.FijaLimite(limite);
    SoloPosicion(3);
    EXPECT_EQ(Recorre({true, false, false}), mostradas) << limite;
    EXPECT_EQ(b.fila(3).sensibilidad[0], 141.0f);
  }
  // At most four presentations: the step passes 3 at the fourth answer.
  tablas = TablasDefecto();
  SoloPosicion(3);
  EXPECT_EQ(Recorre({true, false, true, false, true}).size(), 4u);
}

// An earlier frequency's seen bound never reaches the next one: both
// first presentations missed there end it with nothing recorded.
TEST_F(BiseccionPrueba, LosLimitesSonDeLaFrecuenciaQueSeMide) {
  std::array<bool, 6> seleccion{false, true, true, false, false, false};
  ASSERT_TRUE(b.IniciaBiseccion(1, seleccion, azar));
  Recorre({true, true});
  ASSERT_EQ(b.cursor(), 2);
  EXPECT_EQ(b.actual().S, 80.0f);
  Recorre({false, false});
  EXPECT_TRUE(b.finOjo());
  EXPECT_EQ(b.fila(1).sensibilidad[1], 150.0f);
  EXPECT_EQ(b.fila(2).sensibilidad[1], 0.0f);
  EXPECT_EQ(b.respuestas(1, 1, 2), "00");
  EXPECT_EQ(b.cuenta(1, 1, 2), -2);
  EXPECT_EQ(b.cuenta(1, 1, 1), 2);
}

TEST_F(BiseccionPrueba, SoloLasFrecuenciasElegidas) {
  std::array<bool, 6> seleccion{true, false, true, false, true, false};
  ASSERT_TRUE(b.IniciaBiseccion(2, seleccion, azar));
  EXPECT_EQ(b.cursor(), 2);
  Recorre({true, true});
  EXPECT_EQ(b.cursor(), 4);
  EXPECT_FALSE(b.finOjo());
  Recorre({true, true});
  EXPECT_TRUE(b.finOjo());
  EXPECT_FALSE(b.IniciaBiseccion(0, {true, false, false, false, false, false}, azar));
}

// Codes 1..6 only, and a code 7 turned into a vertical or left tilt.
TEST_F(BiseccionPrueba, LosCodigosDeOrientacion) {
  SoloPosicion(1);
  std::array<int, 8> veces{};
  std::array<int, 4> orientaciones{};
  for (int k = 0; k < 6000; ++k) {
    const int c = b.PresentaSiguiente(azar);
    ASSERT_GE(c, 1);
    ASSERT_LE(c, 6);
    ++veces[c];
    ++orientaciones[b.orientacion()];
  }
  for (int c = 1; c <= 6; ++c) EXPECT_GT(veces[c], 300) << c;
  // The folded code 7 adds to codes 1..4 only: fewer right tilts.
  EXPECT_LT(orientaciones[3], orientaciones[2]);
  EXPECT_LT(orientaciones[3], orientaciones[1]);
}

TEST_F(BiseccionPrueba, LaRemedidaDeUnaCeldaYSuPasoAtras) {
  b.BorraResultados();
  // Cell 7: column 3 (6 c/deg) of O.I.
  b.IniciaMedida(7);
  ASSERT_TRUE(b.remedida());
  EXPECT_EQ(b.posicionFrecuencia(), 3);
  EXPECT_EQ(b.ojo(), 1);
  EXPECT_EQ(b.posicionContraste(), 8);
  EXPECT_EQ(b.fila(3).sensibilidad[1], 80.0f);
  EXPECT_EQ(b.actual().S, 80.0f);
  b.AnotaVisto();
  EXPECT_EQ(b.actual().S, 250.0f);
  EXPECT_EQ(b.valorMedida(), 80.0f);
  b.AnotaNoVisto();
  EXPECT_EQ(b.actual().S, 141.0f);
  // Enter: back to the presentation two steps before.
  ASSERT_TRUE(b.DeshaceRespuesta());
  EXPECT_EQ(b.actual().S, 80.0f);
  b.AnotaVisto();
  b.AnotaVisto();
  EXPECT_TRUE(b.finOjo());
  EXPECT_EQ(b.fila(3).sensibilidad[1], 250.0f);
  // A re-measure leaves the score table alone; in a run Enter does nothing.
  EXPECT_EQ(b.cuenta(1, 8, 3), 0);
  SoloPosicion(3);
  b.AnotaVisto();
  EXPECT_FALSE(b.DeshaceRespuesta());
  EXPECT_EQ(b.actual().S, 250.0f);
}

TEST_F(BiseccionPrueba, LasFilasSeRehacenDesdeLasCuentas) {
  b.BorraResultados();
  EXPECT_EQ(b.filas(), 0);
  EXPECT_EQ(b.fila(4).frecuencia, 12.0f);
  SoloPosicion(2);
  b.FijaPosicionContraste(12);
  b.AnotaVisto();
  b.FijaPosicionContraste(6);
  b.AnotaVisto();
  b.CalculaSensibilidades();
  // Frequency position 2 of the table (1 c/deg); the lowest contrast
  // position with a positive count is 6, sensitivity 125.
  ASSERT_EQ(b.filas(), 1);
  EXPECT_EQ(b.fila(1).frecuencia, 1.0f);
  EXPECT_EQ(b.fila(1).sensibilidad[0], 125.0f);
}

}  // namespace
}  // namespace zev::csf
