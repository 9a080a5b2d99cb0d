// The trials' arithmetic: the key table, the characters drawn, the target
// in another quadrant with fixed draws, the points of a click, the working
// time and the results' texts.

#include "EnsayoVisPeri.h"

#include <gtest/gtest.h>

#include <deque>

namespace zev::visperi {
namespace {

// A draw function that gives the numbers in order.
Sorteo Fijos(std::deque<double> numeros) {
  auto cola = std::make_shared<std::deque<double>>(std::move(numeros));
  return [cola] {
    if (cola->empty()) {
      ADD_FAILURE() << "more draws than given";
      return 0.0;
    }
    const double r = cola->front();
    cola->pop_front();
    return r;
  };
}

TEST(EnsayoVisPeri, TablaDeTeclas) {
  const TablaTeclas t = PreparaTeclas();
  const std::pair<int, int> casos[] = {{'B', 'B'},   {'b', 'B'},   {'z', 'Z'},   {'7', '7'},   {193, 'A'},
                                       {225, 'A'},   {233, 'E'},   {237, 'I'},   {243, 'O'},   {250, 'U'},
                                       {252, 'U'},   {220, 'U'},   {231, 'C'},   {199, 'C'},   {209, 209},
                                       {241, 209},   {' ', 0},     {'-', '-'},   {'+', -1},    {'.', -1},
                                       {13, -1},     {224, -1},    {255, -1},    {0, -1}};
  for (const auto& [tecla, cuenta] : casos) {
    SCOPED_TRACE(tecla);
    EXPECT_EQ(t[tecla], cuenta);
  }
  int aceptadas = 0;
  for (int16_t c : t) aceptadas += c >= 0;
  EXPECT_EQ(aceptadas, 26 * 2 + 10 + 16 + 2);
}

TEST(EnsayoVisPeri, Caracteres) {
  EXPECT_EQ(ValorCaracter(false, 0.0), 1);
  EXPECT_EQ(ValorCaracter(false, 0.9999), 9);
  EXPECT_EQ(ValorCaracter(true, 0.9999), 25);
  // Letters run from "B" to "Z": "A" is never shown.
  EXPECT_EQ(TextoCaracter(1, true), QStringLiteral("B"));
  EXPECT_EQ(TextoCaracter(25, true), QStringLiteral("Z"));
  EXPECT_EQ(TextoCaracter(9, false), QStringLiteral("9"));
  // A value equal to the one before is drawn again.
  EXPECT_EQ(ValorDistinto(false, 5, Fijos({0.45, 0.5, 0.1})), 1);
}

TEST(EnsayoVisPeri, ObjetivoEnOtroCuadrante) {
  const double W = 28800, H = 16200;
  // From the lower right: a draw there again is refused, the next goes up left.
  const PuntoTw abajoDerecha{W * 0.8, H * 0.8};
  const PuntoTw p = NuevaPosicion(abajoDerecha, W, H, Fijos({0.1, 0.5, 0.2, 0.5, 0.7, 0.0, 0.9, 1.0 - 1e-9}));
  EXPECT_DOUBLE_EQ(p.x, W / 2 - 0.15 * W);
  EXPECT_NEAR(p.y, H / 2 - 0.35 * H, 1e-3);
  // From a point on the centre line any side differs.
  const PuntoTw q = NuevaPosicion({W * 0.3, H / 2}, W, H, Fijos({0.0, 1.0 - 1e-12, 0.0, 0.0}));
  EXPECT_NEAR(q.x, W / 2 + 0.35 * W, 1e-3);
  EXPECT_DOUBLE_EQ(q.y, H / 2 + 0.15 * H);
  // Before the first trial: on the top edge, left or right band.
  EXPECT_DOUBLE_EQ(PrimeraPosicion(W, Fijos({0.2, 0.0})).x, 0.15 * W);
  EXPECT_DOUBLE_EQ(PrimeraPosicion(W, Fijos({0.7, 1.0})).x, 0.9 * W);
  EXPECT_EQ(PrimeraPosicion(W, Fijos({0.7, 1.0})).y, 0);
}

TEST(EnsayoVisPeri, PuntosDeUnClic) {
  struct Caso {
    double d;
    int r;
    std::optional<int> puntos;
  };
  const Caso casos[] = {{0, 1000, 100}, {500, 1000, 50}, {5, 1000, 100}, {995, 1000, 0},  {999.9, 1000, 0},
                        {1000, 1000, std::nullopt},      {1500, 1000, std::nullopt},     {0, 0, std::nullopt},
                        {250, 1000, 75}, {15, 1000, 98}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(PuntosClic(c.d, c.r), c.puntos);
  }
}

TEST(EnsayoVisPeri, TiempoDeTrabajo) {
  EXPECT_EQ(LimiteTiempo(0, 500), std::nullopt);
  EXPECT_EQ(LimiteTiempo(5, 240), 300);
  EXPECT_EQ(LimiteTiempo(5, 420), 720);
  EXPECT_EQ(TextoTiempo(185.456), QStringLiteral("3:05"));
  EXPECT_EQ(TextoTiempo(59.99), QStringLiteral("0:59"));
  EXPECT_EQ(TextoTiempo(3600), QStringLiteral("60:00"));
}

TEST(EnsayoVisPeri, MedidasYTextos) {
  EXPECT_EQ(TwipsDeMm(30, 28800.0 / 1020), 847);
  EXPECT_EQ(TwipsDeMm(2.5, 1.0), 2);
  // The points box is kept above the bottom edge.
  EXPECT_EQ(LugarCajaPuntos({1000, 500}, 300, 16200), (PuntoTw{1300, 500}));
  EXPECT_EQ(LugarCajaPuntos({1000, 15800}, 300, 16200), (PuntoTw{1300, 16200 - kLadoCajaPuntosTw}));
  const Cuentas c{3, 2, 250, 185.456};
  EXPECT_EQ(ResumenResultados(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("P"),
                                                    QStringLiteral("Tiempo mm:ss")},
                              c),
            (QStringList{QStringLiteral("T"), QStringLiteral("A = 3  F = 2"), QStringLiteral("P = 250 Tiempo mm:ss = 3:05")}));
}

}  // namespace
}  // namespace zev::visperi
