// The arrows exercise's settings screen on every screen size.

#include "FormFlechas.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasFlechas : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasFlechas, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormFlechas>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasFlechas, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
