// The divisions, the cells and the plan of targets: the plan over many
// seeds visits every active division once a round, never the same
// division twice in a row, and every planned cell lies in its division.

#include "CuadriculaIdentif.h"

#include "Azar.h"

#include <gtest/gtest.h>

#include <map>

namespace zev::identif {
namespace {

Mascara MascaraDe(const char* texto) {
  Mascara m{};
  for (int k = 1; k <= 13; ++k) m[k] = texto[k - 1] == '1';
  return m;
}

TEST(DivisionesIdentif, MascaraYCuadricula) {
  struct Caso {
    int opcion;
    const char* mascara;
    int puntos;
    std::vector<int> activas;
  };
  const Caso casos[] = {
      {1, "1111011111111", 3, {1, 2, 3, 4, 6, 7, 8, 9}},
      {0, "1111011111111", 10, {1, 3, 7, 9}},
      {0, "1111111110101", 2, {3, 9}},
      {1, "0000100001111", 4, {5}},
      {1, "0000000001111", 4, {}},
  };
  for (const Caso& c : casos) {
    const Divisiones d = MarcaDivisiones(c.opcion, MascaraDe(c.mascara), c.puntos);
    std::vector<int> activas;
    for (int k = 1; k <= 9; ++k)
      if (d.activa[k]) activas.push_back(k);
    EXPECT_EQ(activas, c.activas) << c.mascara;
    EXPECT_EQ(d.planeados, c.puntos * static_cast<int>(c.activas.size()));
    EXPECT_EQ(d.lado, c.opcion == 1 ? 3 : 2);
  }
  // Where each division stands in its grid.
  for (auto [d, lado, col, fila] : std::vector<std::array<int, 4>>{
           {1, 3, 0, 0}, {6, 3, 2, 1}, {8, 3, 1, 2}, {1, 2, 0, 0}, {3, 2, 1, 0}, {7, 2, 0, 1}, {9, 2, 1, 1}}) {
    EXPECT_EQ(ColumnaDivision(d, lado), col) << d;
    EXPECT_EQ(FilaDivision(d, lado), fila) << d;
  }
}

// The cells at two screen sizes: rows whole rounds of the grid, columns
// from the aspect ratio, the cell size the field's over them.
TEST(CuadriculaIdentif, CeldasEnDosPantallas) {
  struct Caso {
    double ancho, alto;
    int lado;
    double pedidas;
    int filas, columnas;
  };
  const Caso casos[] = {{28800, 16200, 3, 5, 3, 3},    {28800, 16200, 3, 12, 12, 21},
                        {28800, 16200, 2, 5, 4, 6},    {15360, 11520, 3, 12, 12, 15},
                        {15360, 11520, 2, 3, 2, 2},    {15360, 11520, 3, 30, 30, 39}};
  for (const Caso& c : casos) {
    const Cuadricula q = CalculaCuadricula(c.ancho, c.alto, c.lado, c.pedidas);
    EXPECT_EQ(q.filas, c.filas) << c.ancho << " " << c.pedidas;
    EXPECT_EQ(q.columnas, c.columnas) << c.ancho << " " << c.pedidas;
    EXPECT_DOUBLE_EQ(q.anchoCeldaTw, c.ancho / c.columnas);
    EXPECT_DOUBLE_EQ(q.altoCeldaTw, c.alto / c.filas);
    EXPECT_EQ(q.columnasDivision * c.lado, q.columnas);
  }
}

// Every cell of the field maps to the division it lies in; a point maps
// to its cell.
TEST(CuadriculaIdentif, DivisionDeCadaCelda) {
  const Cuadricula q = CalculaCuadricula(28800, 16200, 3, 12);
  const Divisiones d = MarcaDivisiones(1, MascaraDe("1111111111111"), 1);
  for (int c = 0; c < q.columnas; ++c)
    for (int f = 0; f < q.filas; ++f)
      EXPECT_EQ(DivisionDeCelda({c, f}, q, d), 1 + c / 7 + 3 * (f / 4)) << c << "," << f;
  const Cuadricula q2 = CalculaCuadricula(28800, 16200, 2, 4);
  const Divisiones d2 = MarcaDivisiones(0, MascaraDe("1111111111111"), 1);
  EXPECT_EQ(DivisionDeCelda({0, 0}, q2, d2), 1);
  EXPECT_EQ(DivisionDeCelda({q2.columnas - 1, 0}, q2, d2), 3);
  EXPECT_EQ(DivisionDeCelda({0, q2.filas - 1}, q2, d2), 7);
  EXPECT_EQ(DivisionDeCelda({q2.columnas - 1, q2.filas - 1}, q2, d2), 9);
  EXPECT_EQ(DivisionDeCelda({q2.columnas, 0}, q2, d2), 0);
  EXPECT_EQ(CeldaEnPunto(q.anchoCeldaTw * 2.5, q.altoCeldaTw * 0.99, q), (Celda{2, 0}));
}

struct CasoPlan {
  int opcion;
  const char* mascara;
  int puntos;
  double pedidas;
};

TEST(PlanIdentif, RondasSinRepetirDivisionEnMuchasSemillas) {
  const CasoPlan casos[] = {{0, "1111111111111", 10, 4},   {1, "1111011111111", 6, 12},
                            {1, "1010000011111", 5, 9},    {1, "1111111110000", 3, 3},
                            {0, "0000000001001", 7, 6}};
  Azar azar;
  for (const CasoPlan& c : casos) {
    const Divisiones d = MarcaDivisiones(c.opcion, MascaraDe(c.mascara), c.puntos);
    const Cuadricula q = CalculaCuadricula(28800, 16200, d.lado, c.pedidas);
    const int m = d.NumeroActivas();
    for (uint64_t semilla = 1; semilla <= 300; ++semilla) {
      azar.Siembra(semilla);
      const auto plan = PlanObjetivos(d, q, azar);
      ASSERT_EQ(static_cast<int>(plan.size()), d.planeados) << c.mascara;
      for (size_t k = 0; k < plan.size(); ++k) {
        const Objetivo& o = plan[k];
        ASSERT_TRUE(d.activa[o.division]) << c.mascara << " " << k;
        ASSERT_EQ(DivisionDeCelda(o.celda, q, d), o.division) << c.mascara << " " << k;
        if (k > 0) {
          ASSERT_NE(plan[k - 1].division, o.division) << c.mascara << " seed " << semilla << " " << k;
        }
      }
      // Each round visits every active division once.
      for (int r = 0; r < c.puntos; ++r) {
        std::map<int, int> vistas;
        for (int i = 0; i < m; ++i) ++vistas[plan[r * m + i].division];
        ASSERT_EQ(static_cast<int>(vistas.size()), m) << c.mascara << " round " << r;
      }
    }
  }
}

TEST(PlanIdentif, UnaDivisionNoRepiteCeldaYDeUnaCeldaLaRepite) {
  Azar azar;
  const Divisiones d = MarcaDivisiones(1, MascaraDe("0000100001111"), 40);
  const Cuadricula q = CalculaCuadricula(28800, 16200, 3, 6);
  for (uint64_t semilla = 1; semilla <= 100; ++semilla) {
    azar.Siembra(semilla);
    const auto plan = PlanObjetivos(d, q, azar);
    ASSERT_EQ(plan.size(), 40u);
    // The first target is never the division's top-left cell.
    ASSERT_NE(plan[0].celda, (Celda{q.columnasDivision, q.filasDivision}));
    for (size_t k = 0; k < plan.size(); ++k) {
      ASSERT_EQ(plan[k].division, 5);
      if (k > 0) {
        ASSERT_NE(plan[k].celda, plan[k - 1].celda) << semilla << " " << k;
      }
    }
  }
  // 3 rows of a 3x3 grid: every division is one cell, planned again and again.
  const Cuadricula una = CalculaCuadricula(28800, 16200, 3, 3);
  ASSERT_EQ(una.filasDivision, 1);
  const Divisiones d1 = MarcaDivisiones(1, MascaraDe("0000100001111"), 4);
  const auto plan = PlanObjetivos(d1, CalculaCuadricula(16200, 16200, 3, 3), azar);
  ASSERT_EQ(plan.size(), 4u);
  for (const Objetivo& o : plan) EXPECT_EQ(o.celda, (Celda{1, 1}));
  // Nothing to plan: no active division, or no points.
  EXPECT_TRUE(PlanObjetivos(MarcaDivisiones(1, MascaraDe("0000000001111"), 4), q, azar).empty());
  EXPECT_TRUE(PlanObjetivos(MarcaDivisiones(1, MascaraDe("1111111111111"), 0), q, azar).empty());
}

// The rows held to the grid: the nearest multiple of its side, halves to
// the even multiple; a typed value under the side becomes 6 - side, a
// dragged one stays.
TEST(CuadriculaIdentif, FilasAjustadasALaCuadricula) {
  struct Caso {
    double valor;
    int lado;
    bool conSuelo;
    double filas;
  };
  const Caso casos[] = {{7, 3, true, 6},  {8, 3, true, 9},  {7.5, 3, true, 6}, {1, 3, true, 3}, {1, 3, false, 0},
                        {5, 2, true, 4},  {7, 2, true, 8},  {3, 2, true, 4},   {1, 2, true, 4}, {1, 2, false, 0},
                        {12, 3, true, 12}, {30, 2, true, 30}};
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(AjustaFilas(c.valor, c.lado, c.conSuelo), c.filas) << c.valor << " " << c.lado;
}

}  // namespace
}  // namespace zev::identif
