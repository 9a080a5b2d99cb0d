// The counting exercise's settings screen on every screen size.

#include "FormCuenta.h"

#include "PantallasEjercicio.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCuenta : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasCuenta, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormCuenta>(GetParam()); }

// The letter preview stands under the colour and results panels, whichever
// of them the screen puts lowest, and covers neither of them.
TEST_P(PantallasCuenta, LaMuestraQuedaBajoLosPaneles) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCuenta> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCuenta* form = a.form.get();
  ASSERT_TRUE(form->Campo0()->isVisible());
  const QRect muestra = form->Campo0()->geometry();
  for (const QWidget* panel : {static_cast<const QWidget*>(form->modosColor()->FrmColor()),
                               static_cast<const QWidget*>(form->FrmResultados())}) {
    EXPECT_FALSE(muestra.intersects(panel->geometry()))
        << panel->objectName().toStdString() << " covers the preview";
    EXPECT_GT(muestra.top(), panel->geometry().bottom());
  }
  EXPECT_LE(muestra.bottom(), form->height());
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCuenta, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
