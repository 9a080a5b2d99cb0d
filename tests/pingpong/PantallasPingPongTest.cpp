// The ping-pong settings screen on every screen size.

#include "FormPingPong.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasPingPong : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasPingPong, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormPingPong>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasPingPong, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
