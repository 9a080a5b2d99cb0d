// The attempts of one played sequence, on a clock the test moves: a check
// opens the attempt, a right answer within 0.1 solves it, a solved figure
// earns nothing more, "Calcula" un-solves nothing, a figure left unsolved
// keeps its time, the help letters merge in order, the 101st attempt is
// refused, and the results panel's values and summary lines.

#include "JuegoGeoboard.h"

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

using V = JuegoGeoboard::Veredicto;

const QStringList kCaptions = {QStringLiteral("Working Time"), QStringLiteral("Geoboards solved"),
                               QStringLiteral("Time Average")};

TEST(JuegoGeoboard, UnaSecuenciaJugada) {
  JuegoGeoboard j;
  j.Empieza(100, 3);
  EXPECT_FALSE(j.abierta());
  // Figure 3, true area 12.5: 12.6 is wrong (0.1 is not below 0.1), 12.45 right.
  EXPECT_EQ(j.Comprueba(110, 12.5f, 12.6f, "0"), V::Mal);
  EXPECT_TRUE(j.abierta());
  EXPECT_EQ(j.Comprueba(130, 12.5f, 12.45f, "0"), V::Bien);
  EXPECT_EQ(j.Comprueba(140, 12.5f, 12.5f, "0"), V::Nada);
  EXPECT_TRUE(j.Calcula());
  j.AnotaAyuda(u'P', true);
  j.AnotaAyuda(u'A', false);
  j.AnotaAyuda(u'A', false);
  // Next figure: the solved one keeps its time of the right check.
  j.CambiaFigura(150, 4, "1T");
  EXPECT_EQ(j.Comprueba(152, 2.0f, 12.55f, "0"), V::Mal);
  j.AnotaAyuda(u'S', true);
  j.AnotaAyuda(u'S', true);
  // Left unsolved: its time from its showing, its band summary.
  j.CambiaFigura(190.4, 5, "1T1R");
  // Figure 5 shown, never opened: no attempt.
  j.Termina(250);
  ASSERT_EQ(j.intentos().size(), 2u);
  const IntentoFigura a{3, 30, true, 1, "PA", "0"};
  const IntentoFigura b{4, 40.4f, false, 1, "SS", "1T1R"};
  EXPECT_EQ(j.intentos()[0], a);
  EXPECT_EQ(j.intentos()[1].figura, b.figura);
  EXPECT_FLOAT_EQ(j.intentos()[1].tiempo, b.tiempo);
  EXPECT_EQ(j.intentos()[1].gomas, b.gomas);
  EXPECT_EQ(j.intentos()[1].ayudas, b.ayudas);
  EXPECT_FALSE(j.intentos()[1].resuelto);

  const ResultadosGeoboard r = j.CalculaResultados(16, 14, kCaptions);
  EXPECT_EQ(r.valor[0], "2:30");
  EXPECT_EQ(r.valor[1], "1/2");
  EXPECT_EQ(r.valor[2], "0:35");
  EXPECT_EQ(r.valor[3], "2");
  EXPECT_EQ(r.valor[4], "16X14");
  EXPECT_EQ(r.valor[5], "PAS");
  EXPECT_EQ(r.resumen1, "Geoboard 16X14");
  EXPECT_EQ(r.resumen2, "  Working Time: 2:30 Geoboards solved: 1/2  Time Average: 0:35");
  // A second period adds its length; the attempts go on.
  j.Empieza(1000, 5);
  j.Termina(1060);
  EXPECT_EQ(j.CalculaResultados(16, 14, kCaptions).valor[0], "3:30");
}

TEST(JuegoGeoboard, SinIntentosYLosTiemposRedondeados) {
  JuegoGeoboard j;
  j.Empieza(0, 1);
  j.Termina(59.5);
  ResultadosGeoboard r = j.CalculaResultados(15, 9, kCaptions);
  EXPECT_EQ(r.resumen1, "Geoboard 15X9");
  EXPECT_TRUE(r.resumen2.isEmpty());
  EXPECT_TRUE(r.valor[0].isEmpty());
  // 119.6 s reads 2:00, never 1:60; attempt times summing past the total
  // raise it.
  j.Empieza(0, 1);
  j.Comprueba(119.6, 1, 1, "0");
  j.Termina(10);
  r = j.CalculaResultados(15, 9, kCaptions);
  EXPECT_EQ(r.valor[2], "2:00");
  EXPECT_EQ(r.valor[0], "2:00");
}

TEST(JuegoGeoboard, ElIntentoCientoUnoSeRechaza) {
  JuegoGeoboard j;
  j.Empieza(0, 1);
  for (int k = 0; k < JuegoGeoboard::kMaximoIntentos; ++k) {
    ASSERT_EQ(j.Comprueba(k, 1, 2, "0"), V::Mal);
    j.CambiaFigura(k + 0.5, 1, "0");
  }
  EXPECT_EQ(j.Comprueba(200, 1, 1, "0"), V::Lleno);
  EXPECT_FALSE(j.Calcula());
  EXPECT_FALSE(j.AnotaAyuda(u'P', true));
  EXPECT_EQ(j.intentos().size(), 100u);
  EXPECT_FALSE(j.intentos().back().resuelto);
  EXPECT_EQ(j.intentos().back().errores, 1);
}

}  // namespace
}  // namespace zev::geoboard
