// The central-peripheral tachistoscope's settings screen on every screen size.

#include "FormZorIR.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasRivudEZ : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasRivudEZ, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormZorIR>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasRivudEZ, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
