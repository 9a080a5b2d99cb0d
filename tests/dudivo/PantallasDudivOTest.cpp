// The peripheral tachistoscope's settings screen on every screen size.

#include "FormZedU.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasDudivO : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasDudivO, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormZedU>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasDudivO, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
