// The identification exercise's settings screen on every screen size.

#include "FormIdentif.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasIdentif : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasIdentif, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormIdentif>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasIdentif, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
