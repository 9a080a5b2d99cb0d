// The game's model by tables: the field's geometry, the points a hit
// gives, a launch from its five random numbers, and single steps of a ball
// placed where each rule of the motion applies.

#include "JuegoPingPong.h"

#include "Numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace zev::pingpong {
namespace {

// Random numbers handed out in order; 0.5 once they run out.
struct Numeros {
  std::deque<double> cola;
  double operator()() {
    if (cola.empty()) return 0.5;
    const double r = cola.front();
    cola.pop_front();
    return r;
  }
};

// 28800 x 16200 twips, 1920 x 1080 at 15 twips a pixel.
constexpr double kW = 28800;
constexpr double kH = 16200;

TEST(CampoPingPong, LaGeometriaDelCampo) {
  AjustesJuego a;
  const Campo c = PreparaCampo(kW, kH, a);
  EXPECT_EQ(c.L, 4608);
  EXPECT_EQ(c.R, 24192);
  EXPECT_EQ(c.Rbola, 23892);
  EXPECT_EQ(c.T, 1620);
  EXPECT_EQ(c.P, 12960);
  EXPECT_EQ(c.A, 7488);
  EXPECT_EQ(c.B, 21312);
  EXPECT_EQ(c.J, 900);
  EXPECT_EQ(c.K, 1050);
  EXPECT_EQ(c.C, 12750);
  EXPECT_EQ(c.M, 2500);
  EXPECT_EQ(c.minCentro, 8388);
  EXPECT_EQ(c.maxCentro, 20412);
  // A screen wider than 32767 twips keeps its numbers.
  const Campo ancho = PreparaCampo(3 * kW, kH, a);
  EXPECT_EQ(ancho.R, 3 * 24192);
}

TEST(CampoPingPong, PuntosPorGolpeYPeriodo) {
  struct Caso {
    int velocidad, puntos, periodoMs;
  };
  for (Caso c : {Caso{1, 7, 10}, Caso{10, 8, 11}, Caso{25, 10, 13}, Caso{35, 10, 14}, Caso{45, 12, 15},
                 Caso{100, 17, 22}}) {
    EXPECT_EQ(PuntosPorGolpe(c.velocidad), c.puntos) << c.velocidad;
    EXPECT_EQ(PeriodoPasoMs(c.velocidad), c.periodoMs) << c.velocidad;
  }
}

TEST(JuegoPingPong, ElLanzamientoSaleDeSusCincoNumeros) {
  struct Caso {
    std::array<double, 5> r;
    int32_t vx, x, y;
  };
  // Speed 25: vy -2500; vx 2500 +- up to 25 %, either way.
  for (Caso c : {Caso{{0.9, 1.0 - 1e-9, 0.9, 0.0, 0.0}, 3125, 4608, 1620 + 400},
                 Caso{{0.1, 0.4, 0.1, 0.99, 0.99}, -2250, 4608 + 7000, 1620 + 1000},
                 Caso{{0.5, 0.4, 0.7, 0.5, 0.5}, 2500, 4608 + 4000, 1620 + 800}}) {
    Numeros n{{c.r.begin(), c.r.end()}};
    JuegoPingPong j(kW, kH, {}, std::ref(n));
    j.LanzaBola(2);
    const Bola& b = j.bolas()[2];
    EXPECT_TRUE(b.activa);
    EXPECT_EQ(b.vy, -2500);
    EXPECT_EQ(b.vx, c.vx) << c.r[0];
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
  }
}

// One step of one ball placed at (x, y) with speed (vx, vy), the pad at
// its centre: what the step does to it.
struct CasoPaso {
  const char* nombre;
  int32_t x, y, vx, vy;
  bool enBanda;
  int32_t centro;
  int32_t vxTras, vyTras;
  bool activa;
  int64_t puntos;
};

TEST(JuegoPingPong, UnPasoDeUnaBola) {
  // Speed 25, step 13 ms; C = 12750, band 12670..12829; K = 1050.
  const CasoPaso casos[] = {
      {"pared derecha", 23900, 5000, 2500, -2500, false, 14400, -2500, -2500, true, 0},
      {"pared izquierda", 4600, 5000, -2500, -2500, false, 14400, 2500, -2500, true, 0},
      {"techo", 10000, 1600, 2500, -2500, false, 14400, 2500, 2500, true, 0},
      {"golpe en la pala", 14000, 12700, 2500, 2500, false, 14400, 2500 + (14000 - 14400) * 1000 / 900, -2500, true,
       10},
      {"golpe en el borde de K", 14400 + 1050, 12700, 0, 2500, false, 14400, 1050 * 1000 / 900, -2500, true, 10},
      {"fuera de K se pierde", 14400 + 1051, 12700, 0, 2500, false, 14400, 0, 2500, false, 0},
      {"sobre el tramo izquierdo rebota", 7000, 12800, 0, 2500, false, 14400, 0, -2500, true, 0},
      {"sobre el tramo derecho rebota", 21400, 12800, 0, 2500, false, 14400, 0, -2500, true, 0},
      {"ya probada en la banda", 20000, 12700, 0, 2500, true, 10000, 0, 2500, true, 0},
      {"bajo la banda sigue cayendo", 20000, 13000, 0, 2500, false, 10000, 0, 2500, true, 0},
      {"más abajo que M se pierde", 20000, 12960 + 2501, 0, 2500, false, 10000, 0, 2500, false, 0},
  };
  for (const CasoPaso& c : casos) {
    JuegoPingPong j(kW, kH, {}, Numeros{});
    j.MuevePala(c.centro);
    ASSERT_EQ(j.centroPala(), c.centro) << c.nombre;
    Bola& b = j.bola(3);
    b = {c.x, c.y, c.vx, c.vy, c.enBanda, true};
    const auto sucesos = j.Paso();
    EXPECT_EQ(b.activa, c.activa) << c.nombre;
    EXPECT_EQ(j.puntos(), c.puntos) << c.nombre;
    if (!c.activa) {
      EXPECT_EQ(j.perdidas(), 1) << c.nombre;
      EXPECT_EQ(j.enJuego(), 0) << c.nombre;
      ASSERT_EQ(sucesos.size(), 1u);
      EXPECT_EQ(sucesos[0], Suceso::Perdida);
      continue;
    }
    EXPECT_EQ(b.vx, c.vxTras) << c.nombre;
    EXPECT_EQ(b.vy, c.vyTras) << c.nombre;
    // The move: speed times the 13 ms step, halves to even (32.5 is 32).
    EXPECT_EQ(b.x, static_cast<int32_t>(RedondeaPar(c.x + c.vxTras * 0.013))) << c.nombre;
  }
}

TEST(JuegoPingPong, UnaBolaQueCruzaLaBandaEntreDosPasosSeSigueHastaM) {
  // Speed 100: 10000 twips a second, 220 twips a step; the band is 160 high.
  AjustesJuego a;
  a.velocidad = 100;
  JuegoPingPong j(kW, kH, a, Numeros{});
  Bola& b = j.bola(0);
  const Campo& c = j.campo();
  b = {20000, c.C - 90, 0, 10000, false, true};
  j.MuevePala(10000);
  int pasos = 0;
  while (b.activa && pasos < 100) {
    j.Paso();
    ++pasos;
  }
  EXPECT_FALSE(b.activa);
  EXPECT_GT(b.y, c.P + c.M);
  EXPECT_EQ(j.perdidas(), 1);
}

TEST(JuegoPingPong, LaPalaNoPasaDeLosTramos) {
  JuegoPingPong j(kW, kH, {}, Numeros{});
  const Campo& c = j.campo();
  EXPECT_EQ(j.centroPala(), 14400);
  for (auto [x, esperado] : {std::pair{0.0, c.minCentro}, std::pair{1e9, c.maxCentro}, std::pair{15000.4, 15000}}) {
    j.MuevePala(x);
    EXPECT_EQ(j.centroPala(), esperado) << x;
  }
  j.MuevePala(c.maxCentro - 50);
  j.MuevePalaPor(100);
  EXPECT_EQ(j.centroPala(), c.maxCentro);
}

TEST(JuegoPingPong, LasBolasLleganYElTiempoTermina) {
  // Max 2 balls, one minute: ball 1 at 2 s, ball 2 at 5 s, the end at the
  // 5 s tick that falls on the minute.
  AjustesJuego a;
  a.maxBolas = 2;
  a.minutos = 1;
  a.tamanoPala = 20000;  // a pad as wide as the gap: no ball is lost
  JuegoPingPong j(kW, kH, a, Numeros{});
  const int periodo = PeriodoPasoMs(a.velocidad);
  auto hasta = [&](int ms) {
    while (j.pasos() * periodo < ms && !j.terminado()) j.Paso();
  };
  hasta(1980);
  EXPECT_FALSE(j.bolas()[0].activa);
  hasta(2000);
  EXPECT_TRUE(j.bolas()[0].activa);
  EXPECT_EQ(j.enJuego(), 1);
  hasta(5000);
  EXPECT_TRUE(j.bolas()[1].activa);
  EXPECT_EQ(j.enJuego(), 2);
  hasta(59'990);
  EXPECT_FALSE(j.terminado());
  EXPECT_FALSE(j.bolas()[2].activa);
  hasta(60'010);
  EXPECT_TRUE(j.terminado());
  EXPECT_GT(j.puntos(), 0);
  EXPECT_EQ(j.puntos() % 10, 0);
}

// At every speed the game ends on the tick that falls on the set time,
// also where a step falls on that time exactly (speeds 1 to 7: 10 ms).
TEST(JuegoPingPong, ElTiempoTerminaEnElTicDelMinutoACualquierVelocidad) {
  for (int velocidad : {1, 25, 100}) {
    AjustesJuego a;
    a.velocidad = velocidad;
    a.maxBolas = 1;
    a.minutos = 1;
    a.tamanoPala = 20000;
    JuegoPingPong j(kW, kH, a, Numeros{});
    const int periodo = PeriodoPasoMs(velocidad);
    while (!j.terminado() && j.pasos() * periodo < 70'000) j.Paso();
    EXPECT_TRUE(j.terminado()) << velocidad;
    EXPECT_GE(j.pasos() * periodo, 60'000) << velocidad;
    EXPECT_LT(j.pasos() * periodo, 60'000 + periodo) << velocidad;
  }
}

TEST(JuegoPingPong, UnaBolaPerdidaVuelveEnElSiguienteTicDeCincoSegundos) {
  AjustesJuego a;
  a.maxBolas = 1;
  a.minutos = 0;
  a.tamanoPala = 1;  // nearly no pad: the balls are lost
  JuegoPingPong j(kW, kH, a, Numeros{});
  const int periodo = PeriodoPasoMs(a.velocidad);
  while (j.perdidas() == 0 && j.pasos() < 10'000) j.Paso();
  ASSERT_EQ(j.perdidas(), 1);
  EXPECT_FALSE(j.bolas()[0].activa);
  const int64_t perdidaMs = j.pasos() * periodo;
  while (!j.bolas()[0].activa) j.Paso();
  const int64_t vueltaMs = j.pasos() * periodo;
  EXPECT_LT(vueltaMs % 5000, periodo);
  EXPECT_LT(vueltaMs - perdidaMs, 5000 + periodo);
  // Time 0 runs on.
  EXPECT_FALSE(j.terminado());
}

TEST(JuegoPingPong, CadaGolpeValeLasBolasEnJuegoPorLosPuntosPorGolpe) {
  // A pad as wide as the gap loses no ball: three in play from 10 s on.
  AjustesJuego a;
  a.tamanoPala = 20000;
  a.minutos = 0;
  a.maxBolas = 3;
  JuegoPingPong j(kW, kH, a, Numeros{});
  while (j.pasos() * PeriodoPasoMs(a.velocidad) < 10'000) j.Paso();
  ASSERT_EQ(j.enJuego(), 3);
  ASSERT_EQ(j.perdidas(), 0);
  for (int i = 0; i < 2000; ++i) {
    const int64_t antes = j.puntos();
    int golpes = 0;
    for (Suceso s : j.Paso()) golpes += s == Suceso::Golpe;
    EXPECT_EQ(j.puntos() - antes, golpes * 3 * 10);
  }
  EXPECT_GT(j.puntos(), 0);
}

}  // namespace
}  // namespace zev::pingpong
