// The fixation disparity test's settings screen on every screen size.

#include "FormDispar.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasDispar : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasDispar, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormDispar>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasDispar, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
