// The central-peripheral tachistoscope's settings screen on every screen
// size, and its designed placement measured at 1920 x 1080 and 1280 x 1024.

#include "FormZorIR.h"

#include "ColorPeriZorIR.h"
#include "VistaResultadosZorIR.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"
#include "EstadosDestello.h"

#include "BarraHerramientas.h"
#include "BotonVista.h"
#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>

#include <utility>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasRivudEZ : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// Also a run's screens: the instruction screen, the answer boxes after the
// flash and the verdict on an answer.
TEST_P(PantallasRivudEZ, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormZorIR>(
      GetParam(), {}, prueba::EstadosDestello<FormZorIR>([](FormZorIR& f) -> QWidget* { return f.TxC(0); }));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasRivudEZ, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// From 2560 x 1440 up the settings panels (the corner panel of colour mode
// 1 included), the font chooser and the palette each pressed open, and the
// results view stand where 1920 x 1080 puts them in fractions of the
// screen, at their design size.
TEST(PantallasGrandesRivudEZ, LosPanelesGuardanLaProporcion) {
  using prueba::PanelProporcion;
  const auto ajustes = [](FormZorIR& f) {
    return std::vector<PanelProporcion>{{QStringLiteral("FrmDatos"), f.FrmDatos()},
                                        {QStringLiteral("CTipo"), f.CTipo()},
                                        {QStringLiteral("FrmColores"), f.modosColor()->FrmColor()}};
  };
  {
    SCOPED_TRACE("settings, colour mode 1");
    prueba::CompruebaProporcionGrande<FormZorIR>([&](FormZorIR& f) {
      QWidget* modo = f.modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblColor"));
      QTest::mouseClick(modo, Qt::LeftButton, {}, modo->rect().center());
      EXPECT_EQ(f.modosColor()->modo(), 1);
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.push_back({QStringLiteral("ColorPeri"), f.ColorPeri()});
      return paneles;
    });
  }
  {
    SCOPED_TRACE("font chooser");
    prueba::CompruebaProporcionGrande<FormZorIR>([](FormZorIR& f) {
      QWidget* tipo = f.CTipo();
      QTest::mouseClick(tipo, Qt::LeftButton, {}, QPoint(4, tipo->height() * 3 / 8));
      // The chooser, wider than the options panel it is centred under,
      // opens over the data panel's right edge as designed.
      return std::vector<PanelProporcion>{{QStringLiteral("CTipo"), tipo},
                                          {QStringLiteral("FrmLetra"), f.findChild<QWidget*>(QStringLiteral("FrmLetra"))}};
    });
  }
  {
    SCOPED_TRACE("palette");
    prueba::CompruebaProporcionGrande<FormZorIR>([&](FormZorIR& f) {
      QTest::mousePress(f.modosColor()->FrmColor(), Qt::LeftButton, {}, QPoint(APixeles(100), APixeles(1.5 * 620)));
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.push_back({QStringLiteral("FrmNormal"), f.panelColores()->FrmNormal()});
      return paneles;
    });
  }
  {
    SCOPED_TRACE("results view");
    prueba::CompruebaProporcionGrande<FormZorIR>([](FormZorIR& f) {
      QTest::mouseClick(f.botonVista()->boton(), Qt::LeftButton);
      VistaResultadosZorIR& v = *f.vistaResultados();
      return std::vector<PanelProporcion>{{QStringLiteral("SDatos"), v.SDatos()},
                                          {QStringLiteral("FrmResultados"), v.FrmResultados()},
                                          {QStringLiteral("Grafico"), v.Grafico()}};
    });
  }
}

// The designed numbers of a screen, in twips: the toolbar cell B and its
// button d with inset e at top t, the first cell's left (start) and the
// last's (return), the view button, the data panel, the options panel, the
// colour panel, the corner panel, the palettes' top, the toggle column and
// the three panels of the results view; the save, print and preferences
// questions and the end dialog, centred under their frames (a frame's left
// + (B - own width) \ 2) from the toolbar's lower edge t + B.
struct Diseno {
  int pantalla;
  double B, d, e, t, inicio, vuelve, vistaX, vistaY, datosX, datosY, tipoX, colorY, periX, paletasY, columnaX;
  double sDatosX, resultadosX, graficoX;
  double grabaX, imprimeX, prefeX, finalX, preguntasY;
};

// 1280 x 1024 is 19200 x 15360 twips, whose numbers are the designed
// worked example; 1920 x 1080 is 28800 x 16200.
const Diseno kDisenos[] = {
    {3, 1458, 1166, 146, 1166, 20232, 7110, 26862, 1232, 2916, 3110.4, 10191, 5825.4, 13956, 9165.4, 729, 4170, 10665, 16080,
     11484 - 1438, 14400 - 1438, 15858 - 1438, 7110 - 1618, 2624},
    {1, 1382, 1106, 138, 1106, 15128, 2690, 17338, 1164, 2764, 2950.4, 10039, 5665.4, 13804, 9005.4, 691, 120, 6615, 12030,
     6836 - 1476, 9600 - 1476, 10982 - 1476, 2690 - 1656, 2488},
};

TEST(DisposicionZorIR, ElDisenoEn1920x1080YEn1280x1024) {
  for (const Diseno& n : kDisenos) {
    const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[n.pantalla];
    SCOPED_TRACE(p.nombre);
    prueba::InstalacionPrueba inst;
    prueba::EscribeComunesPantalla(inst, p);
    prueba::ArranqueEjercicio<FormZorIR> a(inst, true, prueba::Pantalla(p));
    ASSERT_TRUE(a.form->arrancado());
    FormZorIR& f = *a.form;
    // A twip place rounds to a whole pixel, 15 twips.
    const auto en = [](QWidget* w, double izquierda, double arriba) {
      const RectTw r = GeometriaTw(w);
      EXPECT_NEAR(r.izquierda, izquierda, 7.5) << w->objectName().toStdString();
      EXPECT_NEAR(r.arriba, arriba, 7.5) << w->objectName().toStdString();
    };
    const auto tamano = [](QWidget* w, double ancho, double alto) {
      const RectTw r = GeometriaTw(w);
      EXPECT_NEAR(r.ancho, ancho, 7.5) << w->objectName().toStdString();
      EXPECT_NEAR(r.alto, alto, 7.5) << w->objectName().toStdString();
    };
    // Right to left from start: help, binaural, preferences, print, read,
    // save, clear, settings, return; no progress chart.
    const std::vector<Boton> fila = {Boton::Inicio, Boton::Ayuda, Boton::Binaural, Boton::Prefe,   Boton::Imprime,
                                     Boton::Lee,    Boton::Graba, Boton::Borra,    Boton::Ajustes, Boton::Vuelve};
    for (int k = 0; k < 10; ++k) {
      en(f.barra()->Celda(fila[k]), n.inicio - k * n.B, n.t);
      tamano(f.barra()->Celda(fila[k]), n.B, n.B);
      en(f.barra()->BotonDe(fila[k]), n.inicio - k * n.B + n.e, n.t + n.e);
      tamano(f.barra()->BotonDe(fila[k]), n.d, n.d);
    }
    EXPECT_NEAR(GeometriaTw(f.barra()->Celda(Boton::Vuelve)).izquierda, n.vuelve, 7.5);
    EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible());
    en(f.botonVista()->fondo(), n.vistaX, n.vistaY);

    en(f.FrmDatos(), n.datosX, n.datosY);
    tamano(f.FrmDatos(), 7035, 6035);
    PanelDatos* datos = f.panelDatos();
    en(datos->LinDes(), n.datosX + 1230, n.datosY + 6035 + 615);
    tamano(datos->LinDes(), 7035 - 2460, 240);
    en(f.CTipo(), n.tipoX, n.datosY);
    tamano(f.CTipo(), 6495, 2475);
    QWidget* color = f.modosColor()->FrmColor();
    en(color, n.tipoX, n.colorY);
    tamano(color, 3525, 3100);
    en(f.ColorPeri(), n.periX, n.colorY);
    tamano(f.ColorPeri(), 2475, 2475);
    en(f.panelColores()->FrmNormal(), n.tipoX, n.paletasY);
    en(f.panelColores()->FrmSyntonic(), n.tipoX, n.paletasY);
    en(f.findChild<QWidget*>(QStringLiteral("FrmLetra")), n.tipoX + std::floor((6495 - 8775) / 2.0), n.datosY + 2475 + 120);

    // The toggles top down: pause, sound, capitals, bold, frames, random.
    PanelConmutadores* c = f.conmutadores();
    const std::vector<QLabel*> columna = {c->Celda(Conmutador::Pausa),   c->Celda(Conmutador::Sonido),
                                          c->Celda(Conmutador::Capital), c->Celda(Conmutador::Negrita),
                                          c->CeldaOpcion(0),             c->CeldaOpcion(1)};
    for (int k = 0; k < 6; ++k) en(columna[k], n.columnaX, n.datosY + k * n.B);

    tamano(f.FrmGraba(), 4335, 2295);
    tamano(f.cuadroFinal(), 4695, 2535);
    for (const auto& [panel, x] : {std::pair<QWidget*, double>{f.FrmGraba(), n.grabaX}, {f.FrmImprime(), n.imprimeX},
                                   {f.FrmPrefe(), n.prefeX}, {f.cuadroFinal(), n.finalX}})
      en(panel, x, n.preguntasY);

    // The results view left of the search, from 120 where it is too wide.
    f.Previsualiza_Click();
    VistaResultadosZorIR& v = *f.vistaResultados();
    en(v.SDatos(), n.sDatosX, n.datosY);
    en(v.FrmResultados(), n.resultadosX, n.datosY);
    en(v.Grafico(), n.graficoX, n.datosY);
    f.Previsualiza_Click();
  }
}

}  // namespace
}  // namespace zev
