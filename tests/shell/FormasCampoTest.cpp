// Which shape of the field lies under a point: the three kinds of outline,
// edges, the order of drawing and moved shapes.

#include "FormasCampo.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(FormasCampo, CadaFormaContieneSuInteriorYSuBorde) {
  const FormaCampo caja = FormaCampo::Rectangulo(1, {-300, -200, 600, 400}, {1000, 1000});
  const FormaCampo elipse = FormaCampo::Elipse(2, {-300, -200, 600, 400}, {1000, 1000});
  const FormaCampo triangulo = FormaCampo::Poligono(3, QPolygonF(QList<QPointF>{{0, 0}, {600, 0}, {0, 600}}), {1000, 1000});
  struct Caso {
    const FormaCampo& forma;
    QPointF punto;
    bool dentro;
  };
  const Caso casos[] = {
      {caja, {1000, 1000}, true},     {caja, {1300, 1200}, true},      {caja, {1301, 1000}, false},
      {caja, {1000, 799}, false},     {elipse, {1300, 1000}, true},    {elipse, {1000, 800}, true},
      {elipse, {1280, 1180}, false},  {elipse, {1150, 1100}, true},    {triangulo, {1100, 1100}, true},
      {triangulo, {1300, 1300}, true}, {triangulo, {1301, 1301}, false}, {triangulo, {999, 1100}, false},
      {triangulo, {1000, 1600}, true}, {caja, {qQNaN(), 1000}, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(c.forma.Contiene(c.punto), c.dentro) << c.forma.id << " at " << c.punto.x() << "," << c.punto.y();
}

TEST(FormasCampo, UnaFormaSinSuperficieNoContieneNada) {
  EXPECT_FALSE(FormaCampo::Elipse(1, {0, 0, 0, 400}).Contiene({0, 200}));
  EXPECT_FALSE(FormaCampo::Poligono(1, QPolygonF(QList<QPointF>{{0, 0}, {600, 0}})).Contiene({300, 0}));
  EXPECT_FALSE(FormaCampo::Poligono(1, {}).Contiene({0, 0}));
}

TEST(FormasCampo, GanaLaDeArribaSalvoLaQueSeDejaFuera) {
  FormasCampo formas;
  ASSERT_TRUE(formas.Pon(FormaCampo::Rectangulo(1, {0, 0, 1000, 1000})));
  ASSERT_TRUE(formas.Pon(FormaCampo::Elipse(2, {-200, -200, 400, 400}, {500, 500})));
  EXPECT_EQ(formas.FormaEn({500, 500}), 2);
  EXPECT_EQ(formas.FormaEn({500, 500}, 2), 1);
  EXPECT_EQ(formas.FormaEn({100, 100}), 1);
  EXPECT_EQ(formas.FormaEn({1500, 100}), 0);
  // Moved, the ellipse answers where it now stands and no longer where it was.
  ASSERT_TRUE(formas.Mueve(2, {1500, 100}));
  EXPECT_EQ(formas.FormaEn({1500, 100}), 2);
  EXPECT_EQ(formas.FormaEn({500, 500}), 1);
  // Put again under its id, it keeps its place in the order.
  ASSERT_TRUE(formas.Pon(FormaCampo::Rectangulo(1, {0, 0, 2000, 2000})));
  EXPECT_EQ(formas.FormaEn({1500, 100}), 2);
  formas.Quita(2);
  EXPECT_EQ(formas.FormaEn({1500, 100}), 1);
}

TEST(FormasCampo, SinIdValidoNoSePoneNiSeMueve) {
  FormasCampo formas;
  EXPECT_FALSE(formas.Pon(FormaCampo::Rectangulo(0, {0, 0, 10, 10})));
  EXPECT_FALSE(formas.Pon(FormaCampo::Rectangulo(-3, {0, 0, 10, 10})));
  EXPECT_TRUE(formas.formas().empty());
  EXPECT_FALSE(formas.Mueve(7, {1, 1}));
  EXPECT_EQ(formas.Forma(7), nullptr);
}

}  // namespace
}  // namespace zev
