// The geoboard's geometry by tables: the angle's quadrants, the point test
// on polygons of both orientations and a concave one, the area with its
// whole-number halving and the perimeter, and Pick's formula in either
// decimal notation.

#include "GeometriaGeoboard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zev::geoboard {
namespace {

constexpr double kPaso = 100;

std::vector<QPoint> Escala(std::vector<QPoint> v, int k = 100) {
  for (QPoint& p : v) p *= k;
  return v;
}

std::vector<QPoint> AlReves(std::vector<QPoint> v) { return {v.rbegin(), v.rend()}; }

const std::vector<QPoint> kCuadrado = Escala({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
// An L: a column 1 wide and 3 high, an arm 2 wide along its lower end (y
// grows downwards); the notch at the upper right.
const std::vector<QPoint> kEle = Escala({{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 3}, {0, 3}});

TEST(GeometriaGeoboard, ElAnguloPorCuadrantes) {
  const float pi = Pi();
  EXPECT_FLOAT_EQ(pi, 3.14159265f);
  const struct {
    float opuesto, adyacente, angulo;
  } casos[] = {{0, 0, pi / 2},      {0, -1, pi},          {0, 1, 0},           {1, 1, pi / 4},
               {-1, 1, -pi / 4},    {1, -1, 3 * pi / 4},  {-1, -1, -3 * pi / 4}, {1, 0.00009f, pi / 2},
               {-2, 0.00009f, -pi / 2}};
  for (const auto& c : casos) EXPECT_FLOAT_EQ(ATan2(c.opuesto, c.adyacente), c.angulo) << c.opuesto << "," << c.adyacente;
  // At b = (0, 0) from the ray towards (1, 0) to the ray towards (0, 1).
  EXPECT_FLOAT_EQ(CrossProductLength(1, 0, 0, 0, 0, 1), 1);
  EXPECT_FLOAT_EQ(DotProduct(1, 0, 0, 0, 0, 1), 0);
  EXPECT_FLOAT_EQ(GetAngle(1, 0, 0, 0, 0, 1), pi / 2);
  EXPECT_FLOAT_EQ(GetAngle(0, 1, 0, 0, 1, 0), -pi / 2);
}

TEST(GeometriaGeoboard, ElPuntoDentroOFuera) {
  const struct {
    const char* que;
    const std::vector<QPoint>* poligono;
    float x, y;
    bool dentro;
  } casos[] = {{"square centre", &kCuadrado, 50, 50, true},
               {"square, outside right", &kCuadrado, 150, 50, false},
               {"square, outside diagonal", &kCuadrado, -20, -30, false},
               {"L column", &kEle, 50, 250, true},
               {"L arm", &kEle, 250, 250, true},
               {"L notch", &kEle, 250, 100, false},
               {"L below", &kEle, 50, 350, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(PuntoInterior(c.x, c.y, *c.poligono), c.dentro) << c.que;
    EXPECT_EQ(PuntoInterior(c.x, c.y, AlReves(*c.poligono)), c.dentro) << c.que << ", reversed";
    // Inside, 2 pi in magnitude; outside, 0.
    EXPECT_NEAR(std::abs(SumaAngulos(c.x, c.y, *c.poligono)), c.dentro ? 2 * Pi() : 0, 1e-4) << c.que;
  }
  // On a side that side spans pi.
  EXPECT_FLOAT_EQ(std::abs(GetAngle(0, 0, 50, 0, 100, 0)), Pi());
}

TEST(GeometriaGeoboard, ElAreaYElPerimetro) {
  const struct {
    const char* que;
    std::vector<QPoint> poligono;
    double paso;
    float area;
    float perimetro;
  } casos[] = {
      {"2 x 3 rectangle", Escala({{0, 0}, {2, 0}, {2, 3}, {0, 3}}), kPaso, 6, 10},
      {"right triangle, legs 1 and 2", Escala({{0, 0}, {1, 0}, {0, 2}}), kPaso, 1, 3 + std::sqrt(5.0f)},
      {"L", kEle, kPaso, 5, 12},
      {"triangle of half a square", Escala({{0, 0}, {1, 0}, {0, 1}}), kPaso, 0.5f, 2 + std::sqrt(2.0f)},
      // Each term is halved as a whole number: on a step of one twip the
      // unit triangle's one odd term, -1, halves to 0.
      {"unit triangle on a step of 1", {{0, 0}, {1, 0}, {0, 1}}, 1, 0, 2 + std::sqrt(2.0f)},
      {"two vertices", Escala({{0, 0}, {3, 0}}), kPaso, 0, 6},
      {"none", {}, kPaso, 0, 0},
  };
  for (const auto& c : casos) {
    EXPECT_FLOAT_EQ(AreaPoligono(c.poligono, c.paso), c.area) << c.que;
    EXPECT_FLOAT_EQ(AreaPoligono(AlReves(c.poligono), c.paso), c.area) << c.que << ", reversed";
    EXPECT_FLOAT_EQ(Perimetro(c.poligono, c.paso), c.perimetro) << c.que;
  }
}

TEST(GeometriaGeoboard, LaFormulaDePick) {
  const SignosDecimales punto{u'.', u','}, coma{u',', u'.'};
  const struct {
    const char* interior;
    const char* borde;
    SignosDecimales signos;
    const char* texto;  // null: nothing computed
    bool vaciaInterior, vaciaBorde;
  } casos[] = {{"2", "10", punto, "A = 6", false, false},   {"0", "3", coma, "A = 0,5", false, false},
               {"0", "3", punto, "A = 0.5", false, false},  {"25", "16", punto, "A = 32", false, false},
               {"x", "3", punto, nullptr, true, false},     {"", "", punto, nullptr, true, true},
               {"4", "tres", coma, nullptr, false, true}};
  for (const auto& c : casos) {
    const ResultadoPick r = CalculaPick(QString::fromLatin1(c.interior), QString::fromLatin1(c.borde), c.signos);
    EXPECT_EQ(r.vaciaInterior, c.vaciaInterior) << c.interior << " " << c.borde;
    EXPECT_EQ(r.vaciaBorde, c.vaciaBorde) << c.interior << " " << c.borde;
    if (c.texto) {
      ASSERT_TRUE(r.texto) << c.interior << " " << c.borde;
      EXPECT_EQ(*r.texto, c.texto);
    } else {
      EXPECT_FALSE(r.texto) << c.interior << " " << c.borde;
    }
  }
}

}  // namespace
}  // namespace zev::geoboard
