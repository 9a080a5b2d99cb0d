// The contrast sensitivity test's settings screen on every screen size.

#include "FormCSF.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCSF : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The patch is centred on the screen at its true size.
TEST_P(PantallasCSF, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormCSF>(GetParam(), {QStringLiteral("Figura")});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCSF, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
