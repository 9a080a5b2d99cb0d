// The Hess test's settings screen on every screen size.

#include "FormHess.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasHess : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasHess, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormHess>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasHess, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
