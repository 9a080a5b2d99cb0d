// The central tachistoscope's corner colours on screen: the colour panel's
// fifth row gives the one corner colour of modes 0 and 2 (a normal pick
// the first, a syntonic pick the second), the corner panel of the anaglyph
// mode gives each corner its own, and what is set reaches the run, the
// preferences and the results file.

#include "CorridaZorIR.h"

#include "ColorPeriZorIR.h"
#include "ResultadosZorIR.h"

#include "ModosColor.h"
#include "PanelColores.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace zorir;
using prueba::kDefecto;
using prueba::RunZorIR;

class ColoresZorIR : public RunZorIR {
 protected:
  ModosColor& modos() { return *form().modosColor(); }
  PanelColores& paletas() { return *form().panelColores(); }
  // A press on band k of the colour panel, left of its swatch.
  void PulsaBanda(int k) {
    QTest::mousePress(modos().FrmColor(), Qt::LeftButton, {}, QPoint(APixeles(100), APixeles(620 * k + 310)));
  }
  void Pulsa(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  int Esquina(int entrada) { return *EnteroDe(form().prefeZorIR().p[kColoresPeriferia + entrada]); }
  static int Rgb(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
  void CambiaModo() { Pulsa(modos().FrmColor()->findChild<QWidget*>(QStringLiteral("LblColor"))); }
};

// Mode 0: five rows, the fifth the corner colour; without a pick a press
// only opens the palette, with a normal pick it sets the corners of mode 0.
// Mode 2: a syntonic pick on the swatch sets the corners of mode 2 alone.
TEST_F(ColoresZorIR, LaQuintaFilaDaElColorDeLasEsquinasDeSuModo) {
  Arranca(kDefecto);
  ASSERT_EQ(modos().modo(), 0);
  EXPECT_NEAR(ATwips(modos().FrmColor()->height()), 3100, 15);
  const auto antes = form().prefeZorIR().p;
  PulsaBanda(4);
  EXPECT_TRUE(paletas().FrmNormal()->isVisible());
  EXPECT_EQ(form().prefeZorIR().p, antes);
  paletas().ColNor_Click(3);
  const QColor elegido = *paletas().ColorElegido();
  PulsaBanda(4);
  EXPECT_EQ(Esquina(4), Rgb(elegido));
  EXPECT_EQ(Esquina(5), *EnteroDe(antes[kColoresPeriferia + 5]));
  EXPECT_FALSE(paletas().ColorElegido());
  // The run's corners take it.
  EXPECT_EQ(form().ColorEsquina(5), elegido);
  EXPECT_EQ(form().ColorEsquina(8), elegido);

  CambiaModo();
  CambiaModo();
  ASSERT_EQ(modos().modo(), 2);
  EXPECT_TRUE(paletas().FrmSyntonic()->isVisible());
  paletas().ColSyn_Click(2);
  const QColor syntonic = *paletas().ColorElegido();
  Pulsa(modos().FrmColor()->findChild<QWidget*>(QStringLiteral("ColFig4")));
  EXPECT_EQ(Esquina(5), Rgb(syntonic));
  EXPECT_EQ(Esquina(4), Rgb(elegido));
  EXPECT_EQ(form().ColorEsquina(6), syntonic);
  ASSERT_TRUE(form().GrabaPreferencias());
  const auto leidas = LeePrefeZorIR(inst.Lee(QStringLiteral("Pref/PrefeCentral")));
  ASSERT_TRUE(leidas);
  EXPECT_EQ(*EnteroDe(leidas->p[kColoresPeriferia + 4]), Rgb(elegido));
  EXPECT_EQ(*EnteroDe(leidas->p[kColoresPeriferia + 5]), Rgb(syntonic));
}

// Mode 1: the colour panel is cut to four rows (a press where the fifth
// was changes nothing) and the corner panel shows beside it, in the
// background colour with the four corners painted; a normal pick and a
// press on the bottom-right swatch change that corner alone, which the
// results file keeps. The results view hides the corner panel.
TEST_F(ColoresZorIR, EnAnaglifoCadaEsquinaTomaSuColorEnSuPanel) {
  Arranca(kDefecto);
  ColorPeriZorIR* peri = form().ColorPeri();
  EXPECT_FALSE(peri->isVisible());
  CambiaModo();
  ASSERT_EQ(modos().modo(), 1);
  EXPECT_NEAR(ATwips(modos().FrmColor()->height()), 2500, 15);
  ASSERT_TRUE(peri->isVisible());
  const QImage imagen = peri->grab().toImage();
  EXPECT_EQ(imagen.pixelColor(2, peri->height() / 2), modos().ColorRol(0));
  const QRect abajoDerecha = peri->CPerif(2)->geometry();
  EXPECT_EQ(imagen.pixelColor(abajoDerecha.center()), QColor(70, 140, 140));

  paletas().OcultaPaletas();
  const auto antes = form().prefeZorIR().p;
  Pulsa(peri->Periferia());
  QTest::mousePress(peri, Qt::LeftButton, {}, QPoint(peri->width() / 2, peri->height() / 2));
  EXPECT_TRUE(paletas().FrmNormal()->isVisible());
  paletas().ColNor_Click(5);
  const QColor elegido = *paletas().ColorElegido();
  PulsaBanda(4);
  EXPECT_EQ(form().prefeZorIR().p, antes);
  ASSERT_TRUE(paletas().ColorElegido());
  Pulsa(peri->CPerif(2));
  EXPECT_FALSE(paletas().ColorElegido());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Esquina(k), k == 2 ? Rgb(elegido) : *EnteroDe(antes[kColoresPeriferia + k])) << k;
  EXPECT_EQ(peri->grab().toImage().pixelColor(abajoDerecha.center()), elegido);
  EXPECT_EQ(form().ColorEsquina(7), elegido);
  // Without a pick a swatch changes nothing.
  Pulsa(peri->CPerif(0));
  EXPECT_EQ(Esquina(0), *EnteroDe(antes[kColoresPeriferia]));
  // The results file keeps the corner colours.
  const auto corrida = form().formatoResultados().Corrida();
  const auto leido = LeeResultadosZorIR(form().formatoResultados().Bytes(*corrida));
  ASSERT_TRUE(leido);
  EXPECT_EQ(*EnteroDe(leido->p[kColoresPeriferia + 2]), Rgb(elegido));

  form().Previsualiza_Click();
  EXPECT_FALSE(peri->isVisible());
  form().Previsualiza_Click();
  EXPECT_TRUE(peri->isVisible());
  CambiaModo();
  EXPECT_FALSE(peri->isVisible());
}

// The corner panel's caption stands clear of the panel's edges and of its
// four swatches in both languages, at the design's side and at the
// smallest a screen gives it: it reads as a caption, not a fill.
TEST_F(ColoresZorIR, ElRotuloDeLasEsquinasCabeEntreSusMuestras) {
  Arranca(kDefecto);
  CambiaModo();
  ColorPeriZorIR* peri = form().ColorPeri();
  ASSERT_TRUE(peri->isVisible());
  const auto tintaDe = [peri](const QString& texto) {
    QLabel* rotulo = peri->Periferia();
    const QRect caja = rotulo->fontMetrics().tightBoundingRect(texto);
    return caja.translated(rotulo->geometry().center() - caja.center());
  };
  {
    // As the mode change shows it: the caption was fitted while it was hidden.
    const QRect tinta = tintaDe(peri->Periferia()->text());
    ASSERT_FALSE(peri->Periferia()->text().isEmpty());
    EXPECT_LE(tinta.width(), peri->width() * 3 / 4);
    EXPECT_LE(std::abs(tinta.center().x() - peri->width() / 2), 2);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(peri->CPerif(k)->geometry().intersects(tinta)) << k;
  }
  const double minimo = 2 * ColorPeriZorIR::kLadoSwatchTw + 3 * ColorPeriZorIR::kMargenTw;
  for (const double lado : {2475.0, minimo}) {
    peri->Dimensiona(lado);
    for (const QString& texto : {QStringLiteral("Texto periférico"), QStringLiteral("Peripheral text")}) {
      SCOPED_TRACE(texto.toStdString() + " " + std::to_string(lado));
      peri->FijaTexto(texto);
      QLabel* rotulo = peri->Periferia();
      const QRect caja = rotulo->fontMetrics().tightBoundingRect(texto);
      const QRect tinta = caja.translated(rotulo->geometry().center() - caja.center());
      const int margen = APixeles(ColorPeriZorIR::kMargenTw);
      EXPECT_TRUE(peri->rect().adjusted(margen, margen, -margen, -margen).contains(tinta));
      EXPECT_LE(tinta.width(), peri->width() * 3 / 4);
      for (int k = 0; k < 4; ++k) EXPECT_FALSE(peri->CPerif(k)->geometry().intersects(tinta)) << k;
    }
  }
}

}  // namespace
}  // namespace zev
