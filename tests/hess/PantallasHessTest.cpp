// The Hess test's settings screen on every screen size.

#include "FormHess.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "PanelConmutadores.h"
#include "PanelResultadosHess.h"

#include "EtiquetaClic.h"

#include <QTest>

#include <cmath>
#include <utility>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasHess : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// On 1024 x 768 the results panel reaches into the search's column; the
// two charts stand narrower, left of that column, so the search opens
// under the results panel and covers none of the panels.
TEST_P(PantallasHess, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormHess>(GetParam());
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

// The chart boxes at the bottom, of the screen's proportions: where the
// results panel stands clear of the search's column they share the room
// right of the data panel as on the design's screen; where it reaches into
// that column (1024 x 768) they stand side by side left of it, so the
// search has room under the results panel. The enlarged chart is unchanged.
TEST(PantallasHessGraficos, LasCajasDejanSitioALaBusca) {
  struct Caso {
    int pantalla;
    bool estrechas;
  };
  for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, false}, Caso{3, false}}) {
    const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[c.pantalla];
    SCOPED_TRACE(p.nombre);
    prueba::InstalacionPrueba inst;
    prueba::EscribeComunesPantalla(inst, p);
    prueba::ArranqueEjercicio<FormHess> a(inst, true, prueba::Pantalla(p));
    ASSERT_TRUE(a.form->arrancado());
    FormHess& f = *a.form;
    QCoreApplication::processEvents();
    const double W = ATwips(f.width()), H = ATwips(f.height());
    const RectTw datos = GeometriaTw(f.FrmDatos());
    const RectTw busca = GeometriaTw(f.FrmBusca());
    const RectTw derecho = GeometriaTw(f.Figura(0)), izquierdo = GeometriaTw(f.Figura(1));
    ASSERT_TRUE(f.Figura(0)->isVisible() && f.Figura(1)->isVisible());
    const double cw = c.estrechas ? std::floor((busca.izquierda - 240 - datos.Derecha() - 120) / 2)
                                  : std::floor((W - datos.Derecha() - 360) / 2);
    const double alto = std::round(cw * H / W / 2) * 2;
    const double px = ATwips(1);
    for (const auto& [caja, izquierda] : {std::pair{izquierdo, datos.Derecha() + 120},
                                         std::pair{derecho, datos.Derecha() + 120 + cw + 120}}) {
      EXPECT_NEAR(caja.izquierda, izquierda, px);
      EXPECT_NEAR(caja.ancho, cw, px);
      EXPECT_NEAR(caja.alto, alto, px);
      EXPECT_NEAR(caja.arriba, H - alto - 120, px);
    }
    EXPECT_EQ(derecho.Derecha() + 120 <= busca.izquierda + px, c.estrechas);
    QTest::mouseClick(f.Figura(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    const RectTw ampliado = GeometriaTw(f.Figura(1));
    EXPECT_NEAR(ampliado.izquierda, datos.izquierda, px);
    EXPECT_NEAR(ampliado.ancho, 0.8 * W, px);
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasHess, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
