// The metronome's settings screen on every screen size, and its two
// palettes opened side by side from the colour panel.

#include "FormMetronomo.h"
#include "PanelColorMetronomo.h"

#include "PantallasEjercicio.h"

#include "PanelColores.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMetronomo : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasMetronomo, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormMetronomo>(GetParam()); }

// A click on a swatch opens both palettes; they may stand over the results
// panel, as the shell's palette does, which holds nothing to act on while
// a colour is chosen, and over nothing else.
TEST_P(PantallasMetronomo, PaletasEnPantalla) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormMetronomo> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  QTest::mouseClick(a.form->FrmColor()->ColFig(1), Qt::LeftButton);
  PanelColores* paletas = a.form->panelColores();
  ASSERT_TRUE(paletas->FrmNormal()->isVisible());
  ASSERT_TRUE(paletas->FrmSyntonic()->isVisible());
  EXPECT_EQ(paletas->FrmNormal()->geometry().right() + 1, paletas->FrmSyntonic()->x());
  prueba::Permitidos permitidos;
  for (const char* paleta : {"FrmNormal", "FrmSyntonic"})
    permitidos.emplace_back(QString::fromLatin1(paleta), QStringLiteral("FrmResultados"));
  prueba::CompruebaEstado(a.form.get(), {QStringLiteral("screen"), a.form->rect()}, {}, QStringLiteral("paletas"),
                          permitidos);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMetronomo, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
