// The acuity progress chart: the shell's chart in the acuity configuration,
// its list lines and the eye lines it paints.

#include "ProgresoAV.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

const std::array<QString, 3> kOjos = {"O.D.", "O.I.", "A.O."};

std::vector<SesionProgreso> Sesiones() {
  return {{"a", {0.5, 0.4, 0.6}, true}, {"b", {0.8, 0, 1.3}, true}, {"c", {0.05, 0.2, 0.3}, false},
          {"d", {1.0, 0.9, 1.1}, true}};
}

TEST(ProgresoAV, RangoYCasillasDeOjos) {
  const ConfigProgreso c = ConfigProgresoAV(kOjos);
  // The O.I. of "b" was not measured: 0; unticked eyes count too.
  EXPECT_EQ(CalculaRango(c, Sesiones(), {true, false, false}), (RangoProgreso{0, 1.3}));
  EXPECT_EQ(CalculaRango(c, {{"x", {0.5, 0.6, 0.7}, true}, {"y", {0.05, 0.6, 0.7}, false}}, {true, true, true}),
            (RangoProgreso{0.1, 1.2}));
  EXPECT_EQ(EligeSeries(c, {false, false, false}, 0), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(EligeSeries(c, {false, false, false}, 1), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(EligeSeries(c, {true, false, true}, 1), (std::vector<bool>{true, false, true}));
}

TEST(ProgresoAV, LineaDeLaLista) {
  const ConfigProgreso c = ConfigProgresoAV(kOjos);
  // All three eyes with two decimals: O.D. 0.46 is not rounded to 0.5.
  SesionProgreso s{" 2026-03-01 - 09h05m", {0.46, 0.63, 1.2}, true};
  EXPECT_EQ(LineaListaProgreso(c, s, u','), QString(QChar(0x2022)) + "  2026-03-01 - 09h05m    0,46    0,63    1,20");
  s.elegida = false;
  EXPECT_EQ(LineaListaProgreso(c, s, u'.').size(), 46);
  EXPECT_TRUE(LineaListaProgreso(c, s, u'.').startsWith("   2026"));
}

TEST(ProgresoAV, PizarraPintaSoloLosOjosMarcados) {
  const ConfigProgreso c = ConfigProgresoAV(kOjos);
  const std::vector<SesionProgreso> sesiones = Sesiones();
  PizarraProgreso pizarra(nullptr);
  pizarra.resize(300, 130);
  const std::vector<bool> marcadas = {false, false, true};
  pizarra.Muestra(&c, &sesiones, marcadas, CalculaRango(c, sesiones, marcadas));
  const QImage img = pizarra.grab().toImage();
  EXPECT_EQ(QColor(img.pixel(5, 5)), kFondoProgreso);
  int verdes = 0, rojos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      verdes += QColor(img.pixel(x, y)) == kColoresProgreso[0];
      rojos += QColor(img.pixel(x, y)) == kColoresProgreso[2];
    }
  EXPECT_GT(rojos, 300);  // the A.O. line across the width
  EXPECT_EQ(verdes, 0);   // O.D. unticked
}

}  // namespace
}  // namespace zev::av
