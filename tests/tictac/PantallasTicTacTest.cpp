// The tic-tac exercise's settings screen on every screen size.

#include "FormTicTac.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasTicTac : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasTicTac, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormTicTac>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasTicTac, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
