// The stereo acuity test's settings screen on every screen size.

#include "FormEstereo.h"

#include "PantallasEjercicio.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasEstereo : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasEstereo, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormEstereo>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasEstereo, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
