// The board: keypad digits to cells, the operation maps and their
// inverses, patterns, the board's measures and the cell under a press.

#include "TableroTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

TEST(TableroTicTac, ElTecladoSigueAlTecladoNumerico) {
  const std::array<int, 9> celdas = {7, 8, 9, 4, 5, 6, 1, 2, 3};
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(TablaTeclado(d), celdas[d - 1]) << d;
  EXPECT_FALSE(TablaTeclado(0));
  EXPECT_FALSE(TablaTeclado(10));
}

TEST(TableroTicTac, CadaOperacionLlevaLaCeldaUnoASuSitio) {
  // A symbol on cell 1 lies, after each operation, on the cell given.
  const std::array<int, 6> destino = {1, 3, 9, 7, 7, 3};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Transforma(1, k), destino[k]) << k;
    EXPECT_EQ(TablaOperaciones(destino[k], k), 1) << k;
  }
}

TEST(TableroTicTac, LasInversas) {
  // 0, 2, 4, 5 undo themselves; 1 and 3 undo each other; forward and
  // target-to-source are inverse maps.
  const std::array<int, 6> inversa = {0, 3, 2, 1, 4, 5};
  for (int k = 0; k < 6; ++k)
    for (int c = 1; c <= 9; ++c) {
      EXPECT_EQ(TablaOperaciones(Transforma(c, k), k), c);
      EXPECT_EQ(Transforma(Transforma(c, k), inversa[k]), c) << k << " " << c;
      EXPECT_EQ(TablaOperaciones(c, k), Transforma(c, inversa[k]));
    }
}

TEST(TableroTicTac, ObjetivoYPatrones) {
  Celdas c{};
  EXPECT_EQ(Objetivo(c), 0);
  c[6] = c[1] = c[4] = true;
  EXPECT_EQ(Objetivo(c), 257);
  EXPECT_EQ(CeldasPatron(QStringLiteral("1258")), (std::array<int, 4>{1, 2, 5, 8}));
  for (const char* malo : {"125", "12588", "1225", "1205", "12a5", ""})
    EXPECT_FALSE(CeldasPatron(QString::fromLatin1(malo))) << malo;
}

TEST(TableroTicTac, MedidasDelTablero) {
  // Board 50 % on a field 12000 twips high: cell 1900, pitch 2100, X lines
  // of 12 pixels (5 on a preview board).
  const GeometriaTablero g = CalculaTablero(16000, 12000, 50, false);
  EXPECT_DOUBLE_EQ(g.celda, 1900);
  EXPECT_DOUBLE_EQ(g.paso, 2100);
  EXPECT_DOUBLE_EQ(g.x0, 5000);
  EXPECT_DOUBLE_EQ(g.y0, 3000);
  EXPECT_EQ(g.x, (std::array<double, 4>{4900, 7000, 9100, 11200}));
  EXPECT_EQ(g.y, (std::array<double, 4>{2900, 5000, 7100, 9200}));
  EXPECT_EQ(g.anchoLineaXPixeles, 12);
  EXPECT_EQ(CalculaTablero(16000, 12000, 50, true).anchoLineaXPixeles, 5);
}

TEST(TableroTicTac, LaCeldaBajoUnaPulsacion) {
  const GeometriaTablero g = CalculaTablero(16000, 12000, 50, false);
  struct Caso {
    double x, y;
    std::optional<int> celda;
  };
  const Caso casos[] = {
      {4900, 2900, 1},    {6999, 2900, 1},  {7000, 2900, 2},  {11199, 2900, 3}, {4900, 7100, 7},
      {8000, 6000, 5},    {11200, 5000, 6},  // the right grid line: last column
      {11200, 9200, 9},                      // the bottom right corner of the grid
      {8000, 9200, 8},                       // the bottom grid line: last row
      {4899, 5000, std::nullopt}, {11201, 5000, std::nullopt}, {8000, 9201, std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(CeldaEn(g, c.x, c.y), c.celda) << c.x << "," << c.y;
}

TEST(TableroTicTac, LasEsquinas) {
  const GeometriaTablero g = CalculaTablero(15000, 12000, 50, false);
  EXPECT_EQ(EsquinaEn(g, 1000, 800), Esquina::Termina);
  EXPECT_EQ(EsquinaEn(g, 1001, 800), Esquina::Ninguna);
  EXPECT_EQ(EsquinaEn(g, 14001, 11201), Esquina::Repite);
  EXPECT_EQ(EsquinaEn(g, 14000, 11201), Esquina::Ninguna);
  EXPECT_EQ(EsquinaEn(g, 7000, 6000), Esquina::Ninguna);
}

TEST(TableroTicTac, Etiquetas) {
  EXPECT_EQ(EtiquetaCorta(1), QStringLiteral("+90º"));
  EXPECT_EQ(EtiquetaCorta(5), QStringLiteral("R-H"));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(EtiquetaEstandar(k).size(), 5) << k;
  EXPECT_EQ(EtiquetaEstandar(4), QStringLiteral(" RefV"));
}

}  // namespace
}  // namespace zev::tictac

namespace zev::tictac {
namespace {

TEST(TableroTicTac, TeclasADigitosYCeldas) {
  struct Caso {
    int codigo;
    std::optional<int> celda;
  };
  // Home, Up and Page Up mark the top row; End, Down and Page Down the
  // bottom one; the main row's and the keypad's digits stand for themselves.
  const Caso casos[] = {{36, 1}, {38, 2}, {33, 3}, {37, 4}, {39, 6}, {35, 7}, {40, 8}, {34, 9},
                        {55, 1}, {49, 7}, {53, 5}, {103, 1}, {97, 7}, {105, 3},
                        {48, std::nullopt}, {96, std::nullopt}, {65, std::nullopt}, {13, std::nullopt}};
  for (const Caso& c : casos) {
    const auto d = DigitoDeTecla(c.codigo);
    EXPECT_EQ(d ? TablaTeclado(*d) : std::nullopt, c.celda) << c.codigo;
  }
}

}  // namespace
}  // namespace zev::tictac
