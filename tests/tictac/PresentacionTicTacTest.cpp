// Building trials: the sequence mode's cells of a pattern, the standard
// passes, the random draw without the centre and bounded by the free
// cells, the operation option and the pattern cursor.

#include "PresentacionTicTac.h"

#include "Azar.h"

#include <gtest/gtest.h>

#include <set>

namespace zev::tictac {
namespace {

std::set<int> Lista(const Celdas& c) {
  std::set<int> s;
  for (int i = 0; i < 9; ++i)
    if (c[i]) s.insert(i + 1);
  return s;
}

std::function<double()> Fijo(double u) {
  return [u] { return u; };
}

TEST(PresentacionTicTac, SecuenciaSegunElNumeroDeSimbolos) {
  const std::array<int, 4> p = {1, 2, 5, 8};
  struct Caso {
    int k;
    std::set<int> celdas;
  };
  const Caso casos[] = {{1, {8}},
                        {2, {8, 5}},
                        {3, {8, 5, 2}},
                        {4, {1, 2, 5, 8}},
                        {5, {3, 4, 6, 7, 9}},
                        {6, {3, 4, 6, 7, 8, 9}},
                        {8, {2, 3, 4, 5, 6, 7, 8, 9}},
                        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
  for (const Caso& c : casos) EXPECT_EQ(Lista(CeldasSecuencia(p, c.k)), c.celdas) << c.k;
}

TEST(PresentacionTicTac, LaSecuenciaRecorreLaTablaYVuelve) {
  const Patrones tabla{{QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("1379")}, 1};
  CursorPatrones cursor;
  AjustesPresentacion a;
  a.simbolos = 4;
  a.opcionGiro = 2;
  std::vector<int> objetivos;
  for (int k = 0; k < 4; ++k) {
    const Presentacion p = NuevaPresentacion(cursor, tabla, a, Fijo(0.3));
    EXPECT_EQ(p.simbolos, 4);
    EXPECT_EQ(p.operacion, 2);
    objetivos.push_back(p.objetivo);
  }
  EXPECT_EQ(objetivos, (std::vector<int>{1234, 5678, 1379, 1234}));
  EXPECT_EQ(cursor.indice, 1);
}

TEST(PresentacionTicTac, ElNumeroAlAzarVaDeTresASeis) {
  const Patrones& tabla = PatronesIncorporados();
  AjustesPresentacion a;
  for (auto [u, k] : {std::pair{0.0, 3}, {0.2499, 3}, {0.25, 4}, {0.5, 5}, {0.9999, 6}}) {
    CursorPatrones cursor;
    EXPECT_EQ(NuevaPresentacion(cursor, tabla, a, Fijo(u)).simbolos, k) << u;
  }
}

TEST(PresentacionTicTac, EstandarPasadasYVariantes) {
  const Patrones tabla{{QStringLiteral("1234"), QStringLiteral("1258"), QStringLiteral("9999")}, 2};
  CursorPatrones cursor;
  AjustesPresentacion a;
  a.modo = ModoEjercicio::Estandar;
  a.simbolos = 2;  // the standard mode always shows four
  a.opcionGiro = 0;
  // A draw of 0 adds no operation: pass 0 as stored, pass 1 with the rows
  // exchanged, pass 2 with the columns exchanged, then as stored again.
  const std::vector<int> esperados = {1234, 1258, 4789, 2578, 1236, 2358, 1234};
  for (int esperado : esperados) {
    const Presentacion p = NuevaPresentacion(cursor, tabla, a, Fijo(0));
    EXPECT_EQ(p.simbolos, 4);
    EXPECT_EQ(p.objetivo, esperado);
  }
  // The further operation round(4u): 0.5 gives 2, the half turn.
  CursorPatrones otro;
  EXPECT_EQ(NuevaPresentacion(otro, tabla, a, Fijo(0.5)).objetivo, 6789);
}

TEST(PresentacionTicTac, AlAzarSinCentroYAcotadoPorLasLibres) {
  Azar::Actual().Siembra(7);
  const auto azar = [] { return Azar::Actual().Siguiente(); };
  AjustesPresentacion a;
  a.modo = ModoEjercicio::Azar;
  a.centro = false;
  CursorPatrones cursor;
  for (int k : {1, 3, 6, 8, 9, 20}) {
    a.simbolos = k;
    for (int vez = 0; vez < 30; ++vez) {
      const Presentacion p = NuevaPresentacion(cursor, PatronesIncorporados(), a, azar);
      EXPECT_FALSE(p.mostradas[4]);
      EXPECT_EQ(p.simbolos, std::min(k, 8));
    }
  }
  a.centro = true;
  a.simbolos = 20;
  EXPECT_EQ(NuevaPresentacion(cursor, PatronesIncorporados(), a, azar).simbolos, 9);
  // A generator stuck on one cell still ends.
  a.simbolos = 4;
  EXPECT_EQ(NuevaPresentacion(cursor, PatronesIncorporados(), a, Fijo(0.5)).simbolos, 4);
}

TEST(PresentacionTicTac, LaOpcionAleatoriaSorteaCadaVez) {
  AjustesPresentacion a;
  a.opcionGiro = kOpcionAzar;
  CursorPatrones cursor;
  for (auto [u, codigo] : {std::pair{0.0, 0}, {0.17, 1}, {0.5, 3}, {0.99, 5}})
    EXPECT_EQ(NuevaPresentacion(cursor, PatronesIncorporados(), a, Fijo(u)).operacion, codigo) << u;
}

}  // namespace
}  // namespace zev::tictac
