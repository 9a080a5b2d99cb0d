// The result set over two runs and a clear: records in answer order,
// totals, the trials at a run's end, the means and the summary lines.

#include "ResultadosTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

ResultadoPresentacion R(int objetivo, int respuesta, int errores, float tiempo, int repeticiones = 0) {
  return {objetivo, respuesta, 1, static_cast<int16_t>(errores), static_cast<int16_t>(repeticiones), tiempo};
}

TEST(ResultadosTicTac, DosCorridasYUnBorrado) {
  ResultadosTicTac r;
  r.Registra(R(258, 258, 0, 1.5f), true, 0, {});
  r.Registra(R(258, 358, 2, 2.0f), false, 0, {});
  r.Cierra();
  EXPECT_EQ(r.presentaciones, 2);
  // The second run adds to the same totals and records.
  r.Registra(R(1258, 1259, 2, 3.5f, 1), false, 1, QStringLiteral("1258-1259   90º  1F"));
  r.Cierra();
  EXPECT_EQ(r.presentaciones, 3);
  EXPECT_EQ(r.registros.size(), 3u);
  EXPECT_EQ(r.registros[2].respuesta, 1259);
  EXPECT_EQ(r.lineasEstandar, (QStringList{{}, {}, QStringLiteral("1258-1259   90º  1F")}));
  EXPECT_EQ(r.aciertos, 1);
  EXPECT_EQ(r.fallos, 2);
  EXPECT_EQ(r.errores, 5);
  EXPECT_FLOAT_EQ(r.tiempoTotal, 7.0f);
  const Medias m = CalculaMedias(r);
  EXPECT_EQ(m.respuestas, 3);
  EXPECT_NEAR(m.tiempoMedio, 7.0 / 3, 1e-6);
  EXPECT_NEAR(m.erroresMedios, 5.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(m.porcentaje, 33.3);
  EXPECT_DOUBLE_EQ(m.tiempoMedio3, 2.333);
  // The recount from the records leaves out the digit errors.
  r.RecuentaErrores();
  EXPECT_EQ(r.errores, 4);
  r = {};
  EXPECT_EQ(CalculaMedias(r).respuestas, 0);
  EXPECT_DOUBLE_EQ(CalculaMedias(r).tiempoMedio, 0);
}

TEST(ResultadosTicTac, ElTotalDeErroresNoDaLaVuelta) {
  ResultadosTicTac r;
  r.errores = 32760;
  r.Registra(R(1, 2, 18, 1), false, 4, {});
  EXPECT_EQ(r.errores, 32767);
}

TEST(ResultadosTicTac, LineasDelResumen) {
  TextosResumenTicTac t{QStringLiteral("Tic Tac Toe"), QStringLiteral("Aciertos"), QStringLiteral("Fallos"),
                        QStringLiteral("Tiempo medio"), QStringLiteral("Error medio"),
                        QStringLiteral("Repeticiones"), QStringLiteral("3"), QStringLiteral("1"),
                        QStringLiteral("2,50"), QStringLiteral("0,33"), QStringLiteral("2")};
  EXPECT_EQ(LineasResumen(t), (QStringList{QStringLiteral("Tic Tac Toe"), QStringLiteral("Aciertos = 3  Fallos = 1"),
                                           QStringLiteral("Tiempo medio = 2,50"),
                                           QStringLiteral("Error medio = 0,33  Repeticiones = 2")}));
}

}  // namespace
}  // namespace zev::tictac
