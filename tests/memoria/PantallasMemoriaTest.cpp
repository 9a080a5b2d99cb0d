// The settings screen of the visual memory exercise on every screen size.

#include "FormMemoria.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasMemoria : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasMemoria, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormMemoria>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasMemoria, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
