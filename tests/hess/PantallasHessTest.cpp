// The Hess test's settings screen on every screen size.

#include "FormHess.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "PanelConmutadores.h"
#include "PanelResultadosHess.h"

#include "EtiquetaClic.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasHess : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// On 1024 x 768 the open search still covers the right part of the
// results panel: the panel beside the data panel and the two figures under
// it leave the search no free band in any column.
TEST_P(PantallasHess, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormHess>(GetParam(), {}, {QStringLiteral("FrmResultados")});
}

// On 2560 x 1440 and 3840 x 2160 the data and results panels keep their
// size and stand, with the toggle column and the two charts, where 1920 x
// 1080 puts them in fractions of the screen.
TEST(PantallasGrandesHess, LosPanelesGuardanLaProporcion) {
  using prueba::Ancla;
  prueba::CompruebaProporcionGrande<FormHess>([](FormHess& f) {
    return std::vector<prueba::PanelProporcion>{{QStringLiteral("toggles"), f.conmutadores()->CeldaOpcion(0), Ancla::Crece},
                                                {QStringLiteral("data"), f.FrmDatos()},
                                                {QStringLiteral("results"), f.panelResultados()},
                                                {QStringLiteral("right-eye chart"), f.Figura(0), Ancla::Crece},
                                                {QStringLiteral("left-eye chart"), f.Figura(1), Ancla::Crece}};
  });
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasHess, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
