// The report by operation and the printed trial listing, over small result
// sets: rows by operation (an operation above 5 in the last row), the
// rounding of % wrong and mean time, rows without trials, and the listing
// paged under its heading so that no trial is left out.

#include "InformeTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

ResultadoPresentacion R(int operacion, int errores, int repeticiones, float tiempo) {
  ResultadoPresentacion r;
  r.objetivo = 1258;
  r.respuesta = errores == 0 ? 1258 : 1259;
  r.operacion = operacion;
  r.errores = static_cast<int16_t>(errores);
  r.repeticiones = static_cast<int16_t>(repeticiones);
  r.tiempo = tiempo;
  return r;
}

TEST(InformeTicTac, FilasPorOperacion) {
  ResultadosTicTac r;
  // Operation 1: three trials, one wrong; % wrong 33.3, mean (1+2+2.125)/3.
  r.registros = {R(1, 0, 1, 1.0f), R(1, 2, 0, 2.0f), R(1, 0, 2, 2.125f), R(4, 1, 0, 0.5f), R(9, 0, 0, 3.0f)};
  const InformeOperaciones f = CalculaInforme(r);
  EXPECT_EQ(f[1].pruebas, 3);
  EXPECT_EQ(f[1].bien, 2);
  EXPECT_EQ(f[1].mal, 1);
  EXPECT_EQ(f[1].repeticiones, 3);
  EXPECT_DOUBLE_EQ(f[1].porcentajeMal, 33.3);
  EXPECT_DOUBLE_EQ(f[1].tiempoMedio, 1.71);
  EXPECT_EQ(f[4].mal, 1);
  EXPECT_DOUBLE_EQ(f[4].porcentajeMal, 100);
  // An operation above 5 counts in the last row.
  EXPECT_EQ(f[5].pruebas, 1);
  EXPECT_EQ(f[0], FilaInforme{});
  EXPECT_EQ(TextosFilaInforme(0, f[0], u','),
            (std::array<QString, 5>{QStringLiteral("0º"), QStringLiteral("0/0"), QStringLiteral("0,0"),
                                    QStringLiteral("0"), QStringLiteral("0,00")}));
  EXPECT_EQ(TextosFilaInforme(1, f[1], u'.'),
            (std::array<QString, 5>{QStringLiteral("+90º"), QStringLiteral("2/3"), QStringLiteral("33.3"),
                                    QStringLiteral("3"), QStringLiteral("1.71")}));
}

// Halves go to the even neighbour: 1 wrong in 8 is 12.5 %, 0.125 s a trial
// is 0.12 s.
TEST(InformeTicTac, RedondeoAlPar) {
  ResultadosTicTac r;
  for (int k = 0; k < 8; ++k) r.registros.push_back(R(2, k == 0 ? 1 : 0, 0, 0.125f));
  const FilaInforme f = CalculaInforme(r)[2];
  EXPECT_DOUBLE_EQ(f.porcentajeMal, 12.5);
  EXPECT_DOUBLE_EQ(f.tiempoMedio, 0.12);
}

TEST(InformeTicTac, LineaDelListado) {
  EXPECT_EQ(LineaListado(7, R(3, 0, 2, 1.5f), u','),
            QStringLiteral("    7     1258      1258     -90º       0     2      1,50"));
}

// 40 trials: the first page its heading and 39 trials, the second the
// heading again and the fortieth; every trial once, in order.
TEST(InformeTicTac, ElListadoPasaDePaginaConSuCabecera) {
  ResultadosTicTac r;
  for (int k = 0; k < 40; ++k) r.registros.push_back(R(k % 6, 0, 0, 1.0f));
  const QStringList l = LineasListado(r, QStringLiteral("P-1"), QStringLiteral("Tic Tac Toe"),
                                      QStringLiteral("2026-12-28"), QStringLiteral("cabecera"), u'.');
  ASSERT_EQ(l.size(), 6 + 39 + 6 + 1);
  EXPECT_EQ(l[0], QStringLiteral("P-1            Tic Tac Toe"));
  EXPECT_EQ(l[2], QStringLiteral("2026-12-28"));
  EXPECT_EQ(l[5], QStringLiteral("cabecera"));
  EXPECT_TRUE(l[6].startsWith(QStringLiteral("    1 ")));
  EXPECT_TRUE(l[44].startsWith(QStringLiteral("   39 ")));
  EXPECT_EQ(l.mid(45, 6), l.mid(0, 6));
  EXPECT_TRUE(l[51].startsWith(QStringLiteral("   40 ")));
  // No trial: the heading alone.
  EXPECT_EQ(LineasListado({}, QStringLiteral("P-1"), QStringLiteral("T"), QStringLiteral("d"), QStringLiteral("c"), u'.').size(),
            6);
}

}  // namespace
}  // namespace zev::tictac
