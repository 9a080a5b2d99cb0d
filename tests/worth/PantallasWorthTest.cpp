// The Worth lights test's settings screen on every screen size.

#include "FormWorth.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasWorth : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasWorth, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormWorth>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasWorth, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
