// The pursuit's motion and results without the form: the draws of a start
// or jump centre and of a velocity, the change and jump steps, the bounce,
// the working-time end, the on-target tests, the tick chains and the
// results labels.

#include "MovilSigue.h"

#include <gtest/gtest.h>

#include <deque>

namespace zev::sigue {
namespace {

// A generator that hands out the given numbers, then 0.25 for ever.
std::function<double()> Serie(std::deque<double> numeros) {
  auto cola = std::make_shared<std::deque<double>>(std::move(numeros));
  return [cola] {
    if (cola->empty()) return 0.25;
    const double r = cola->front();
    cola->pop_front();
    return r;
  };
}

TEST(MovilSigue, SorteoDeCentroYVelocidad) {
  // k from floor(2r) + 1, the sign +1 unless r rounds to 1 (0.5 rounds to 0).
  const struct {
    double rk, rs, centro;
  } centros[] = {{0.0, 0.0, 6000}, {0.49, 0.5, 6000}, {0.5, 0.5, 7000}, {0.99, 0.51, 3000}, {0.2, 0.9, 4000}};
  for (const auto& c : centros) {
    SCOPED_TRACE(c.rk);
    EXPECT_DOUBLE_EQ(CentroAlAzar(5000, 1000, Serie({c.rk, c.rs})), c.centro);
  }
  // The first step changes the velocity: speed x W x s x k / 30000 on each
  // axis, both from the width.
  AjustesCorrida a;
  a.velocidad = 50;
  MovilSigue m(30000, 15000, a, Serie({0, 0, 0, 0, /*vx*/ 0.7, 0.9, /*vy*/ 0.1, 0.2}));
  EXPECT_DOUBLE_EQ(m.x(), 18000);
  EXPECT_DOUBLE_EQ(m.y(), 9000);
  const auto s = m.Paso();
  EXPECT_EQ(s, std::vector<Suceso>{Suceso::Cambio});
  EXPECT_DOUBLE_EQ(m.vx(), -150);
  EXPECT_DOUBLE_EQ(m.vy(), 50);
  EXPECT_DOUBLE_EQ(m.x(), 17850);
  EXPECT_DOUBLE_EQ(m.y(), 9050);
}

// Changes on steps 1, 12, 23...; the first jump on the 7th change (step
// 67, 6.7 s), then every 7.7 s; a jump's vertical offset is a multiple of
// the width.
TEST(MovilSigue, CambiosYSaltosEnSusPasos) {
  AjustesCorrida a;
  MovilSigue m(20000, 10000, a, [] { return 0.25; });
  std::vector<int64_t> cambios, saltos;
  for (int k = 1; k <= 150; ++k)
    for (Suceso s : m.Paso()) (s == Suceso::Cambio ? cambios : saltos).push_back(k);
  EXPECT_EQ(cambios, (std::vector<int64_t>{1, 12, 23, 34, 45, 56, 67, 78, 89, 100, 111, 122, 133, 144}));
  EXPECT_EQ(saltos, (std::vector<int64_t>{67, 144}));
  // Each jump puts the centre at 0.6 W and H / 2 + 0.1 W before its move.
  MovilSigue n(20000, 10000, a, [] { return 0.25; });
  for (int k = 1; k < 67; ++k) n.Paso();
  n.Paso();
  EXPECT_DOUBLE_EQ(n.x() - n.vx(), 12000);
  EXPECT_DOUBLE_EQ(n.y() - n.vy(), 7000);
}

// Every draw 0.9: the start at 0.3 of each side and, at every change, the
// velocity -0.01 W on both axes. The height's 10 % is reached first; each
// axis turns on its own before the move that would cross the line.
TEST(MovilSigue, RebotaAntesDeMoverseEnCadaEje) {
  AjustesCorrida a;
  a.velocidad = 100;
  MovilSigue m(30000, 15000, a, [] { return 0.9; });
  ASSERT_DOUBLE_EQ(m.x(), 9000);
  ASSERT_DOUBLE_EQ(m.y(), 4500);
  for (int k = 1; k <= 10; ++k) m.Paso();
  EXPECT_DOUBLE_EQ(m.y(), 1500);
  m.Paso();
  EXPECT_DOUBLE_EQ(m.vy(), 300);
  EXPECT_DOUBLE_EQ(m.y(), 1800);
  EXPECT_DOUBLE_EQ(m.vx(), -300);
  for (int k = 12; k <= 20; ++k) m.Paso();
  EXPECT_DOUBLE_EQ(m.x(), 3000);
  m.Paso();
  EXPECT_DOUBLE_EQ(m.vx(), 300);
  EXPECT_DOUBLE_EQ(m.x(), 3300);
}

TEST(MovilSigue, TerminaEnUnPasoDeCambioTrasElTiempo) {
  AjustesCorrida a;
  a.minutos = 0.05;  // 3 s: the change steps are 1, 12, 23, 34 (3.4 s)
  MovilSigue m(20000, 10000, a, [] { return 0.25; });
  int64_t fin = 0;
  for (int k = 1; k <= 60 && !fin; ++k)
    for (Suceso s : m.Paso())
      if (s == Suceso::Fin) fin = k;
  EXPECT_EQ(fin, 34);
  EXPECT_TRUE(m.terminado());
  EXPECT_TRUE(m.Paso().empty());
}

TEST(MovilSigue, EnBlancoCuadradoYCirculo) {
  const struct {
    Forma forma;
    double px, py;
    bool dentro;
  } casos[] = {
      {Forma::Cuadrado, 1599, 1000, true}, {Forma::Cuadrado, 1600, 1000, false}, {Forma::Cuadrado, 1500, 1599, true},
      {Forma::Cuadrado, 1599, 1599, true}, {Forma::Circulo, 1599, 1599, false},  {Forma::Circulo, 1400, 1400, true},
      {Forma::Circulo, 1819, 1000, true},  {Forma::Circulo, 1820, 1000, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.px);
    // Figure 600 at (1000, 1000), pointer 220: the circle's R^2 is 820^2.
    EXPECT_EQ(EnBlanco(c.forma, 1000, 1000, c.px, c.py, 600, 820.0 * 820.0), c.dentro);
  }
}

TEST(MovilSigue, CadenaDeTicksSigueAlReloj) {
  CadenaTicks c;
  c.Arranca(0, 120);
  EXPECT_EQ(c.Toma(119.9), 0);
  EXPECT_EQ(c.Toma(120), 1);
  // A 300 ms stall takes the ticks it missed, once.
  EXPECT_EQ(c.Toma(420), 2);
  EXPECT_EQ(c.Toma(420), 0);
  c.Arranca(500, 1000);
  EXPECT_EQ(c.Toma(1499), 0);
  EXPECT_EQ(c.Toma(3500), 3);
}

TEST(MovilSigue, RitmoDelSonido) {
  const struct {
    double ritmo, intervalo, sube, baja;
  } casos[] = {{1, 10000, 21, 1}, {20, 500, 40, 1}, {30, 333, 50, 10}, {290, 34, 300, 270}, {300, 33, 300, 280},
               {0, 10000, 20, 1}, {120, 83, 140, 100}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ritmo);
    EXPECT_DOUBLE_EQ(IntervaloSonidoMs(c.ritmo), c.intervalo);
    EXPECT_DOUBLE_EQ(SubeRitmo(c.ritmo), c.sube);
    EXPECT_DOUBLE_EQ(BajaRitmo(c.ritmo), c.baja);
  }
}

TEST(MovilSigue, EtiquetasDeResultados) {
  const struct {
    int dentro, fuera;
    double segundos;
    const char* tiempo;
    const char* porcentaje;
  } casos[] = {{3, 1, 65, "1:05", "75"},      {1, 2, 119.6, "2:00", "33,3"}, {0, 0, 30, "", ""},
               {5, 0, 0, "0:00", "0"},        {2, 1, 10, "0:10", "66,7"},    {1, 7, 601.4, "10:01", "12,5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.segundos);
    const Figuras f = CalculaFiguras(c.dentro, c.fuera, c.segundos, u',');
    EXPECT_EQ(f.tiempo, QString::fromLatin1(c.tiempo));
    EXPECT_EQ(f.porcentaje, QString::fromLatin1(c.porcentaje));
  }
  EXPECT_DOUBLE_EQ(SegundosGuardados(12.345678), 12.35);
  EXPECT_DOUBLE_EQ(SegundosGuardados(7), 7);
}

}  // namespace
}  // namespace zev::sigue
