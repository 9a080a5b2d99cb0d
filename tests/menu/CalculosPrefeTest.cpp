// The arithmetic of the preferences editor: the slider's scale and knob,
// the joint drag of the anaglyph colours, the unit switch, the metronome.

#include "CalculosPrefe.h"
#include "MuestraColores.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// One unit of value spans 5700 / 4990, about 1.14 twips, so a left edge off by half a twip still
// reads back as the same value. For 2500 the knob's centre falls near 3444 and its left edge, half
// a knob before it, near 3324.
TEST(Deslizador, ElCentroDelBotonCaeEnElValor) {
  // Track 600..6300 twips, knob 240 wide, screen limits 10..5000.
  const auto e = CalculaEscala(10, 5000, 600, 5700, 120);
  ASSERT_TRUE(e);
  for (double valor : {10.0, 57.0, 102.0, 2500.0, 5000.0}) {
    const double izquierda = e->IzquierdaMando(valor);
    EXPECT_NEAR(izquierda + 120, 600 + (valor - 10) * 5700 / 4990, 1) << valor;
    EXPECT_EQ(e->ValorEn(izquierda), valor) << valor;
  }
  // Positions far off either end of the track must come out as the limits once Limita has been
  // applied.
  EXPECT_EQ(e->Limita(e->ValorEn(-10000)), 10);
  EXPECT_EQ(e->Limita(e->ValorEn(90000)), 5000);
}

// Equal or reversed limits leave no positive span to divide by, so the result is empty; a lower
// limit of 0 is valid.
TEST(Deslizador, LimitesFueraDeOrdenNoDanEscala) {
  EXPECT_FALSE(CalculaEscala(100, 100, 600, 5700, 240));
  EXPECT_FALSE(CalculaEscala(300, 10, 600, 5700, 240));
  EXPECT_TRUE(CalculaEscala(0, 255, 600, 5700, 240));
}

struct CasoJunto {
  int junto;
  CajasColor antes;
  int valor;
  std::array<int16_t, 3> despues;  // the role's R, G, B
};

// Only the first three of the 36 boxes change, which gives group 0 unequal channels to drag.
CajasColor ConFondo(int16_t r, int16_t g, int16_t b) {
  CajasColor c = CajasColorPorDefecto();
  c[0] = r;
  c[1] = g;
  c[2] = b;
  return c;
}

class ArrastreJunto : public ::testing::TestWithParam<CasoJunto> {};

TEST_P(ArrastreJunto, MueveElGrupoYSeQuedaEnElRango) {
  const CasoJunto c = GetParam();
  CajasColor cajas = c.antes;
  ArrastraJunto(cajas, c.junto, c.valor);
  // Box numbers start at 4 while the array starts at 0, so group 0, whose first box is 4, begins
  // at index 0.
  const int primera = GrupoDeJunto(c.junto).primeraCaja - 4;
  EXPECT_EQ((std::array<int16_t, 3>{cajas[primera], cajas[primera + 1], cajas[primera + 2]}), c.despues);
  // Nothing outside the group moves.
  for (int k = 0; k < 36; ++k)
    if (k < primera || k > primera + 2) {
      EXPECT_EQ(cajas[k], c.antes[k]) << k;
    }
}

// The group moves by one common difference and each channel stops at 0 or 255 by itself: 86
// dragged to 100 adds 14, so 250 would reach 264 and stays at 255. Dragged to 0 it takes off 86,
// leaving 90 at 4 and 10 at 0.
INSTANTIATE_TEST_SUITE_P(
    Menu, ArrastreJunto,
    ::testing::Values(CasoJunto{0, CajasColorPorDefecto(), 100, {100, 100, 100}},
                      CasoJunto{0, ConFondo(86, 255, 250), 100, {100, 255, 255}},
                      CasoJunto{0, ConFondo(86, 10, 90), 0, {0, 0, 4}},
                      CasoJunto{1, CajasColorPorDefecto(), 100, {180, 100, 100}},
                      CasoJunto{2, CajasColorPorDefecto(), 150, {70, 150, 150}},
                      CasoJunto{3, CajasColorPorDefecto(), 40, {40, 40, 40}},
                      CasoJunto{4, CajasColorPorDefecto(), 255, {140, 255, 255}}));

TEST(Deslizador, PasoJuntoSoloMueveLoQueCabe) {
  CajasColor cajas = ConFondo(254, 255, 10);
  PasoJunto(cajas, 0, 1);
  EXPECT_EQ((std::array<int16_t, 3>{cajas[0], cajas[1], cajas[2]}), (std::array<int16_t, 3>{255, 255, 11}));
}

// Both conversions round to one decimal: 102 / 2.54 = 40.16 becomes 40.2, and 40.2 * 2.54 =
// 102.108 becomes 102.1.
TEST(Unidades, LaIdaYVueltaDerivaPorElRedondeo) {
  struct Caso {
    double cm, pulgadas, vuelta;
  };
  for (const Caso c : {Caso{102, 40.2, 102.1}, Caso{57, 22.4, 56.9}, Caso{34.5, 13.6, 34.5}, Caso{19.4, 7.6, 19.3}}) {
    EXPECT_DOUBLE_EQ(CentimetrosAPulgadas(c.cm), c.pulgadas) << c.cm;
    EXPECT_DOUBLE_EQ(PulgadasACentimetros(c.pulgadas), c.vuelta) << c.cm;
  }
}

// The interval is 60000 / rhythm in whole milliseconds, so 7 gives 8571; zero and negative rhythms
// give no interval.
TEST(Metronomo, IntervaloYRitmosRechazados) {
  EXPECT_EQ(IntervaloMetronomoMs(60), 1000);
  EXPECT_EQ(IntervaloMetronomoMs(240), 250);
  EXPECT_EQ(IntervaloMetronomoMs(7), 8571);
  EXPECT_FALSE(IntervaloMetronomoMs(0));
  EXPECT_FALSE(IntervaloMetronomoMs(-60));
}

TEST(Pantalla, SoloMedidasPositivas) {
  EXPECT_EQ(MedidaPantalla(QStringLiteral("34.5")), 34.5f);
  EXPECT_EQ(MedidaPantalla(QStringLiteral("34,5")), 34.5f);
  for (const char* malo : {"0", "-3", "", "abc", "12x"}) EXPECT_FALSE(MedidaPantalla(QString::fromLatin1(malo))) << malo;
}

// The count drops to a multiple of five: 700 / 40 = 17.5 gives 15, and 199 / 40, just under 5,
// gives 0.
TEST(Regla, CuadrosQueCaben) {
  EXPECT_EQ(CuadrosRegla(1000, 40), 20);
  EXPECT_EQ(CuadrosRegla(700, 40), 15);
  EXPECT_EQ(CuadrosRegla(199, 40), 0);
}

// The sum is a bitwise OR with the background included: 30 | 140 = 158, where plain addition would
// give 170.
TEST(Muestra, ElModoAditivoSumaLasLucesBitABit) {
  DatosMuestra d;
  d.fondo = QColor(30, 30, 30);
  d.primero = QColor(140, 26, 26);
  d.segundo = QColor(0, 80, 80);
  d.mezcla = Mezcla::Suma;
  const QSize tamano(400, 300);
  const auto pixel = [&](double x, double y, const QImage& im) { return QColor(im.pixel(int(x * 400), int(y * 300))); };
  const QImage suma = DibujaMuestra(tamano, d);
  // Disc 1 at 0.32 W, disc 2 at 0.47 W, radius 0.15 W, both at 0.7 H.
  EXPECT_EQ(pixel(0.22, 0.7, suma), QColor(158, 30, 30));
  EXPECT_EQ(pixel(0.57, 0.7, suma), QColor(30, 94, 94));
  // This point lies in both discs, which overlap from 0.32 to 0.47 of the width.
  EXPECT_EQ(pixel(0.395, 0.7, suma), QColor(158, 94, 94));
  d.mezcla = Mezcla::Copia;
  const QImage copia = DibujaMuestra(tamano, d);
  EXPECT_EQ(pixel(0.22, 0.7, copia), QColor(140, 26, 26));
  // In copy mode the second disc covers the first where they overlap.
  EXPECT_EQ(pixel(0.395, 0.7, copia), QColor(0, 80, 80));
  EXPECT_EQ(pixel(0.02, 0.02, copia), QColor(30, 30, 30));
}

}  // namespace
}  // namespace zev
