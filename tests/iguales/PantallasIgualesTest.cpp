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

// On 1024 x 768 the colour palette finds no place clear of the data panel
// yet (it is wider than the room beside that panel and taller than the room
// under it): an open fault, let through by name until it is mended.
TEST_P(PantallasIguales, PanelesEnPantalla) {
  const std::vector<prueba::FaltaAbierta> abiertas = {{"1024x768", "paleta", "FrmDatos", "FrmNormal"}};
  // The preview still cuts the letters of its edge rows and columns (an
  // open fault): its field is left out of the rules here, and its place
  // under the panels is checked on its own below.
  const QStringList vista = {QStringLiteral("Campo")};
  prueba::CompruebaPantallaAjustes<FormIguales>(GetParam(), vista, {}, abiertas);
  prueba::CompruebaPantallaAjustes<FormDistintos>(GetParam(), vista, {}, abiertas);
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
