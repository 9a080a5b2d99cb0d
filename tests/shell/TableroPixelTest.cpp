// The pixel-exact board: what is drawn is read back exactly (colours one
// unit apart, both ends of a line, a fill held by a one-pixel diagonal),
// in twips or a user scale, and the pointer's presses, moves and releases
// arrive in the same units with their buttons and keys.

#include "TableroPixel.h"

#include "Twips.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace zev {
namespace {

class Tablero : public ::testing::Test {
 protected:
  Tablero() {
    t.resize(80, 60);
    t.Borra(kFondo);
  }
  // Twips at the top left of pixel (x, y).
  double Tw(int px) const { return ATwips(px); }
  int Cuenta(const QColor& c) const {
    int n = 0;
    const QImage& im = const_cast<TableroPixel&>(t).Imagen();
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) == c.rgb();
    return n;
  }
  const QColor kFondo{10, 10, 10};
  TableroPixel t;
};

TEST_F(Tablero, UnPixelDeImagenPorPixelDePantalla) {
  EXPECT_EQ(t.Imagen().size(), QSize(80, 60));
  EXPECT_EQ(t.Imagen().devicePixelRatio(), 1.0);
  EXPECT_DOUBLE_EQ(t.Ancho(), ATwips(80));
  // A point exactly on a pixel's edge belongs to the pixel it starts.
  EXPECT_EQ(t.Pixel(Tw(7), Tw(3)), QPoint(7, 3));
  EXPECT_EQ(t.Pixel(Tw(7) - 1, Tw(3) + 14.9), QPoint(6, 3));
}

// Colours one unit apart in each channel stay distinct once drawn by each
// primitive and read back.
TEST_F(Tablero, LosColoresAUnaUnidadSeLeenIgual) {
  const std::vector<QColor> colores = {{100, 100, 100}, {101, 100, 100}, {100, 101, 100},
                                       {100, 100, 101}, {255, 255, 254}, {0, 0, 1}};
  for (size_t k = 0; k < colores.size(); ++k) {
    const int y = static_cast<int>(k) * 8 + 2;
    t.PonColor(Tw(1), Tw(y), colores[k]);
    t.Linea(Tw(4), Tw(y), Tw(20), Tw(y + 3), colores[k]);
    t.Caja(Tw(30), Tw(y), Tw(34), Tw(y + 2), colores[k]);
    t.Circulo(Tw(50), Tw(y + 3), Tw(2), colores[k], true);
    EXPECT_EQ(t.ColorEn(Tw(1), Tw(y)), colores[k]) << k;
    EXPECT_EQ(t.ColorEn(Tw(20), Tw(y + 3)), colores[k]) << k;
    EXPECT_EQ(t.ColorEn(Tw(34), Tw(y + 2)), colores[k]) << k;
    EXPECT_EQ(t.ColorEn(Tw(50), Tw(y + 3)), colores[k]) << k;
  }
  EXPECT_FALSE(t.ColorEn(-1, 0).isValid());
  EXPECT_FALSE(t.ColorEn(Tw(80), 0).isValid());
}

// A line holds both its end pixels, the same pixels whichever way it is
// drawn; a wider line covers that many pixels across.
TEST_F(Tablero, LasLineasIncluyenSusExtremos) {
  const QColor a(200, 0, 0), b(0, 200, 0);
  const struct { int x1, y1, x2, y2, pixeles; } casos[] = {
      {5, 5, 25, 5, 21}, {5, 5, 5, 25, 21}, {5, 5, 25, 25, 21}, {5, 5, 25, 12, 21}, {3, 40, 3, 40, 1}};
  for (const auto& c : casos) {
    t.Borra(kFondo);
    t.Linea(Tw(c.x1), Tw(c.y1), Tw(c.x2), Tw(c.y2), a);
    EXPECT_EQ(Cuenta(a), c.pixeles);
    EXPECT_EQ(t.ColorEn(Tw(c.x1), Tw(c.y1)), a);
    EXPECT_EQ(t.ColorEn(Tw(c.x2), Tw(c.y2)), a);
    t.Linea(Tw(c.x2), Tw(c.y2), Tw(c.x1), Tw(c.y1), b);
    EXPECT_EQ(Cuenta(a), 0) << "drawn back the other way, the line covers the same pixels";
  }
  t.Borra(kFondo);
  t.Linea(Tw(10), Tw(20), Tw(30), Tw(20), a, 3);
  for (const int y : {19, 20, 21}) EXPECT_EQ(t.ColorEn(Tw(20), Tw(y)), a) << y;
  for (const int y : {18, 22}) EXPECT_EQ(t.ColorEn(Tw(20), Tw(y)), kFondo) << y;
}

// The fill in its two modes: bounded by a colour, held by a diagonal line
// one pixel wide; or the connected area of the seed's colour; and from the
// picture's middle.
TEST_F(Tablero, ElRellenoSeDetieneEnElBorde) {
  const QColor borde(0, 0, 255), relleno(0, 0, 254), otro(0, 254, 0);
  // A diamond drawn with one-pixel diagonals.
  t.Poligono({{Tw(40), Tw(10)}, {Tw(60), Tw(30)}, {Tw(40), Tw(50)}, {Tw(20), Tw(30)}}, borde);
  t.PonColor(Tw(40), Tw(30), otro);
  ASSERT_TRUE(t.Rellena(Tw(40), Tw(20), relleno, borde));
  EXPECT_EQ(t.ColorEn(Tw(40), Tw(30)), relleno) << "border mode fills over other colours";
  EXPECT_EQ(t.ColorEn(Tw(5), Tw(5)), kFondo);
  EXPECT_EQ(t.ColorEn(Tw(60), Tw(30)), borde);
  EXPECT_EQ(t.ColorEn(Tw(59), Tw(30)), relleno);
  EXPECT_FALSE(t.Rellena(Tw(40), Tw(10), relleno, borde)) << "a seed on the border fills nothing";
  const int dentro = Cuenta(relleno);
  // Surface mode: the background around the diamond, from the middle-relative seed.
  ASSERT_TRUE(t.Rellena(-Tw(38), -Tw(28), otro, std::nullopt, true));
  EXPECT_EQ(t.ColorEn(Tw(2), Tw(2)), otro);
  EXPECT_EQ(Cuenta(relleno), dentro);
  EXPECT_EQ(Cuenta(kFondo), 0);
}

TEST_F(Tablero, UnaEscalaPropiaMandaEnDibujoYLectura) {
  // 0..8 across the 80 pixels, 0..6 down the 60: ten pixels a unit.
  t.FijaEscala(0, 0, 8, 6);
  const QColor c(1, 2, 3);
  t.Caja(1, 1, 1.99, 1.99, c);
  EXPECT_EQ(Cuenta(c), 100);
  EXPECT_EQ(t.Pixel(2.5, 0.75), QPoint(25, 7));
  EXPECT_EQ(t.ColorEn(1.05, 1.95), c);
  // A scale with its origin elsewhere: the board's left edge is x = -4.
  t.FijaEscala(-4, 10, 8, -6);
  EXPECT_EQ(t.Pixel(-4, 10), QPoint(0, 0));
  EXPECT_EQ(t.Pixel(0, 7), QPoint(40, 30));
  t.FijaEscala(0, 0, 0, 5);
  EXPECT_EQ(t.Pixel(0, 7), QPoint(40, 30)) << "a scale of zero width is ignored";
  t.EscalaTwips();
  EXPECT_EQ(t.Pixel(Tw(9), Tw(9)), QPoint(9, 9));
}

TEST_F(Tablero, CirculosYArcosSonSimetricos) {
  const QColor c(7, 7, 7);
  t.Circulo(Tw(40), Tw(30), Tw(10), c, false);
  for (const QPoint d : {QPoint(10, 0), QPoint(-10, 0), QPoint(0, 10), QPoint(0, -10)})
    EXPECT_EQ(t.ColorEn(Tw(40 + d.x()), Tw(30 + d.y())), c);
  EXPECT_EQ(t.ColorEn(Tw(40), Tw(30)), kFondo);
  t.Borra(kFondo);
  t.Circulo(Tw(40), Tw(30), Tw(10), c, true);
  EXPECT_EQ(t.ColorEn(Tw(40), Tw(30)), c);
  const int lleno = Cuenta(c);
  EXPECT_NEAR(lleno, 3.14159 * 100, 40);
  t.Borra(kFondo);
  // The upper half: from the east counter-clockwise to the west.
  t.Arco(Tw(40), Tw(30), Tw(10), 0, 180, c);
  EXPECT_EQ(t.ColorEn(Tw(40), Tw(20)), c);
  EXPECT_EQ(t.ColorEn(Tw(40), Tw(40)), kFondo);
}

// Text is drawn in the text colour alone: no smoothed edge colours appear.
TEST_F(Tablero, ElTextoNoSuaviza) {
  const QColor c(250, 250, 250);
  QFont letra;
  letra.setPixelSize(24);
  t.Texto(Tw(2), Tw(2), QStringLiteral("Aé8"), c, letra);
  std::set<QRgb> colores;
  const QImage& im = t.Imagen();
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) colores.insert(im.pixel(x, y));
  EXPECT_EQ(colores, (std::set<QRgb>{kFondo.rgb(), c.rgb()}));
}

TEST_F(Tablero, ElPunteroLlegaConBotonTeclasYUnidades) {
  t.FijaEscala(0, 0, 8, 6);
  QSignalSpy pulsa(&t, &TableroPixel::Pulsa), mueve(&t, &TableroPixel::Mueve), suelta(&t, &TableroPixel::Suelta);
  QTest::mousePress(&t, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(25, 12));
  QMouseEvent movimiento(QEvent::MouseMove, QPointF(30, 20), QPointF(30, 20), Qt::NoButton, Qt::RightButton,
                         Qt::AltModifier);
  QCoreApplication::sendEvent(&t, &movimiento);
  QTest::mouseRelease(&t, Qt::RightButton, Qt::NoModifier, QPoint(31, 21));
  ASSERT_EQ(pulsa.size(), 1);
  EXPECT_EQ(pulsa[0][0].toInt(), 2);
  EXPECT_EQ(pulsa[0][1].toInt(), TableroPixel::Mayusculas + TableroPixel::Control);
  EXPECT_DOUBLE_EQ(pulsa[0][2].toDouble(), 2.5);
  EXPECT_DOUBLE_EQ(pulsa[0][3].toDouble(), 1.2);
  ASSERT_GE(mueve.size(), 1);
  EXPECT_EQ(mueve.last()[0].toInt(), 2);
  EXPECT_EQ(mueve.last()[1].toInt(), TableroPixel::Alt);
  EXPECT_DOUBLE_EQ(mueve.last()[2].toDouble(), 3.0);
  ASSERT_EQ(suelta.size(), 1);
  EXPECT_EQ(suelta[0][0].toInt(), 2);
  EXPECT_DOUBLE_EQ(suelta[0][2].toDouble(), 3.1);
}

}  // namespace
}  // namespace zev
