// The size and shape exercise's settings screen on every screen size.

#include "FormFormas.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasFormas : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasFormas, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormFormas>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasFormas, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
