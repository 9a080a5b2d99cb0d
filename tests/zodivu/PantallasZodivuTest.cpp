// The group tachistoscope's settings screen on every screen size.

#include "FormZodivu.h"

#include "PantallasEjercicio.h"
#include "PantallasGrandes.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "LienzoEjercicio.h"
#include "PanelPregunta.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasZodivu : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// Also a run's screens: the ready text, the answer row open after the
// group was flashed, and the check of a wrong answer: the typed group where
// the flashed one stood, the shown group above it.
TEST_P(PantallasZodivu, PanelesEnPantalla) {
  using Fase = FormZodivu::Fase;
  const auto hasta = [](Fase fin) {
    return [fin](FormZodivu& f) {
      f.CmdInicio_Click();
      if (fin == Fase::Listo) return f.fase() == Fase::Listo && f.Listo()->isVisible();
      f.RelojListo_Timer();
      f.RelojPresenta_Timer();
      if (fin == Fase::Respuesta) return f.fase() == Fase::Respuesta && f.Entra()->isVisible();
      // Each character answered by another of its kind: a wrong group.
      for (QChar c : f.grupos().grupo.left(f.grupos().n)) {
        const QChar otro = c.isDigit() ? QChar(u'0' + (c.digitValue() + 1) % 10) : (c.toUpper() == u'A' ? u'B' : u'A');
        QCoreApplication::postEvent(f.Entra(), new QKeyEvent(QEvent::KeyPress, otro.toUpper().unicode(), Qt::NoModifier, QString(otro)));
      }
      // In pause mode the check waits for a key, the wait panel shown.
      const auto comprobado = [&] { return f.fase() == Fase::Corrigiendo || f.fase() == Fase::Esperando; };
      prueba::ArranqueEjercicio<FormZodivu>::Espera(comprobado, 3000);
      return comprobado() && f.TS(1)->isVisible();
    };
  };
  prueba::CompruebaPantallaAjustes<FormZodivu>(
      GetParam(), {},
      {{QStringLiteral("corrida_listo"), hasta(Fase::Listo)},
       {QStringLiteral("corrida_respuesta"), hasta(Fase::Respuesta)},
       {QStringLiteral("corrida_incorrecto"), hasta(Fase::Corrigiendo)}});
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasZodivu, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

// From 2560 x 1440 up the settings panels with the preview under them, the
// font chooser and the palette each pressed open stand where 1920 x 1080
// puts them in fractions of the screen, at their design size.
TEST(PantallasGrandesZodivu, LosPanelesGuardanLaProporcion) {
  using prueba::PanelProporcion;
  const auto ajustes = [](FormZodivu& f) {
    return std::vector<PanelProporcion>{{QStringLiteral("FrmDatos"), f.FrmDatos()},
                                        {QStringLiteral("FrmColor"), f.modosColor()->FrmColor()},
                                        {QStringLiteral("FrmResultados"), f.FrmResultados()}};
  };
  {
    SCOPED_TRACE("settings and preview");
    prueba::CompruebaProporcionGrande<FormZodivu>([&](FormZodivu& f) {
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.push_back({QStringLiteral("Campo"), f.Campo()});
      return paneles;
    });
  }
  {
    SCOPED_TRACE("font chooser");
    prueba::CompruebaProporcionGrande<FormZodivu>([&](FormZodivu& f) {
      // The font row is the eighth of the data panel's ten bands.
      QWidget* datos = f.FrmDatos();
      QTest::mouseClick(datos, Qt::LeftButton, {}, QPoint(datos->width() - 5, datos->height() * 15 / 20));
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.push_back({QStringLiteral("FrmLetra"), f.findChild<QWidget*>(QStringLiteral("FrmLetra"))});
      return paneles;
    });
  }
  {
    SCOPED_TRACE("palette");
    prueba::CompruebaProporcionGrande<FormZodivu>([&](FormZodivu& f) {
      QTest::mousePress(f.modosColor()->FrmColor(), Qt::LeftButton, {}, QPoint(APixeles(100), APixeles(1.5 * 621)));
      // The palette opens over the results panel.
      std::vector<PanelProporcion> paneles = ajustes(f);
      paneles.pop_back();
      paneles.push_back({QStringLiteral("FrmNormal"), f.panelColores()->FrmNormal()});
      return paneles;
    });
  }
}

// How many pixels of a widget's picture have this colour; without its
// children, what the widget paints itself.
int PixelesDe(QWidget* w, const QColor& color, bool hijos = true) {
  QImage img(w->size(), QImage::Format_RGB32);
  img.fill(Qt::black);
  w->render(&img, {}, {}, hijos ? QWidget::DrawWindowBackground | QWidget::DrawChildren : QWidget::DrawWindowBackground);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == color.rgb();
  return n;
}

// On 1920 x 1080 (28800 x 16200 twips): header h = 972, cell M = 1458,
// button B = 1166, margin e = 146, toolbar top T = 1166; the ten cells end
// at x0 + M with x0 = (W + 10 M) \ 2 - M = 20232.
TEST(DisposicionZodivu, MedidasEn1920x1080) {
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[3];
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormZodivu> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormZodivu& f = *a.form;
  ASSERT_DOUBLE_EQ(ATwips(f.width()), 28800);
  ASSERT_DOUBLE_EQ(ATwips(f.height()), 16200);
  const auto esperaEn = [](QWidget* w, double izquierda, double arriba) {
    const RectTw r = GeometriaTw(w);
    EXPECT_DOUBLE_EQ(r.izquierda, izquierda) << w->objectName().toStdString();
    EXPECT_DOUBLE_EQ(r.arriba, arriba) << w->objectName().toStdString();
  };

  // Left to right: return, settings, clear, save, read, print,
  // preferences, binaural, help, start.
  const std::vector<Boton> fila = {Boton::Vuelve, Boton::Ajustes, Boton::Borra,    Boton::Graba, Boton::Lee,
                                   Boton::Imprime, Boton::Prefe,  Boton::Binaural, Boton::Ayuda, Boton::Inicio};
  for (int k = 0; k < 10; ++k) {
    const double x = 20232 - (9 - k) * 1458;
    esperaEn(f.barra()->Celda(fila[k]), x, 1166);
    EXPECT_DOUBLE_EQ(GeometriaTw(f.barra()->Celda(fila[k])).ancho, 1458);
    esperaEn(f.barra()->BotonDe(fila[k]), x + 146, 1166 + 146);
    EXPECT_DOUBLE_EQ(GeometriaTw(f.barra()->BotonDe(fila[k])).ancho, 1166);
  }
  EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible());

  // The option column half a cell in, from three data rows down, one cell
  // a toggle: pause, sound, capitals, bold, then the program's own.
  PanelConmutadores* c = f.conmutadores();
  const std::vector<QLabel*> columna = {c->Celda(Conmutador::Pausa), c->Celda(Conmutador::Sonido),
                                        c->Celda(Conmutador::Capital), c->Celda(Conmutador::Negrita),
                                        c->CeldaOpcion(kOpcionMarcos), c->CeldaOpcion(kOpcionTipo),
                                        c->CeldaOpcion(kOpcionLetras), c->CeldaOpcion(kOpcionNivel)};
  for (int k = 0; k < static_cast<int>(columna.size()); ++k) esperaEn(columna[k], 729, 1845 + k * 1458);
  esperaEn(c->Boton(Conmutador::Pausa), 729 + 146, 1845 + 146);

  // Data panel at 3.2 h down and 1.8 M in; colour and results panels
  // beside it 120 apart; the slider two rows in and one row under it.
  const RectTw datos = GeometriaTw(f.FrmDatos());
  EXPECT_NEAR(datos.izquierda, 2624.4, 1e-9);
  EXPECT_NEAR(datos.arriba, 3110.4, 1e-9);
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  EXPECT_NEAR(color.izquierda, 2624.4 + 6440 + 120, 1e-9);
  EXPECT_NEAR(color.arriba, 3110.4, 1e-9);
  const RectTw resultados = GeometriaTw(f.FrmResultados());
  EXPECT_NEAR(resultados.izquierda, color.izquierda + 3045 + 120, 1e-9);
  EXPECT_NEAR(resultados.arriba, 3110.4, 1e-9);
  // The results panel at its designed size, every row inside it, and the
  // preview under the colour panel clear of the panel's last row.
  EXPECT_DOUBLE_EQ(resultados.ancho, 5295);
  EXPECT_DOUBLE_EQ(resultados.alto, 2570);
  for (int k = 0; k < 4; ++k) {
    EXPECT_LE(GeometriaTw(f.LabelR(k)).Abajo(), resultados.alto) << k;
    EXPECT_LE(GeometriaTw(f.Resul(k)).Abajo(), resultados.alto) << k;
  }
  EXPECT_GE(GeometriaTw(f.LabelR(3)).arriba, GeometriaTw(f.LabelR(2)).Abajo());
  const RectTw vista = GeometriaTw(f.Campo());
  ASSERT_TRUE(f.Campo()->isVisible());
  EXPECT_GE(vista.arriba, resultados.Abajo());

  // The questions drop from the toolbar's lower edge (T + M = 2624),
  // centred under their frames; the end dialog from the return frame back
  // by half its excess over the button: 7110 - (4695 - 1166) \ 2.
  const struct {
    QWidget* panel;
    double izquierda;
  } preguntas[] = {{f.FrmGraba(), 11484 - 1438}, {f.FrmImprime(), 14400 - 1438}, {f.FrmPrefe(), 15858 - 1438},
                   {f.cuadroFinal(), 7110 - 1764}};
  for (const auto& p : preguntas) esperaEn(p.panel, p.izquierda, 2624);
  // The search at the right edge, level with the results panel.
  f.CmdLee_Click();
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  esperaEn(f.FrmBusca(), 28800 - 3255 - 120, resultados.arriba);
  // At its designed 3255 x 7575, its longer list and the controls under
  // it inside the panel, each the control under its own centre.
  PanelBusca* busca = f.FrmBusca();
  EXPECT_DOUBLE_EQ(GeometriaTw(busca).ancho, 3255);
  EXPECT_DOUBLE_EQ(GeometriaTw(busca).alto, 7575);
  EXPECT_DOUBLE_EQ(GeometriaTw(busca->ListaFichBusca()).alto, 2700 + 7575 - 5535);
  QWidget* controles[] = {busca->LblBusca(),  busca->IDBusca(),  busca->ListaFichBusca(), busca->Label1(),
                          busca->FileBusca(), busca->CmdOKLee(), busca->CmdBasura(),      busca->CmdCancelaBusca()};
  for (QWidget* w : controles) {
    EXPECT_TRUE(busca->rect().contains(w->geometry())) << w->objectName().toStdString();
    QWidget* bajo = busca->childAt(w->geometry().center());
    EXPECT_TRUE(bajo == w || w->isAncestorOf(bajo)) << w->objectName().toStdString();
  }
  EXPECT_GE(GeometriaTw(busca->CmdOKLee()).arriba, 7575 - 1000);
  QTest::mouseClick(busca->CmdCancelaBusca(), Qt::LeftButton, {}, busca->CmdCancelaBusca()->rect().center());
  EXPECT_FALSE(busca->isVisible());

  const RectTw pista = GeometriaTw(f.panelDatos()->LinDes());
  EXPECT_NEAR(pista.izquierda, datos.izquierda + 2 * 615, 1e-9);
  EXPECT_NEAR(pista.arriba, datos.Abajo() + 615, 1e-9);
  EXPECT_NEAR(pista.ancho, 6440 - 4 * 615, 1e-9);

  // The palette: dark at start, light after a click on "ID:", dark again;
  // the data panel's background and the header the same in both.
  struct Caso {
    QColor fondo;
    QColor texto;
  };
  const std::vector<Caso> temas = {{{37, 37, 37}, {233, 237, 244}}, {{208, 216, 232}, {20, 20, 70}},
                                   {{37, 37, 37}, {233, 237, 244}}};
  for (int k = 0; k < static_cast<int>(temas.size()); ++k) {
    SCOPED_TRACE(k);
    if (k > 0) f.LblID_Click();
    EXPECT_EQ(f.temaOscuro(), k != 1);
    EXPECT_EQ(f.palette().color(QPalette::Window), temas[k].fondo);
    EXPECT_EQ(f.palette().color(QPalette::WindowText), temas[k].texto);
    EXPECT_EQ(PixelesDe(f.FrmDatos(), QColor(60, 60, 100), false), f.FrmDatos()->width() * f.FrmDatos()->height());
    EXPECT_GT(PixelesDe(f.Cabeza(), QColor(37, 40, 80)), f.Cabeza()->width() * f.Cabeza()->height() / 2);
  }
}

}  // namespace
}  // namespace zev
