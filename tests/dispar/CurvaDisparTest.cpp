// The forced-vergence curve's rules as tables: the prism step ladder, where
// a measurement goes among the points held, the sign of a point, the
// graph's scale and marks, the disparity without prism and the slope.

#include "CurvaDispar.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::dispar {
namespace {

TEST(CurvaDispar, EscaleraDePasos) {
  std::vector<double> subidas;
  double paso = 1;
  for (int k = 0; k < 5; ++k) subidas.push_back(paso = SubePaso(paso));
  EXPECT_EQ(subidas, (std::vector<double>{2, 3, 5, 10, 10}));
  std::vector<double> bajadas;
  for (int k = 0; k < 7; ++k) bajadas.push_back(paso = BajaPaso(paso));
  EXPECT_EQ(bajadas, (std::vector<double>{5, 3, 2, 1, 0.1, 0.1, 0.1}));
  EXPECT_EQ(SubePaso(0.1), 1);
  // Tenths stay tenths: ten steps of 0.1 and back land on 1 and on 0.
  double prisma = 0;
  for (int k = 0; k < 10; ++k) prisma = MuevePrisma(prisma, 0.1, 1);
  EXPECT_EQ(prisma, 1);
  for (int k = 0; k < 10; ++k) prisma = MuevePrisma(prisma, 0.1, -1);
  EXPECT_EQ(prisma, 0);
  EXPECT_EQ(MuevePrisma(-3, 5, 1), 2);
}

// Prisms 0, 4, -4, 4 make three points, the second 4 replacing the first;
// an axis with 30 points takes a prism it holds but no new one.
TEST(CurvaDispar, UnPuntoPorPrisma) {
  std::vector<PuntoCurva> puntos;
  const double disparidades[] = {0.1, 0.2, 0.3, 0.4};
  const double prismas[] = {0, 4, -4, 4};
  for (int k = 0; k < 4; ++k) {
    const auto hueco = HuecoDePrisma(puntos, prismas[k]);
    ASSERT_TRUE(hueco);
    if (*hueco == puntos.size()) puntos.push_back({prismas[k], disparidades[k]});
    else puntos[*hueco] = {prismas[k], disparidades[k]};
  }
  EXPECT_EQ(puntos, (std::vector<PuntoCurva>{{0, 0.1}, {4, 0.4}, {-4, 0.3}}));
  const std::vector<PuntoCurva> ordenados = OrdenaPuntos(puntos, false);
  EXPECT_EQ(ordenados, (std::vector<PuntoCurva>{{-4, 0.3}, {0, 0.1}, {4, 0.4}}));

  std::vector<PuntoCurva> llenos;
  for (int k = 0; k < kMaximoPuntosCurva; ++k) llenos.push_back({static_cast<double>(k), 0});
  EXPECT_EQ(HuecoDePrisma(llenos, 7), std::optional<size_t>(7));
  EXPECT_FALSE(HuecoDePrisma(llenos, -1));
}

TEST(CurvaDispar, SignoYValorDeUnPunto) {
  struct Caso {
    bool oscuro, igual;
    double factor;
  };
  for (const Caso& c : {Caso{true, false, 1}, Caso{false, false, -1}, Caso{true, true, -1}, Caso{false, true, 1}})
    EXPECT_EQ(FactorSignoCurva(c.oscuro, c.igual), c.factor) << c.oscuro << c.igual;
  // The mean to 2 decimals, halves to even, then signed.
  EXPECT_DOUBLE_EQ(DisparidadDePunto(0.25, 2, -1), -0.12);
  EXPECT_DOUBLE_EQ(DisparidadDePunto(1.1, 3, 1), 0.37);
  EXPECT_EQ(DisparidadDePunto(1, 0, 1), 0);
  EXPECT_EQ(PalabraDeSigno(-3, "B-int", "B-ext"), QStringLiteral("B-int"));
  EXPECT_EQ(PalabraDeSigno(3, "B-int", "B-ext"), QStringLiteral("B-ext"));
  EXPECT_TRUE(PalabraDeSigno(0, "B-int", "B-ext").isEmpty());
}

TEST(CurvaDispar, EscalaYMarcasDelEjeDeDisparidad) {
  struct Caso {
    std::vector<double> y;
    bool minutos;
    double mitad, paso;
    int decimales;
  };
  const Caso casos[] = {
      {{0.5, -0.6}, false, 0.6, 0.2, 1}, {{0.5, -0.7}, false, 1, 0.3, 1}, {{1.1}, false, 1.2, 1, 0},
      {{-1.05, 0.2}, false, 1.2, 1, 0},  {{12}, true, 20, 5, 0},          {{25}, true, 30, 10, 0},
      {{-31}, true, 35, 10, 0},          {{}, false, 0.6, 0.2, 1},
  };
  for (const Caso& c : casos) {
    std::vector<PuntoCurva> puntos;
    for (double y : c.y) puntos.push_back({0, y});
    const double t = MitadEjeDisparidad(puntos, c.minutos);
    EXPECT_DOUBLE_EQ(t, c.mitad) << c.y.size();
    const PasoMarcas m = PasoDeMarcas(t);
    EXPECT_DOUBLE_EQ(m.paso, c.paso) << t;
    EXPECT_EQ(m.decimales, c.decimales) << t;
  }
}

// In minutes each disparity is converted and kept to one decimal.
TEST(CurvaDispar, PuntosEnMinutos) {
  const std::vector<PuntoCurva> p = OrdenaPuntos({{2, 0.5}, {-2, -1}}, true);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].prisma, -2);
  EXPECT_DOUBLE_EQ(p[0].disparidad, -34.4);
  EXPECT_DOUBLE_EQ(p[1].disparidad, 17.2);
}

TEST(CurvaDispar, DisparidadSinPrismaYPendiente) {
  struct Caso {
    std::vector<PuntoCurva> puntos;
    std::optional<double> disparidad, pendiente;
  };
  const Caso casos[] = {
      // Left slope 0.075, right slope 0.125.
      {{{-4, 0.4}, {0, 0.1}, {4, -0.4}}, 0.1, 0.1},
      {{{0, 0.3}}, 0.3, 0},
      // At an end the slope is that of the end pair, on both sides.
      {{{0, 0.2}, {2, 0.6}}, 0.2, 0.2},
      {{{-5, 1}, {0, 0}}, 0, 0.2},
      // No point at prism 0: neither is known.
      {{{-4, 0.4}, {4, -0.4}}, std::nullopt, std::nullopt},
  };
  for (const Caso& c : casos) {
    const SinPrisma s = CalculaSinPrisma(c.puntos);
    EXPECT_EQ(s.disparidad, c.disparidad) << c.puntos.size();
    ASSERT_EQ(s.pendiente.has_value(), c.pendiente.has_value());
    if (c.pendiente) {
      EXPECT_NEAR(*s.pendiente, *c.pendiente, 1e-12);
    }
  }
}

// The graph: marks of the disparity axis every 0.3 up to 0.9 either way
// with the magnitude as label, the prism marks at ±10 and ±20, the blue
// words, and the points joined in prism order.
TEST(CurvaDispar, ElGraficoDeLaCurva) {
  QImage imagen(600, 600, QImage::Format_RGB32);
  const MedidaTexto medida(&imagen, 1.0 / 15);
  const std::vector<PuntoCurva> puntos = {{-4, 0.5}, {0, 0.1}, {4, -0.7}};
  const GraficoXY g = ComponeGraficoCurva(medida, QSize(9000, 9000), puntos, 1, {"B-int", "B-ext", "exo", "endo", "D prism"});
  std::vector<std::pair<double, QString>> marcasY, marcasX;
  std::vector<QString> azules;
  const SerieXY* serie = nullptr;
  for (const ElementoXY& e : g.elementos) {
    if (const auto* m = std::get_if<MarcasXY>(&e)) {
      for (const MarcaXY& k : m->marcas) (m->eje == MarcasXY::Eje::Y ? marcasY : marcasX).push_back({k.valor, k.texto});
    } else if (const auto* t = std::get_if<TextoXY>(&e)) {
      if (t->color == QColor(0, 0, 255)) azules.push_back(t->texto);
    } else if (const auto* s = std::get_if<SerieXY>(&e)) {
      serie = s;
    }
  }
  const std::vector<std::pair<double, QString>> y = {{0, "0"},    {0.3, "0.3"}, {-0.3, "0.3"}, {0.6, "0.6"},
                                                     {-0.6, "0.6"}, {0.9, "0.9"}, {-0.9, "0.9"}};
  EXPECT_EQ(marcasY, y);
  const std::vector<std::pair<double, QString>> x = {{-20, "20"}, {-10, "10"}, {10, "10"}, {20, "20"}};
  EXPECT_EQ(marcasX, x);
  EXPECT_EQ(azules, (std::vector<QString>{"B-ext", "B-int", "endo", "exo", "D prism"}));
  ASSERT_TRUE(serie);
  EXPECT_EQ(serie->puntos, (std::vector<QPointF>{{-4, 0.5}, {0, 0.1}, {4, -0.7}}));
  // The box runs from -22 to 22 across and from T + 2 dy down to -T - 2 dy.
  EXPECT_DOUBLE_EQ(g.x.Tw(-22), 0);
  EXPECT_DOUBLE_EQ(g.x.Tw(22), 9000);
  EXPECT_NEAR(g.y.Tw(1.2), 0, 1e-9);
  EXPECT_NEAR(g.y.Tw(-1.2), 9000, 1e-9);
}

}  // namespace
}  // namespace zev::dispar
