// Prism dioptres per twip and minutes of arc, and the key codes of the
// input box.

#include "CajaEntrada.h"
#include "CodigosTecla.h"
#include "Prismas.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

// A prism dioptre is one centimetre of shift at one metre, so the expected factor is cm / twips ×
// 100 / distance in centimetres: 40 / 20535 × 100 / 250 = 0.000779. The same screen at 40 cm gives
// 0.00487.
TEST(Prismas, DioptriasPorTwipSegunPantallaYDistancia) {
  struct Caso {
    double cm, twips, distancia, esperado;
  };
  for (const Caso& c : std::initializer_list<Caso>{{40, 20535, 250, 0.000779}, {40, 20535, 40, 0.00487},
                                                   {30, 11520, 100, 0.0026042}}) {
    const auto k = DioptriasPorTwip(c.cm, c.twips, c.distancia);
    ASSERT_TRUE(k);
    EXPECT_NEAR(*k, c.esperado, 5e-7) << c.cm << " " << c.distancia;
  }
  // A zero or negative screen width, zero twips or a zero distance gives no factor rather than a
  // meaningless one.
  for (const auto& [cm, twips, distancia] : {std::tuple{0.0, 20535.0, 250.0}, std::tuple{40.0, 0.0, 250.0},
                                             std::tuple{40.0, 20535.0, 0.0}, std::tuple{-40.0, 20535.0, 250.0}})
    EXPECT_FALSE(DioptriasPorTwip(cm, twips, distancia)) << cm << " " << twips << " " << distancia;
  // With true the size is in inches, 10 × 2.54 = 25.4; with false it is already in centimetres.
  EXPECT_DOUBLE_EQ(CentimetrosPantalla(10, true), 25.4);
  EXPECT_DOUBLE_EQ(CentimetrosPantalla(10, false), 10);
}

// The angle is the arctangent of p / 100, in sixtieths of a degree. At 100 dioptres that is 45
// degrees, or 2700 minutes, where a straight proportion would give about 3438. The sign is kept,
// and the way back returns the dioptres within 0.0001.
TEST(Prismas, MinutosDeArcoYVuelta) {
  EXPECT_NEAR(PasaAMinutos(0.75f), 25.78f, 0.005f);
  EXPECT_FLOAT_EQ(PasaAMinutos(0), 0);
  EXPECT_NEAR(PasaAMinutos(-1), -34.377f, 0.001f);
  EXPECT_NEAR(PasaAMinutos(100), 2700, 0.01f);
  for (float p : {0.06f, 0.75f, 5.0f, -12.5f}) EXPECT_NEAR(PasaADioptrias(PasaAMinutos(p)), p, 1e-4f) << p;
}

// These are the Windows virtual key codes. The keypad flag separates keys that Qt names alike: a 4
// is 52 on the main row and 96 + 4 = 100 on the keypad. Arrows keep their code either way, F keys
// count from 112, and a key with no code here, such as the slash, gives 0.
TEST(CodigosTecla, DeLaTeclaYDelTecladoNumerico) {
  struct Caso {
    int tecla;
    bool numerico;
    int codigo;
  };
  for (const Caso& c : std::initializer_list<Caso>{{Qt::Key_Left, false, 37},  {Qt::Key_Up, false, 38},
                                                   {Qt::Key_Right, true, 39},  {Qt::Key_Down, false, 40},
                                                   {Qt::Key_4, false, 52},     {Qt::Key_4, true, 100},
                                                   {Qt::Key_0, true, 96},      {Qt::Key_9, false, 57},
                                                   {Qt::Key_L, false, 76},     {Qt::Key_F1, false, 112},
                                                   {Qt::Key_F9, false, 120},   {Qt::Key_Return, false, 13},
                                                   {Qt::Key_Enter, true, 13},  {Qt::Key_Escape, false, 27},
                                                   {Qt::Key_Space, false, 32}, {Qt::Key_Exclam, false, 0},
                                                   // The keypad with Num Lock off, its operators and the main row's plus and minus.
                                                   {Qt::Key_Home, true, 36},   {Qt::Key_End, true, 35},
                                                   {Qt::Key_PageUp, true, 33}, {Qt::Key_PageDown, false, 34},
                                                   {Qt::Key_Clear, true, 12},  {Qt::Key_Insert, true, 45},
                                                   {Qt::Key_Plus, true, 107},  {Qt::Key_Minus, true, 109},
                                                   {Qt::Key_Plus, false, 187}, {Qt::Key_Equal, false, 187},
                                                   {Qt::Key_Minus, false, 189}, {Qt::Key_Slash, false, 0}})
    EXPECT_EQ(CodigoTecla(c.tecla, c.numerico), c.codigo) << c.tecla << " " << c.numerico;
}

// The box tells the code while the key is delivered, and 0 after it.
TEST(CodigosTecla, LaCajaLoDiceAlEntregarLaTecla) {
  CajaEntrada caja;
  std::vector<int> vistos;
  // The slot ignores the signal's own argument and asks the box, since the code can be read only
  // while the signal is being handled.
  QObject::connect(&caja, &CajaEntrada::KeyDown, [&](int) { vistos.push_back(caja.CodigoTecla()); });
  caja.show();
  QTest::keyClick(&caja, Qt::Key_4);
  QTest::keyClick(&caja, Qt::Key_4, Qt::KeypadModifier);
  QTest::keyClick(&caja, Qt::Key_F3);
  EXPECT_EQ(vistos, (std::vector<int>{52, 100, 114}));
  EXPECT_EQ(caja.CodigoTecla(), 0);
}

}  // namespace
}  // namespace zev
