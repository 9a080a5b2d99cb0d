// The peripheral vision exercise's settings screen on every screen size,
// with two icons and a photo set of its own in the test installation.

#include "FormVisPeri.h"

#include "PantallasEjercicio.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PanelResultadosEjercicio.h"
#include "BuscaResultados.h"
#include "LienzoEjercicio.h"

#include "Disposicion.h"
#include "Numeros.h"
#include "Twips.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

void EscribeFotos(const prueba::InstalacionPrueba& inst) {
  QDir().mkpath(inst.Ruta(QStringLiteral("Fotos")));
  for (int k = 0; k < 2; ++k) {
    QImage i(32, 32, QImage::Format_ARGB32);
    i.fill(k == 0 ? Qt::red : Qt::blue);
    i.save(inst.Ruta(QStringLiteral("Fotos/Icono%1.ico").arg(k + 1)), "ICO");
  }
  for (int k = 0; k < 10; ++k) {
    QImage i(64, 36, QImage::Format_RGB32);
    i.fill(QColor(0, 10 * k, 200));
    i.save(inst.Ruta(QStringLiteral("Fotos/Foto%1.jpg").arg(k, 2, 10, QLatin1Char('0'))), "JPG");
  }
}

class PantallasVisPeri : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasVisPeri, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormVisPeri>(GetParam(), {}, {}, {}, EscribeFotos);
}

// The window as designed, on 1920 x 1080 and 1024 x 768, in twips within
// a pixel: the option column a fifth of a frame in from 1845 down, one
// frame a toggle; the data panel two frames in and 3.2 header heights
// down, 5565.75 high in rows of 615, as wide as its widest caption and
// 3.5 rows (the divider 1.75 rows after that caption); the colour panel
// 120 right of it at its top, 3075 by 3124.2; on the wide screen the
// results panel 120 right of the colour panel at the same top. The preview
// starts under the colour panel and the results panel. The theme's data
// panel and header colours in both themes.
TEST(DisposicionVisPeri, ComoElDiseno) {
  for (const prueba::PantallaPrueba& p : {prueba::kPantallasPrueba[3], prueba::kPantallasPrueba[0]}) {
    SCOPED_TRACE(p.nombre);
    prueba::InstalacionPrueba inst;
    prueba::EscribeComunesPantalla(inst, p);
    EscribeFotos(inst);
    prueba::ArranqueEjercicio<FormVisPeri> a(inst, true, prueba::Pantalla(p));
    ASSERT_TRUE(a.form->arrancado());
    FormVisPeri& f = *a.form;
    const double tw = TwipsPorPixelPantalla();
    const double W = ATwips(f.width()), H = ATwips(f.height());
    const double hh = RedondeaPar(0.06 * H), Z = RedondeaPar(0.09 * H);
    const double lado = RedondeaPar(0.8 * Z), m = (Z - lado) / 2;
    // The tips under their frames, all from the left edge the pause tip
    // takes centred under its frame.
    const double anchoTip12 = GeometriaTw(f.conmutadores()->TipOpcion(FormVisPeri::Pausa)).ancho;
    for (int k = 0; k < 7; ++k) {
      const RectTw c = GeometriaTw(f.conmutadores()->CeldaOpcion(k));
      EXPECT_NEAR(c.izquierda, 308, tw) << k;
      EXPECT_NEAR(c.arriba, 1845 + k * Z, tw) << k;
      EXPECT_NEAR(c.ancho, Z, tw) << k;
      const RectTw t = GeometriaTw(f.conmutadores()->TipOpcion(k));
      EXPECT_NEAR(t.arriba, 1845 + (k + 1) * Z, tw) << k;
      EXPECT_NEAR(t.izquierda, RedondeaPar(307.5 + 0.5 * Z - anchoTip12 / 2), tw) << k;
      // The buttons b square at the frame plus m; the icon's 80 smaller
      // at the frame plus m + 40.
      const double s = k == FormVisPeri::Icono ? 40 : 0;
      const RectTw boton = GeometriaTw(f.conmutadores()->BotonOpcion(k));
      EXPECT_NEAR(boton.izquierda, c.izquierda + m + s, tw) << k;
      EXPECT_NEAR(boton.arriba, c.arriba + m + s, tw) << k;
      EXPECT_NEAR(boton.ancho, lado - 2 * s, tw) << k;
      EXPECT_NEAR(boton.alto, lado - 2 * s, tw) << k;
    }
    // Tips of other lengths (the photo set's name) keep that edge.
    const double bordeTips = GeometriaTw(f.conmutadores()->TipOpcion(0)).izquierda;
    const int grupo = f.opciones().grupoFotos;
    for (int g = 1; g <= 11; ++g) {
      f.CmdFotos_Click();
      EXPECT_NEAR(GeometriaTw(f.conmutadores()->TipOpcion(FormVisPeri::Fotos)).izquierda, bordeTips, tw) << g;
    }
    ASSERT_EQ(f.opciones().grupoFotos, grupo);
    PanelDatos* datos = f.panelDatos();
    const RectTw d = GeometriaTw(f.FrmDatos());
    EXPECT_NEAR(d.izquierda, 2 * Z, tw);
    EXPECT_NEAR(d.arriba, 3.2 * hh, tw);
    EXPECT_NEAR(d.alto, 5565.75, tw);
    ASSERT_NE(datos->LinDat1(), nullptr);
    EXPECT_NEAR(d.ancho - GeometriaTw(datos->LinDat1()).izquierda, 2152.5 - 1076.25, tw);
    for (int r = 0; r < 8; ++r) {
      const RectTw c = GeometriaTw(datos->LabelD(r));
      EXPECT_GE(c.arriba, 615 * (r + 1) - tw) << r;
      EXPECT_LE(c.Abajo(), 615 * (r + 2) + tw) << r;
      EXPECT_NEAR(c.izquierda, 200, tw) << r;
    }
    const RectTw c = GeometriaTw(f.modosColor()->FrmColor());
    EXPECT_NEAR(c.izquierda, d.Derecha() + 120, tw);
    EXPECT_NEAR(c.arriba, d.arriba, tw);
    EXPECT_NEAR(c.ancho, 3075, tw);
    EXPECT_NEAR(c.alto, 3124.2, tw);
    // Its rows: each band 621 in and 2460 wide under the title band, the
    // swatch a 602.7 square at the left edge, the caption from 815, title
    // and captions at 16 points.
    QWidget* color = f.modosColor()->FrmColor();
    EXPECT_EQ(color->findChild<QLabel*>(QStringLiteral("LblColor"))->font().pointSizeF(), 16);
    for (int k = 1; k <= 4; ++k) {
      const RectTw banda = GeometriaTw(color->findChild<QWidget*>(QStringLiteral("ShC%1").arg(k)));
      EXPECT_NEAR(banda.izquierda, 621, tw) << k;
      EXPECT_NEAR(banda.ancho, 2460, tw) << k;
      EXPECT_NEAR(banda.arriba, 615 * k, tw) << k;
      const RectTw muestra = GeometriaTw(color->findChild<QWidget*>(QStringLiteral("ColFig%1").arg(k)));
      EXPECT_NEAR(muestra.izquierda, 5, tw) << k;
      EXPECT_NEAR(muestra.ancho, 602.7, tw) << k;
      EXPECT_NEAR(muestra.alto, 602.7, tw) << k;
      auto* caption = color->findChild<QLabel*>(QStringLiteral("LblCol%1").arg(k));
      EXPECT_NEAR(GeometriaTw(caption).izquierda, 815, tw) << k;
      EXPECT_EQ(caption->font().pointSizeF(), 16) << k;
    }
    const RectTw r = GeometriaTw(f.FrmResultados());
    if (p.ancho == 1920) {
      EXPECT_NEAR(r.izquierda, c.Derecha() + 120, tw);
      EXPECT_NEAR(r.arriba, d.arriba, tw);
    }
    // The search at the right edge, a row and a half down, where it covers
    // nothing (on 1024 x 768 the toolbar reaches its column).
    f.CmdLee_Click();
    QCoreApplication::processEvents();
    const RectTw b = GeometriaTw(f.FrmBusca());
    EXPECT_NEAR(b.Derecha(), W - 120, tw);
    if (p.ancho == 1920) { EXPECT_NEAR(b.arriba, 922.5, tw); }
    // The preview stays on show under it.
    EXPECT_TRUE(f.Campo()->isVisible());
    f.CmdCancelaBusca_Click();
    const RectTw v = GeometriaTw(f.Campo());
    EXPECT_TRUE(f.Campo()->isVisible());
    EXPECT_NEAR(v.izquierda, d.Derecha() + 120, tw);
    EXPECT_GE(v.arriba, c.Abajo() + 120 - tw);
    if (r.izquierda < v.Derecha() && r.Derecha() > v.izquierda) {
      EXPECT_GE(v.arriba, r.Abajo() + 120 - tw);
    }
    EXPECT_FALSE(f.Campo()->geometry().intersects(f.FrmResultados()->geometry()));
    EXPECT_LE(v.Abajo(), H - 120 + tw);
    for (bool oscuro : {true, false}) {
      SCOPED_TRACE(oscuro);
      const QImage pintado = f.grab().toImage();
      // The panel's own colour shows right of its bands.
      const QImage panel = f.FrmDatos()->grab().toImage();
      EXPECT_EQ(panel.pixelColor(panel.width() - 1, panel.height() / 2), QColor(60, 60, 100));
      const QPoint enCabeza = f.Cabeza()->mapTo(&f, QPoint(5, 2));
      EXPECT_EQ(pintado.pixelColor(enCabeza * p.escala), QColor(37, 40, 80));
      f.LblID_Click();
      QCoreApplication::processEvents();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasVisPeri, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
