// The self-test notice: its texts, what it shows before each eye and after
// the third, and the clicks that go on or skip the eye.

#include "AvisoAutoTestAV.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

// Texts for the notice, with group words set just where the tests look at them: 0 is the "cover"
// phrase, 1 to 3 the names of the eyes and 17 the example caption. Group 0 ends in a blank because
// an eye's name is joined straight onto it.
LineasAviso Lineas() {
  LineasAviso l{"Agudeza", "Distancia:", "Pantalla", "Ojo a medir", "Pulse...", {}};
  l.grupos[0] = "Tape el ojo ";
  l.grupos[1] = "derecho";
  l.grupos[2] = "izquierdo";
  l.grupos[3] = "ambos ojos";
  l.grupos[17] = "Ejemplo:";
  return l;
}

TEST(AvisoAutoTestAV, Textos) {
  // The data are distance, screen width and height, eye index and the three results. A number
  // brings its own leading blank and no zero before the point, so 0.8 after "derecho = " reads "=
  // .8", with two blanks.
  const DatosAviso d{500, 52.5, 30, 0, {0.8, 0.63, 1}};
  const auto t = TextosAviso(Lineas(), d);
  EXPECT_EQ(t[0], "Agudeza. Distancia:  500 cm.  Pantalla:  52.5 X  30 cm");
  EXPECT_EQ(t[1], "Ojo a medir: derecho");
  EXPECT_EQ(t[2], "Tape el ojo izquierdo");
  EXPECT_EQ(t[7], "derecho =  .8");
  EXPECT_EQ(t[8], "izquierdo =  .63");
  EXPECT_EQ(t[9], "ambos ojos =  1");
  EXPECT_EQ(t[10], "Ejemplo:");
  DatosAviso oi = d;
  // Eye 1 is the left one, so the line to cover names the right; eye 2 means both and leaves that
  // line empty.
  oi.ojo = 1;
  EXPECT_EQ(TextosAviso(Lineas(), oi)[2], "Tape el ojo derecho");
  oi.ojo = 2;
  EXPECT_EQ(TextosAviso(Lineas(), oi)[1], "Ojo a medir: ambos ojos");
  EXPECT_TRUE(TextosAviso(Lineas(), oi)[2].isEmpty());
}

// Screen sizes and acuities are single-precision values: the notice the
// patient reads shows them as they were typed, without float noise.
TEST(AvisoAutoTestAV, NumerosSimplesSinRuido) {
  // 0.23f widened to double is about 0.230000004, so a plain double conversion could show the
  // extra digits.
  const DatosAviso d{400.0f, 34.5f, 19.4f, 0, {0.23f, 0.63f, 1.2f}};
  const auto t = TextosAviso(Lineas(), d);
  EXPECT_EQ(t[0], "Agudeza. Distancia:  400 cm.  Pantalla:  34.5 X  19.4 cm");
  EXPECT_EQ(t[7], "derecho =  .23");
  EXPECT_EQ(t[9], "ambos ojos =  1.2");
}

// With both eyes under test nothing is to be covered.
TEST(AvisoAutoTestAV, AmbosOjosSinTapa) {
  QWidget ventana;
  ventana.resize(1280, 720);
  // A child of a hidden window is never visible in Qt, so without this the checks below would pass
  // whatever the notice did.
  ventana.show();
  AvisoAutoTestAV aviso(&ventana);
  const DatosAviso d{500, 52, 30, 2, {0.8, 0.63, 1}};
  aviso.Muestra(TextosAviso(Lineas(), d), 2, false);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(aviso.Tape(i)->isVisible()) << i;
}

TEST(AvisoAutoTestAV, OjoYResultadosEnPantalla) {
  QWidget ventana;
  ventana.resize(1280, 720);
  ventana.show();
  AvisoAutoTestAV aviso(&ventana);
  const DatosAviso d{500, 52, 30, 1, {0.8, 0.63, 1}};
  aviso.Muestra(TextosAviso(Lineas(), d), 1, false);
  EXPECT_TRUE(aviso.isVisible());
  EXPECT_EQ(aviso.geometry(), QRect(0, 0, 1280, 720));
  // The card takes 70% of the window and is centred: 1280 gives 896 wide at x 192, 720 gives 504
  // high at y 108.
  EXPECT_EQ(aviso.Aviso()->geometry(), QRect(192, 108, 896, 504));
  // The cover's index is that of the eye under test, not of the eye covered.
  EXPECT_TRUE(aviso.Tape(1)->isVisible());
  EXPECT_FALSE(aviso.Tape(0)->isVisible());
  // QRect::right() is x + width - 1, so 1279 is flush with a window 1280 wide.
  EXPECT_EQ(aviso.Tape(1)->geometry().right(), 1279);
  EXPECT_TRUE(aviso.LblAviso(2)->isVisible());
  EXPECT_TRUE(aviso.CmdSalta()->isVisible());
  EXPECT_FALSE(aviso.LblAviso(7)->isVisible());
  EXPECT_EQ(aviso.LblAviso(1)->y(), 3 * 504 / 20);
  const QLabel* centrada = aviso.LblAviso(0);
  // 448 is half the card's 896; whole-pixel positions can be off by half a pixel, hence the
  // tolerance.
  EXPECT_NEAR(centrada->x() + centrada->width() / 2.0, 448, 1);
  EXPECT_GT(aviso.Flecha()->y(), aviso.LblAviso(11)->geometry().bottom());

  // Index 3, one past the last eye, with the flag set asks for the results page; the same widget
  // is reused, so what the eye page showed has to be hidden again.
  aviso.Muestra(TextosAviso(Lineas(), d), 3, true);
  for (int i : {7, 8, 9}) EXPECT_TRUE(aviso.LblAviso(i)->isVisible()) << i;
  for (int i : {2, 3, 4, 5, 6, 10, 11}) EXPECT_FALSE(aviso.LblAviso(i)->isVisible()) << i;
  EXPECT_FALSE(aviso.CmdSalta()->isVisible());
  EXPECT_FALSE(aviso.Flecha()->isVisible());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(aviso.Tape(i)->isVisible());
  // The height is set against the window, 252 of 720, while the label's own y is relative to its
  // parent, so it is mapped first.
  EXPECT_EQ(aviso.LblAviso(8)->mapTo(&ventana, QPoint(0, 0)).y(), 720 * 35 / 100);
}

TEST(AvisoAutoTestAV, ClicSigueYBotonSalta) {
  QWidget ventana;
  ventana.resize(1280, 720);
  ventana.show();
  AvisoAutoTestAV aviso(&ventana);
  aviso.Muestra(TextosAviso(Lineas(), {}), 0, false);
  QSignalSpy pulsado(&aviso, &AvisoAutoTestAV::Pulsado);
  QSignalSpy salta(&aviso, &AvisoAutoTestAV::Salta);
  // Clicks on the bare background, a label, the cover and the card each count once; a child click
  // that also reached its parent's handler would push the total past 4.
  QTest::mouseClick(&aviso, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(aviso.LblAviso(0), Qt::LeftButton);
  QTest::mouseClick(aviso.Tape(0), Qt::LeftButton);
  QTest::mouseClick(aviso.Aviso(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(pulsado.count(), 4);
  QTest::mouseClick(aviso.CmdSalta(), Qt::LeftButton);
  EXPECT_EQ(salta.count(), 1);
  // Skipping an eye must not also count as going on, so the first signal stays at 4.
  EXPECT_EQ(pulsado.count(), 4);
}

}  // namespace
}  // namespace zev::av
