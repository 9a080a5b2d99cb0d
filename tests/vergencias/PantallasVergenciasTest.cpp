// The fusional vergence test's settings screen on every screen size.

#include "FormVergencias.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasVergencias : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// On the smallest screens the data, results and search panels have no room
// side by side nor one under another: the search may cover the results.
TEST_P(PantallasVergencias, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormVergencias>(GetParam(), {}, {QStringLiteral("FrmResultados")});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasVergencias, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
