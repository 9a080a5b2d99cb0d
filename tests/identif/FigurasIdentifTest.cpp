// The figures of a run: the pools the distractors draw from and the
// placement rules, every figure in a cell of its own over many seeds.

#include "FigurasIdentif.h"

#include "Azar.h"

#include <gtest/gtest.h>

#include <set>

namespace zev::identif {
namespace {

// Collects the distinct indices from 3000 draws. The pools here yield at most 24 values, so one
// going undrawn is very unlikely and the callers can check exact set sizes; the fixed seed gives
// the same draws on every run.
std::set<int> Sorteados(const Estimulo& e) {
  Azar azar;
  azar.Siembra(7);
  std::set<int> vistos;
  for (int k = 0; k < 3000; ++k) vistos.insert(SorteaSimbolo(e, azar));
  return vistos;
}

TEST(FigurasIdentif, LosDistractoresNuncaSonElBlanco) {
  // Symbols: never the target, never eight away from it.
  const Estimulo s5 = PreparaEstimulo(TipoEstimulo::Simbolos, {}, {}, 0, 5);
  EXPECT_EQ(s5.caracterBlanco, QString(QChar(77)));
  const auto v5 = Sorteados(s5);
  // With 24 symbols, target 5 rules out itself and 13, as 5 - 8 falls below 1, which leaves 22.
  // Target 20 likewise rules out 20 and 12, with 28 beyond the last symbol.
  EXPECT_FALSE(v5.count(5) || v5.count(13));
  EXPECT_EQ(v5.size(), 22u);
  const auto v20 = Sorteados(PreparaEstimulo(TipoEstimulo::Simbolos, {}, {}, 0, 20));
  EXPECT_FALSE(v20.count(20) || v20.count(12) || v20.count(28));
  EXPECT_EQ(v20.size(), 22u);
  // Colours: the target colour moved to entry 0, which is never drawn.
  const Estimulo c4 = PreparaEstimulo(TipoEstimulo::Colores, {}, {}, 4, 1);
  // Compared by colour and not by index, because moving the target to entry 0 changes which colour
  // an index stands for.
  std::set<QRgb> colores;
  for (int i : Sorteados(c4)) colores.insert(c4.coloresPool[i].rgb());
  EXPECT_FALSE(colores.count(ColoresPool()[4].rgb()));
  EXPECT_FALSE(colores.count(ColoresPool()[0].rgb()));
  EXPECT_EQ(colores.size(), 10u);
  const Estimulo c0 = PreparaEstimulo(TipoEstimulo::Colores, {}, {}, 0, 1);
  // With target 0 nothing has to move, so all of 1 to 11 are drawn.
  EXPECT_EQ(Sorteados(c0), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Letters: Z is the target yet no distractor; A..Y all are.
  const Estimulo z = PreparaEstimulo(TipoEstimulo::Letras, {}, QStringLiteral("Z"), 0, 1);
  EXPECT_EQ(z.indiceBlanco, 0);
  EXPECT_EQ(z.caracterBlanco, QStringLiteral("Z"));
  const auto letras = Sorteados(z);
  EXPECT_EQ(letras.size(), 24u);
  EXPECT_EQ(CaptionDe(z, *letras.rbegin()), QStringLiteral("Y"));
  // Numbers: 0 is entry 10.
  const Estimulo cero = PreparaEstimulo(TipoEstimulo::Numeros, QStringLiteral("0"), {}, 0, 1);
  EXPECT_EQ(cero.indiceBlanco, 10);
  const auto digitos = Sorteados(cero);
  // Since 0 sits at entry 10, every digit drawn here has its own value as index.
  EXPECT_EQ(digitos, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(CaptionDe(cero, 3), QStringLiteral("3"));
}

TEST(FigurasIdentif, CadaFiguraEnSuCeldaYElBlancoEmpuja) {
  const Cuadricula q = CalculaCuadricula(15360, 11520, 2, 3);  // 2 x 2 cells
  ASSERT_EQ(q.Celdas(), 4);
  // Of five distractors wanted only two fit: the target and two distractors take three of the four
  // cells, and the one left over gives a figure somewhere to move.
  EXPECT_EQ(DistractoresQueCaben(5, q), 2);
  EXPECT_EQ(DistractoresQueCaben(5, CalculaCuadricula(28800, 16200, 3, 12)), 5);
  const Estimulo e = PreparaEstimulo(TipoEstimulo::Numeros, QStringLiteral("7"), {}, 0, 1);
  Azar azar;
  for (uint64_t semilla = 1; semilla <= 200; ++semilla) {
    azar.Siembra(semilla);
    CampoFiguras campo(q, DistractoresQueCaben(5, q));
    for (int n = 1; n <= campo.distractores(); ++n) campo.ColocaDistractor(n, e, azar);
    for (int paso = 0; paso < 30; ++paso) {
      // Steps through (0,0), (1,0), (0,1), (1,1) and round again, so on this crowded field the
      // target often lands on a distractor.
      const Celda planeada{paso % 2, (paso / 2) % 2};
      // Symbol and cell are read before the target is placed, because that call may push
      // distractor 1 elsewhere; a pushed figure must keep its symbol.
      const int antes = campo.simbolo(1);
      const Celda celda1 = campo.celda(1);
      const int empujado = campo.ColocaBlanco(planeada, e.indiceBlanco, azar);
      ASSERT_EQ(campo.celda(0), planeada);
      if (empujado == 1) {
        EXPECT_EQ(celda1, planeada);
        EXPECT_EQ(campo.simbolo(1), antes);
      }
      // Alternates between distractors 1 and 2. Each must leave its cell, and only one other is
      // free.
      const int n = 1 + paso % campo.distractores();
      const Celda previa = campo.celda(n);
      campo.ColocaDistractor(n, e, azar);
      ASSERT_NE(campo.celda(n), previa);
      ASSERT_NE(campo.simbolo(n), e.indiceBlanco);
      std::set<std::pair<int, int>> celdas;
      for (int i = 0; i <= campo.distractores(); ++i) {
        ASSERT_GE(campo.celda(i).columna, 0);
        ASSERT_LT(campo.celda(i).columna, q.columnas);
        ASSERT_LT(campo.celda(i).fila, q.filas);
        celdas.insert({campo.celda(i).columna, campo.celda(i).fila});
      }
      // Two figures sharing a cell would leave fewer than three entries in the set.
      ASSERT_EQ(static_cast<int>(celdas.size()), campo.distractores() + 1) << semilla << " " << paso;
    }
  }
}

}  // namespace
}  // namespace zev::identif
