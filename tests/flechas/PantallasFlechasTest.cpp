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

#include "Disposicion.h"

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
}

}  // namespace
}  // namespace zev
