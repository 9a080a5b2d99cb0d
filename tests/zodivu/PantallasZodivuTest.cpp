// The group tachistoscope's settings screen on every screen size.

#include "FormZodivu.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasZodivu : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasZodivu, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormZodivu>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasZodivu, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
