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

#include <QFontMetrics>

#include <cmath>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasIdentif : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The palettes open at the colour panel's top with their right edge 120
// left of it: over the data panel and the toggle column.
TEST_P(PantallasIdentif, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormIdentif>(
      GetParam(), {}, {}, {}, {},
      {QStringLiteral("FrmDatos"), QStringLiteral("MCmdPuntero"), QStringLiteral("MCmdSonidos"),
       QStringLiteral("MCmd2o3"), QStringLiteral("MCmdForma"), QStringLiteral("MCmdTipo")},
      {QStringLiteral("FrmOpciones")});
}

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

// The data panel: 3.2 header heights down, two cells in, six bands of 615
// in 3720.75; as wide as its widest caption's whole rows and four more in
// the largest font up to 20 points whose line fits 369, or as the options
// panel under it where that is wider. The options panel right under it, as
// wide, its frames shape, type and quadrants left to right with equal
// gaps; the colour panel 240 right of the data panel. A long caption
// widens both panels by whole rows and spreads the frames.
TEST(PantallaIdentif, PanelDeDatosYOpcionesEnPantallaDe15360) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormIdentif> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormIdentif& f = *a.form;
  constexpr double kPixel = 15, R = 615;
  PanelDatos* datos = f.panelDatos();
  identif::PanelOpcionesIdentif* opciones = f.opciones();
  const auto medida = [&] {
    QFont letra = datos->FrmDatos()->font();
    for (int z = 20; z >= 1; --z) {
      letra.setPointSize(z);
      if (ATwips(QFontMetrics(letra).height()) <= 0.6 * R) break;
    }
    return letra;
  };
  for (const QString& largo : {QString(), QStringLiteral("Un rótulo de datos mucho más largo que todos los demás")}) {
    SCOPED_TRACE(largo.toStdString());
    if (!largo.isEmpty()) {
      datos->FijaCaption(0, largo);
      f.LblID_Click();
      f.LblID_Click();
    }
    const RectTw d = GeometriaTw(datos->FrmDatos());
    EXPECT_NEAR(d.arriba, 3.2 * 691, kPixel);
    EXPECT_NEAR(d.izquierda, 2 * 1037, kPixel);
    EXPECT_NEAR(d.alto, 3720.75, kPixel);
    const QFontMetrics m(medida());
    double regla = 0;
    for (int k = 0; k < 5; ++k)
      regla = std::max(regla, (std::floor(ATwips(m.horizontalAdvance(datos->LabelD(k)->text())) / R) + 4) * R);
    const double junto = opciones->AnchoJunto(opciones->disposicion());
    EXPECT_NEAR(d.ancho, std::max(regla, junto), kPixel);
    const RectTw o = GeometriaTw(opciones);
    ASSERT_TRUE(opciones->isVisible());
    EXPECT_NEAR(o.izquierda, d.izquierda, kPixel);
    EXPECT_NEAR(o.arriba, d.Abajo(), kPixel);
    EXPECT_NEAR(o.ancho, d.ancho, kPixel);
    EXPECT_NEAR(GeometriaTw(f.modosColor()->FrmColor()).izquierda, d.Derecha() + 240, kPixel);
    if (opciones->disposicion() == identif::PanelOpcionesIdentif::Disposicion::EnFila) {
      const QRect forma = opciones->Marco(0)->geometry(), tipo = opciones->Marco(1)->geometry(),
                  cuadrantes = opciones->Marco(2)->geometry();
      const int g = forma.x();
      EXPECT_GE(g, 0);
      EXPECT_EQ(tipo.x() - forma.x() - forma.width(), g);
      EXPECT_EQ(cuadrantes.x() - tipo.x() - tipo.width(), g);
      EXPECT_EQ(forma.y(), tipo.y());
      EXPECT_LE(cuadrantes.right(), opciones->width());
      if (!largo.isEmpty()) { EXPECT_GT(g, 10); }
    }
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(opciones->rect().contains(opciones->Marco(k)->geometry())) << k;
    // The title band 30 short of the panel's width, the five rows 25.
    EXPECT_NEAR(GeometriaTw(datos->ShD(5)).ancho, d.ancho - 30, kPixel);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(GeometriaTw(datos->ShD(k)).ancho, d.ancho - 25, kPixel) << k;
    // The slider 615 under the options panel: the track 1230 in from the
    // data panel's edges and 240 high, the knob 738 high and 0.4 of that
    // wide, centred on it, the step buttons 922.5 square at the edges with
    // their top 92.25 above the knob's, the limits 615 under the track's
    // top.
    datos->LabelD_Click(1);
    ASSERT_TRUE(datos->LinDes()->isVisible());
    const RectTw pista = GeometriaTw(datos->LinDes());
    EXPECT_NEAR(pista.izquierda, d.izquierda + 1230, kPixel);
    // Where the screen's foot leaves no room for it there (the options
    // panel in two columns under a long caption), right under the data
    // panel, the options panel stepping aside while it shows.
    const bool cabe = d.Abajo() + o.alto + 615 + 1015 <= 11520 - 120;
    EXPECT_EQ(cabe, largo.isEmpty());
    EXPECT_NEAR(pista.arriba, d.Abajo() + (cabe ? o.alto : 0) + 615, kPixel);
    QCoreApplication::processEvents();
    EXPECT_EQ(opciones->isVisible(), cabe);
    EXPECT_NEAR(pista.ancho, d.ancho - 2460, kPixel);
    EXPECT_NEAR(pista.alto, 240, kPixel);
    const RectTw mando = GeometriaTw(datos->Deslizador());
    EXPECT_NEAR(mando.alto, 738, kPixel);
    EXPECT_NEAR(mando.ancho, 0.4 * 738, kPixel);
    EXPECT_NEAR(mando.arriba + mando.alto / 2, pista.arriba + 120, kPixel);
    const RectTw menos = GeometriaTw(datos->DatMenos()), mas = GeometriaTw(datos->DatMas());
    EXPECT_NEAR(menos.izquierda, d.izquierda, kPixel);
    EXPECT_NEAR(mas.Derecha(), d.Derecha(), kPixel);
    for (const RectTw& paso : {menos, mas}) {
      EXPECT_NEAR(paso.ancho, 922.5, kPixel);
      EXPECT_NEAR(paso.arriba, mando.arriba - 92.25, kPixel);
    }
    EXPECT_NEAR(GeometriaTw(datos->LblMin()).arriba, pista.arriba + 615, kPixel);
    EXPECT_NEAR(GeometriaTw(datos->LblMin()).izquierda, d.izquierda, kPixel);
    EXPECT_NEAR(GeometriaTw(datos->LblMax()).Derecha(), d.Derecha(), kPixel);
    datos->OcultaDeslizador();
    QCoreApplication::processEvents();
    EXPECT_TRUE(opciones->isVisible());
  }
  // The colour panel: the title band 6 in, 615 high and 30 short of the
  // width; each role's band from 621, 641 short of the width, its swatch
  // 602.7 square at 6, its caption at 922.5.
  QWidget* color = f.modosColor()->FrmColor();
  const auto en = [color](const QString& nombre) {
    const QWidget* w = color->findChild<QWidget*>(nombre);
    return w ? GeometriaTw(w) : RectTw{};
  };
  const RectTw titulo = en(QStringLiteral("ShC0"));
  EXPECT_NEAR(titulo.izquierda, 6, kPixel);
  EXPECT_NEAR(titulo.arriba, 6, kPixel);
  EXPECT_NEAR(titulo.alto, 615, kPixel);
  EXPECT_NEAR(titulo.ancho, 3100 - 30, kPixel);
  for (int k = 1; k <= 3; ++k) {
    const RectTw banda = en(QStringLiteral("ShC%1").arg(k));
    EXPECT_NEAR(banda.izquierda, 621, kPixel) << k;
    EXPECT_NEAR(banda.arriba, 615 * k, kPixel) << k;
    EXPECT_NEAR(banda.ancho, 3100 - 641, kPixel) << k;
    const RectTw muestra = en(QStringLiteral("ColFig%1").arg(k));
    EXPECT_NEAR(muestra.izquierda, 6, kPixel) << k;
    EXPECT_NEAR(muestra.ancho, 602.7, kPixel) << k;
    EXPECT_NEAR(muestra.alto, 602.7, kPixel) << k;
    EXPECT_NEAR(en(QStringLiteral("LblCol%1").arg(k)).izquierda, 922.5, kPixel) << k;
  }
  // The long caption made the rule the panels' width.
  const QFontMetrics m(medida());
  EXPECT_NEAR(GeometriaTw(datos->FrmDatos()).ancho,
              (std::floor(ATwips(m.horizontalAdvance(datos->LabelD(0)->text())) / R) + 4) * R, kPixel);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasIdentif, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
