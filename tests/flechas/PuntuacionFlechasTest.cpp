// The scores and summary lines of the arrows exercise: both roundings take
// halves to the even neighbour, the mean divides by every answer.

#include "PuntuacionFlechas.h"

#include <gtest/gtest.h>

namespace zev::flechas {
namespace {

// The case of 1 right in 8 tells the roundings apart: 12.5 goes to 12, where rounding halves up
// would give 13. The first case fixes the divisor: 2.5 s over 3 answers is 0.83, while over the 2
// right ones it would be 1.25.
TEST(PuntuacionFlechas, Tabla) {
  struct Caso {
    Cuentas c;
    int respuestas;
    double medio;
    int porcentaje;
  };
  for (const Caso& k : {
           Caso{{2, 1, 2.5}, 3, 0.83, 67},     // 666.67 -> 667 -> 66.7 -> 67
           Caso{{1, 7, 1.0}, 8, 0.12, 12},     // 125 -> 12.5 -> 12
           Caso{{3, 5, 2.0}, 8, 0.25, 38},     // 375 -> 37.5 -> 38
           Caso{{0, 4, 0.0}, 4, 0, 0},         // all wrong
           Caso{{15, 5, 24.6}, 20, 1.23, 75},
           Caso{{1, 0, 0.125}, 1, 0.12, 100},  // 12.5 hundredths -> 12
           Caso{{0, 0, 0.0}, 0, 0, 0},         // nothing answered
       }) {
    const Puntuacion p = Puntua(k.c);
    EXPECT_EQ(p.respuestas, k.respuestas);
    EXPECT_DOUBLE_EQ(p.medioCentesimas, k.medio) << k.c.aciertos << "/" << k.c.fallos;
    EXPECT_EQ(p.porcentaje, k.porcentaje) << k.c.aciertos << "/" << k.c.fallos;
    // medio is the unrounded mean. With no answers the expected value would be 0.0 / 0, a NaN that
    // equals nothing, so the check is skipped.
    if (k.respuestas > 0) {
      EXPECT_DOUBLE_EQ(p.medio, k.c.tiempo / k.respuestas);
    }
  }
}

// The numbers come in as finished text, so this test covers only their placing: three blanks open
// the second and third lines, two part the pairs, and " s" closes the mean.
TEST(PuntuacionFlechas, LineasConSusBlancos) {
  TextosResumen t;
  t.programa = QStringLiteral("Flechas de Dirección");
  t.palabraGiro = QStringLiteral("Giro");
  t.operacion = QStringLiteral("Al azar");
  t.presentaciones = QStringLiteral("Número de presentaciones");
  t.numero = QStringLiteral("20");
  t.aciertos = QStringLiteral("Aciertos");
  t.fallos = QStringLiteral("Fallos");
  t.medio = QStringLiteral("Tiempo medio");
  t.resulAciertos = QStringLiteral("15");
  t.resulFallos = QStringLiteral("5");
  t.resulMedio = QStringLiteral("1.23");
  const QStringList l = LineasResumen(t);
  // Stops the test here if lines are missing, since the checks below index the list.
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0], QStringLiteral("Flechas de Dirección"));
  EXPECT_EQ(l[1], QStringLiteral("   Giro: Al azar  Número de presentaciones: 20"));
  EXPECT_EQ(l[2], QStringLiteral("   Aciertos: 15  Fallos: 5  Tiempo medio: 1.23 s"));
}

}  // namespace
}  // namespace zev::flechas
