// The settings screens of the equal and different groups exercises on
// every screen size.

#include "FormIguales.h"

#include "PantallasEjercicio.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasIguales : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasIguales, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormIguales>(GetParam());
  prueba::CompruebaPantallaAjustes<FormDistintos>(GetParam());
}

// The preview stands under the colour and results panels and covers
// neither of them.
TEST_P(PantallasIguales, LaMuestraQuedaBajoLosPaneles) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormIguales> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormIguales* form = a.form.get();
  ASSERT_TRUE(form->Campo()->isVisible());
  const QRect muestra = form->Campo()->geometry();
  for (const QWidget* panel : {static_cast<const QWidget*>(form->modosColor()->FrmColor()),
                               static_cast<const QWidget*>(form->FrmResultados())}) {
    EXPECT_FALSE(muestra.intersects(panel->geometry())) << panel->objectName().toStdString() << " covers the preview";
  }
  EXPECT_LE(muestra.bottom(), form->height());
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasIguales, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
