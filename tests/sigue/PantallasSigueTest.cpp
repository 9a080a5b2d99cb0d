// The pursuit's settings screen on every screen size, its square preview
// field below the colour panel and within the screen.

#include "FormSigue.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasSigue : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasSigue, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormSigue>(GetParam());
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormSigue> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  const QWidget* campo = a.form->Campo();
  const QWidget* colores = a.form->modosColor()->FrmColor();
  ASSERT_TRUE(campo->isVisible());
  EXPECT_EQ(campo->width(), campo->height());
  EXPECT_EQ(campo->x(), colores->x());
  EXPECT_GT(campo->y(), colores->geometry().bottom());
  prueba::EsperaDentro(prueba::PiezaDe(campo, a.form.get(), QStringLiteral("Campo")),
                       {QStringLiteral("screen"), a.form->rect()});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasSigue, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
