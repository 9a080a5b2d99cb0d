// The marking exercise's settings screen on every screen size.

#include "FormMarca.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMarca : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasMarca, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormMarca>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMarca, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
