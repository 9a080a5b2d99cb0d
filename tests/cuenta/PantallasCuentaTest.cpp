// The counting exercise's settings screen on every screen size.

#include "FormCuenta.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCuenta : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasCuenta, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormCuenta>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCuenta, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
