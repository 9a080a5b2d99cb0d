// The arrows exercise's settings screen on every screen size, and its
// layout numbers on the design's screen.

#include "FormFlechas.h"

#include "PantallasEjercicio.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"
#include "ResumenDatos.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"

#include "Disposicion.h"

#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasFlechas : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasFlechas, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormFlechas>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasFlechas, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// 1920 x 1080: header 972 twips high, toolbar frames s = 1458. The data
// panel two frames in and 3.2 headers down, 7.05 rows of 615 high and a
// whole number of rows wide; the toggle column half a frame in from the
// data panel's top, one frame a toggle; right of the data panel the results
// panel with the rotation panel under it and the colour panel, 240 apart,
// and the sample box 240 under the colour panel, 1.5 of its width.
TEST(PantallasFlechasDiseno, LasMedidasDelDiseno) {
  prueba::InstalacionPrueba inst;
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[3];
  ASSERT_EQ(p.ancho, 1920);
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormFlechas> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormFlechas& f = *a.form;
  const auto cerca = [](double a, double b) { return std::abs(a - b) <= 16; };
  const RectTw datos = GeometriaTw(f.FrmDatos());
  EXPECT_PRED2(cerca, datos.izquierda, 2916);
  EXPECT_PRED2(cerca, datos.arriba, 3110.4);
  EXPECT_PRED2(cerca, datos.alto, 4335.75);
  EXPECT_PRED2(cerca, std::remainder(datos.ancho, 615), 0);
  PanelConmutadores* c = f.conmutadores();
  const RectTw puntero = GeometriaTw(c->CeldaOpcion(0));
  EXPECT_PRED2(cerca, puntero.izquierda, 729);
  EXPECT_PRED2(cerca, puntero.arriba, 3110.4);
  EXPECT_PRED2(cerca, puntero.ancho, 1458);
  EXPECT_PRED2(cerca, GeometriaTw(c->Celda(Conmutador::Ayuda)).arriba, 3110.4 + 2 * 1458);
  EXPECT_PRED2(cerca, GeometriaTw(c->CeldaOpcion(3)).arriba, 3110.4 + 4 * 1458);
  const RectTw resultados = GeometriaTw(f.FrmResultados());
  const RectTw giro = GeometriaTw(f.FrmGiro());
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  EXPECT_PRED2(cerca, resultados.izquierda, datos.Derecha() + 240);
  EXPECT_PRED2(cerca, resultados.arriba, datos.arriba);
  EXPECT_PRED2(cerca, giro.izquierda, resultados.izquierda);
  EXPECT_PRED2(cerca, giro.arriba, resultados.Abajo() + 240);
  EXPECT_PRED2(cerca, color.izquierda, resultados.Derecha() + 240);
  EXPECT_PRED2(cerca, color.arriba, datos.arriba);
  ASSERT_TRUE(f.Flechas()->isVisible());
  const RectTw muestra = GeometriaTw(f.Flechas());
  EXPECT_PRED2(cerca, muestra.izquierda, std::max(giro.Derecha(), resultados.Derecha()) + 240);
  EXPECT_PRED2(cerca, muestra.arriba, color.Abajo() + 240);
  EXPECT_PRED2(cerca, muestra.ancho, 1.5 * color.ancho);
  EXPECT_TRUE(f.FrmGiro()->isVisible());

  // The search opened: the summary 240 in from the left at the data
  // panel's top, the results panel 240 right of it, the rotation panel
  // under the results panel, the colour panel 240 right of that, the
  // sample box under the colour panel at its left and its width.
  QTest::mouseClick(f.barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  ASSERT_TRUE(f.SDatos()->isVisible());
  EXPECT_FALSE(f.FrmDatos()->isVisible());
  EXPECT_FALSE(c->CeldaOpcion(0)->isVisible());
  const RectTw resumen = GeometriaTw(f.SDatos());
  EXPECT_PRED2(cerca, resumen.izquierda, 240);
  EXPECT_PRED2(cerca, resumen.arriba, datos.arriba);
  const RectTw resultadosB = GeometriaTw(f.FrmResultados());
  const RectTw giroB = GeometriaTw(f.FrmGiro());
  const RectTw colorB = GeometriaTw(f.modosColor()->FrmColor());
  const RectTw muestraB = GeometriaTw(f.Flechas());
  EXPECT_PRED2(cerca, resultadosB.izquierda, resumen.Derecha() + 240);
  EXPECT_PRED2(cerca, resultadosB.arriba, datos.arriba);
  EXPECT_PRED2(cerca, giroB.izquierda, resultadosB.izquierda);
  EXPECT_PRED2(cerca, giroB.arriba, giro.arriba);
  EXPECT_PRED2(cerca, colorB.izquierda, resultadosB.Derecha() + 240);
  EXPECT_PRED2(cerca, muestraB.izquierda, colorB.izquierda);
  EXPECT_PRED2(cerca, muestraB.arriba, colorB.Abajo() + 240);
  EXPECT_PRED2(cerca, muestraB.ancho, colorB.ancho);
  EXPECT_TRUE(f.FrmGiro()->isVisible());
  QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.SDatos()->isVisible());
  EXPECT_TRUE(f.FrmDatos()->isVisible());
  EXPECT_PRED2(cerca, GeometriaTw(f.FrmResultados()).izquierda, resultados.izquierda);
  EXPECT_PRED2(cerca, GeometriaTw(f.modosColor()->FrmColor()).izquierda, color.izquierda);
  EXPECT_PRED2(cerca, GeometriaTw(f.Flechas()).izquierda, muestra.izquierda);
}

}  // namespace
}  // namespace zev
