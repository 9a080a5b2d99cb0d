// The identification exercise's settings screen on every screen size.

#include "FormIdentif.h"

#include "PantallasEjercicio.h"

#include "BarraHerramientas.h"
#include "BotonVista.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelOpcionesIdentif.h"
#include "LienzoEjercicio.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "EtiquetaClic.h"
#include "Twips.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasIdentif : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasIdentif, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormIdentif>(GetParam()); }

// The worked numbers of the layout on a screen of 15360 x 11520 twips
// (1024 x 768): header 691 high, cells 1037, icons 830, frames' top 829,
// the ten frames from 2495 to 12865, the view button 480 in from the right
// edge and 80 above the icons' row; the toggle column half a cell in from
// the left edge from the data panel's top, 3.2 header heights down.
TEST(PantallaIdentif, NumerosDeLaBarraEnPantallaDe15360) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormIdentif> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormIdentif& f = *a.form;
  ASSERT_EQ(AnchoPantallaTwips(), 15360);
  ASSERT_EQ(AltoPantallaTwips(), 11520);
  constexpr double kPixel = 15;
  EXPECT_NEAR(GeometriaTw(f.Cabeza()).alto, 691, kPixel);
  // From the right end: start, help, binaural, preferences, print,
  // progress, load, save, erase, back to the menu.
  const Boton orden[] = {Boton::Inicio, Boton::Ayuda, Boton::Binaural, Boton::Prefe, Boton::Imprime,
                         Boton::Progreso, Boton::Lee, Boton::Graba, Boton::Borra, Boton::Vuelve};
  for (int k = 0; k < 10; ++k) {
    const RectTw celda = GeometriaTw(f.barra()->Celda(orden[k]));
    EXPECT_NEAR(celda.izquierda, 12865 - (k + 1) * 1037, kPixel) << k;
    EXPECT_NEAR(celda.arriba, 829, kPixel) << k;
    EXPECT_NEAR(celda.ancho, 1037, kPixel) << k;
    const RectTw icono = GeometriaTw(f.barra()->BotonDe(orden[k]));
    EXPECT_NEAR(icono.ancho, 830, kPixel) << k;
    EXPECT_NEAR(icono.izquierda, celda.izquierda + 103, kPixel) << k;
  }
  const RectTw vista = GeometriaTw(f.Previsualiza());
  EXPECT_NEAR(vista.izquierda, 15360 - 1037 - 480 + 103, kPixel);
  EXPECT_NEAR(vista.arriba, 829 + 103 - 80 + 103, kPixel);
  const RectTw columna = GeometriaTw(f.conmutadores()->CeldaOpcion(0));
  EXPECT_NEAR(columna.izquierda, 1037 / 2, kPixel);
  EXPECT_NEAR(columna.arriba, 3.2 * 691, kPixel);
  for (int k = 1; k < 5; ++k)
    EXPECT_NEAR(GeometriaTw(f.conmutadores()->CeldaOpcion(k)).arriba, columna.arriba + k * 1037, kPixel) << k;
  // The preview right of the colour panel, as high as the data panel and
  // the target chooser under the colour panel, within the screen.
  ASSERT_TRUE(f.Campo()->isVisible());
  const RectTw campo = GeometriaTw(f.Campo());
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  EXPECT_NEAR(campo.izquierda, color.Derecha() + 240, kPixel);
  const double alto = GeometriaTw(f.panelDatos()->FrmDatos()).alto + identif::PanelOpcionesIdentif::kAltoBlancoTw;
  EXPECT_NEAR(campo.alto, std::min(alto, 15360 - campo.izquierda - 240), kPixel);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasIdentif, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
