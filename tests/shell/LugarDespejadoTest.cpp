// The free place for a panel: the first place of the 60-twip grid, rows
// from the top and places from the left, of those nearest the wished centre
// that stand clear of every occupied rectangle by the gap.

#include "LugarDespejado.h"

#include <gtest/gtest.h>

#include <random>

namespace zev {
namespace {

// Every place of the grid in turn, the nearest clear one kept.
std::optional<RectTw> LugarPorBarrido(const PeticionLugar& p, const std::vector<RectTw>& ocupados) {
  std::optional<RectTw> mejor;
  double distancia = 0;
  for (double y = std::max(p.margen, p.arriba); y + p.alto <= p.altoPantalla - p.margen; y += 60)
    for (double x = p.margen; x + p.ancho <= p.anchoPantalla - p.margen; x += 60) {
      const RectTw r{x, y, p.ancho, p.alto};
      const double dx = x + p.ancho / 2 - p.centro.x();
      const double dy = y + p.alto / 2 - p.centro.y();
      const double d = dx * dx + dy * dy;
      if ((mejor && d >= distancia) || CubreAlguno(r, ocupados, p.hueco)) continue;
      mejor = r;
      distancia = d;
    }
  return mejor;
}

void EsperaIgual(const std::optional<RectTw>& a, const std::optional<RectTw>& b) {
  ASSERT_EQ(a.has_value(), b.has_value());
  if (!a) return;
  EXPECT_EQ(a->izquierda, b->izquierda);
  EXPECT_EQ(a->arriba, b->arriba);
}

TEST(LugarDespejado, ElLugarMasCercanoLibreYElPrimeroDeLosIgualDeCercanos) {
  struct Caso {
    const char* nombre;
    PeticionLugar peticion;
    std::vector<RectTw> ocupados;
    std::optional<QPointF> esperado;
  };
  // A screen of 6000 x 4000 twips, a panel of 1200 x 600 wished at the middle.
  const PeticionLugar medio{1200, 600, {3000, 2000}, 6000, 4000, 0, 60, 120};
  PeticionLugar abajo = medio;
  abajo.arriba = 3000;
  PeticionLugar grande = medio;
  grande.ancho = 6000;
  const Caso casos[] = {
      // The grid's row nearest the middle, 20 above it.
      {"nothing occupied: at the middle", medio, {}, QPointF(2400, 1680)},
      {"a band across the middle: the nearest row clear of it", medio, {{0, 1500, 6000, 1000}}, QPointF(2400, 840)},
      // Clear to the left and right at the same distance: the left one.
      {"a block at the middle", medio, {{2000, 0, 2000, 4000}}, QPointF(720, 1680)},
      {"below a top given", abajo, {}, QPointF(2400, 3000)},
      {"a panel wider than the screen", grande, {}, std::nullopt},
      {"everything occupied", medio, {{0, 0, 6000, 4000}}, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto lugar = LugarDespejado(c.peticion, c.ocupados);
    ASSERT_EQ(lugar.has_value(), c.esperado.has_value());
    if (lugar) {
      EXPECT_EQ(QPointF(lugar->izquierda, lugar->arriba), *c.esperado);
      EXPECT_FALSE(CubreAlguno(*lugar, c.ocupados, c.peticion.hueco));
    }
    EsperaIgual(lugar, LugarPorBarrido(c.peticion, c.ocupados));
  }
}

// Screens of panels at random, on whole and on odd twips, with centres
// anywhere: the place is the one a scan of every place finds.
TEST(LugarDespejado, ElMismoLugarQueElBarridoDeTodoElTablero) {
  std::mt19937 azar(46);
  std::uniform_real_distribution<double> u(0, 1);
  for (int caso = 0; caso < 400; ++caso) {
    SCOPED_TRACE(caso);
    const bool enteros = caso % 2 == 0;
    const auto valor = [&](double hasta) { return enteros ? std::floor(u(azar) * hasta) : u(azar) * hasta; };
    PeticionLugar p;
    p.anchoPantalla = 4000 + valor(8000);
    p.altoPantalla = 3000 + valor(5000);
    p.ancho = 300 + valor(p.anchoPantalla / 2);
    p.alto = 300 + valor(p.altoPantalla / 2);
    p.centro = QPointF(valor(p.anchoPantalla), valor(p.altoPantalla));
    p.arriba = caso % 3 == 0 ? valor(p.altoPantalla / 2) : 0;
    p.hueco = caso % 4 == 0 ? 0 : 60;
    p.margen = caso % 5 == 0 ? 60 : 120;
    std::vector<RectTw> ocupados;
    const int n = static_cast<int>(u(azar) * 25);
    for (int k = 0; k < n; ++k)
      ocupados.push_back({valor(p.anchoPantalla), valor(p.altoPantalla), 200 + valor(p.anchoPantalla / 3),
                          200 + valor(p.altoPantalla / 3)});
    EsperaIgual(LugarDespejado(p, ocupados), LugarPorBarrido(p, ocupados));
  }
}

}  // namespace
}  // namespace zev
