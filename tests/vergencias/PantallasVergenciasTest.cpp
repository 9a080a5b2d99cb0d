// The fusional vergence test's settings screen on every screen size.

#include "FormVergencias.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasVergencias : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// On the smallest screens the data, results and search panels have no room
// side by side nor one under another: the search may cover the results.
TEST_P(PantallasVergencias, PanelesEnPantalla) {
  const std::vector<prueba::FaltaAbierta> abiertas = {{"1024x768", "busca", "FrmBusca", "FrmResultados"},
                                                      {"1024x768", "deslizador_busca", "FrmBusca", "FrmResultados"}};
  prueba::CompruebaPantallaAjustes<FormVergencias>(GetParam(), {}, {}, abiertas);
}

// Above 1920 x 1080 the panels keep their size and stand, with the toggle
// column, where 1920 x 1080 puts them in fractions of the screen. The
// preview fills the room under the results panel, which keeps its size.
TEST(PantallasGrandesVergencias, LosPanelesGuardanLaProporcion) {
  using prueba::Ancla;
  prueba::CompruebaProporcionGrande<FormVergencias>([](FormVergencias& f) {
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("toggles"), f.conmutadores()->CeldaOpcion(0), Ancla::Crece},
                                                {QStringLiteral("data"), f.FrmDatos()},
                                                {QStringLiteral("results"), f.FrmResultados()}};
  });
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasVergencias, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
