// The grid's size rules: rows and columns made odd, the exits capped by
// the rows and columns.

#include "RejillaLaberinto.h"

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

TEST(RejillaLaberinto, LasFilasYColumnasSonImpares) {
  const std::pair<int, int> casos[] = {{20, 21}, {6, 7}, {7, 7}, {5, 5}, {30, 31}, {41, 41}, {10, 11}, {16, 17}};
  for (auto [v, impar] : casos) EXPECT_EQ(HazImpar(v), impar) << v;
}

TEST(RejillaLaberinto, LasSalidasSeLimitanPorLaRejilla) {
  const struct {
    int filas, columnas, salidas, esperadas;
  } casos[] = {
      {5, 5, 4, 2},   {5, 41, 1, 1},  {7, 31, 3, 2},  {7, 30, 4, 2},  {7, 29, 4, 3},  {9, 41, 4, 3},
      {11, 33, 4, 3}, {11, 32, 4, 3}, {11, 31, 4, 4}, {13, 41, 4, 4}, {31, 41, 4, 4}, {19, 15, 2, 2},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LimitaSalidas(c.salidas, c.filas, c.columnas), c.esperadas) << c.filas << " x " << c.columnas;
}

}  // namespace
}  // namespace zev::laberinto
