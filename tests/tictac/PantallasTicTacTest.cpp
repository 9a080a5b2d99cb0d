// The tic-tac exercise's settings screen on every screen size, and its
// layout numbers on the design's screen and on 1024 x 768.

#include "FormTicTac.h"

#include "PantallasEjercicio.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "Disposicion.h"

#include <QImage>
#include <QTest>

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasTicTac : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasTicTac, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormTicTac>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasTicTac, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

bool Cerca(double a, double b) { return std::abs(a - b) <= 16; }

// 1920 x 1080, with the standard permission: header 972 high, the data
// panel three units (907) in and 3.2 headers down; right of it the
// results panel with the rotation panel under it and the colour panel,
// 240 apart from the data panel's top; the preview board 240 under the
// colour panel, as wide and square. The header and the data panel in
// their own colours in both themes.
TEST(PantallasTicTacDiseno, LosPanelesDelDiseno) {
  prueba::InstalacionPrueba inst;
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[3];
  ASSERT_EQ(p.ancho, 1920);
  prueba::EscribeComunesPantalla(inst, p);
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"0\",\"\",#FALSE#\r\n\"S\",#FALSE#,#FALSE#\r\n");
  prueba::ArranqueEjercicio<FormTicTac> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormTicTac& f = *a.form;
  const RectTw datos = GeometriaTw(f.FrmDatos());
  EXPECT_PRED2(Cerca, datos.izquierda, 3 * 907);
  EXPECT_PRED2(Cerca, datos.arriba, 3110.4);
  const RectTw resultados = GeometriaTw(f.FrmResultados());
  const RectTw giro = GeometriaTw(f.FrmGiro());
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  const RectTw tablero = GeometriaTw(f.Campo());
  EXPECT_PRED2(Cerca, resultados.izquierda, datos.Derecha() + 240);
  EXPECT_PRED2(Cerca, resultados.arriba, datos.arriba);
  EXPECT_PRED2(Cerca, giro.izquierda, resultados.izquierda);
  EXPECT_PRED2(Cerca, giro.arriba, resultados.Abajo() + 240);
  EXPECT_PRED2(Cerca, color.izquierda, resultados.Derecha() + 240);
  EXPECT_PRED2(Cerca, color.arriba, datos.arriba);
  EXPECT_PRED2(Cerca, tablero.izquierda, color.izquierda);
  EXPECT_PRED2(Cerca, tablero.arriba, color.Abajo() + 240);
  EXPECT_PRED2(Cerca, tablero.ancho, color.ancho);
  EXPECT_PRED2(Cerca, tablero.alto, color.ancho);
  for (QWidget* w : {static_cast<QWidget*>(f.FrmResultados()), static_cast<QWidget*>(f.FrmGiro()),
                     static_cast<QWidget*>(f.modosColor()->FrmColor()), static_cast<QWidget*>(f.Campo())})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  ASSERT_TRUE(f.CmdInforme()->isVisible());
  // The questions drop centred under their frames, the end dialog from the
  // return frame's left, back by half of what it is wider than the button.
  const auto celda = [&](Boton b) { return GeometriaTw(f.barra()->Celda(b)); };
  for (const auto& [pregunta, boton] : {std::pair<QWidget*, Boton>{f.FrmGraba(), Boton::Graba},
                                        {f.FrmImprime(), Boton::Imprime}, {f.FrmPrefe(), Boton::Prefe}}) {
    const RectTw r = GeometriaTw(pregunta), c = celda(boton);
    EXPECT_PRED2(Cerca, r.izquierda + r.ancho / 2, c.izquierda + c.ancho / 2) << pregunta->objectName().toStdString();
    EXPECT_PRED2(Cerca, r.arriba, c.Abajo()) << pregunta->objectName().toStdString();
  }
  const RectTw final = GeometriaTw(f.cuadroFinal()), vuelve = celda(Boton::Vuelve);
  const double boton = GeometriaTw(f.barra()->BotonDe(Boton::Vuelve)).ancho;
  EXPECT_PRED2(Cerca, final.izquierda, vuelve.izquierda - (final.ancho - boton) / 2);
  EXPECT_PRED2(Cerca, final.arriba, vuelve.Abajo());

  // The palette opens right of the colour panel, the board it recolours
  // in view.
  QWidget* rol = f.modosColor()->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol1"));
  ASSERT_NE(rol, nullptr);
  QTest::mouseClick(rol, Qt::LeftButton, {}, rol->rect().center());
  ASSERT_TRUE(f.panelColores()->paletaVisible());
  const QWidget* paleta = f.panelColores()->FrmNormal();
  EXPECT_PRED2(Cerca, GeometriaTw(paleta).izquierda, color.Derecha() + 120);
  EXPECT_PRED2(Cerca, GeometriaTw(paleta).arriba, color.arriba);
  for (const QWidget* w : {static_cast<const QWidget*>(f.Campo()), static_cast<const QWidget*>(f.modosColor()->FrmColor())})
    EXPECT_FALSE(paleta->geometry().intersects(w->geometry())) << w->objectName().toStdString();
  f.panelColores()->OcultaPaletas();

  // The header's colour beside "ID:", and the data panel's under its last
  // row (the panel is 7.05 rows high), in the dark theme and the light.
  for (int tema = 0; tema < 2; ++tema) {
    SCOPED_TRACE(tema == 0 ? "dark" : "light");
    const QImage imagen = f.grab().toImage();
    EXPECT_EQ(imagen.pixelColor(APixeles(AnchoPantallaTwips() / 4), 2), QColor(37, 40, 80));
    const QRect panel = f.FrmDatos()->geometry();
    EXPECT_EQ(imagen.pixelColor(panel.left() + 20, panel.bottom() - 1), QColor(60, 60, 100));
    f.LblID_Click();
  }
}

// 1920 x 1080: the eye caption against the screen's right edge, centred
// in the header; the search panel 240 in from the right edge at the data
// panel's top, closed and on each opening; each option's tip centred under
// its own frame.
TEST(PantallasTicTacDiseno, ElOjoLaBuscaYLosTipsDeLaColumna) {
  prueba::InstalacionPrueba inst;
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[3];
  ASSERT_EQ(p.ancho, 1920);
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormTicTac> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormTicTac& f = *a.form;
  const double W = AnchoPantallaTwips();
  QWidget* ojo = f.findChild<QWidget*>(QStringLiteral("Ojo"));
  ASSERT_NE(ojo, nullptr);
  for (int vez = 0; vez < 2; ++vez) {
    const QRect r(ojo->mapTo(&f, QPoint(0, 0)), ojo->size());
    EXPECT_LE(std::abs(r.right() + 1 - f.width()), 1) << vez;
    const QWidget* cabeza = ojo->parentWidget();
    EXPECT_LE(std::abs(ojo->y() + ojo->height() / 2 - cabeza->height() / 2), 1) << vez;
    // The caption keeps its place when its text changes.
    f.Ojo_Click();
  }

  const auto enSuSitio = [&](const char* cuando) {
    const RectTw b = GeometriaTw(f.FrmBusca());
    EXPECT_PRED2(Cerca, b.izquierda, W - b.ancho - 240) << cuando;
    EXPECT_PRED2(Cerca, b.arriba, GeometriaTw(f.FrmDatos()).arriba) << cuando;
  };
  enSuSitio("closed");
  for (const char* cuando : {"first opening", "second opening"}) {
    f.CmdLee_Click();
    ASSERT_TRUE(f.FrmBusca()->isVisible()) << cuando;
    enSuSitio(cuando);
    f.CmdCancelaBusca_Click();
    ASSERT_FALSE(f.FrmBusca()->isVisible()) << cuando;
  }

  // The tips, shown by the pointer over each toggle: centred on the
  // column, their top at their own frame's bottom.
  PanelConmutadores* c = f.conmutadores();
  struct Puesto {
    QWidget* boton;
    QWidget* marco;
    QLabel* tip;
  };
  std::vector<Puesto> columna;
  for (int k = 0; k < c->numeroOpciones(); ++k) columna.push_back({c->BotonOpcion(k), c->CeldaOpcion(k), c->TipOpcion(k)});
  for (const Conmutador s : {Conmutador::Pausa, Conmutador::Ayuda})
    columna.push_back({c->Boton(s), c->Celda(s), f.TexCmd(kTipsConmutadores[static_cast<int>(s)])});
  int vistos = 0;
  for (const Puesto& puesto : columna) {
    if (!puesto.boton->isVisible()) continue;
    QTest::mouseMove(puesto.boton, puesto.boton->rect().center());
    QCoreApplication::processEvents();
    const std::string nombre = puesto.boton->objectName().toStdString();
    ASSERT_TRUE(puesto.tip->isVisible()) << nombre;
    const RectTw t = GeometriaTw(puesto.tip), m = GeometriaTw(puesto.marco);
    EXPECT_PRED2(Cerca, t.izquierda + t.ancho / 2, m.izquierda + m.ancho / 2) << nombre;
    EXPECT_PRED2(Cerca, t.arriba, m.Abajo()) << nombre;
    ++vistos;
  }
  EXPECT_GE(vistos, 6);
}

// 1024 x 768 (15360 x 11520 twips): the data panel at 3 x 645 = 1935 and
// 3.2 x 691 = 2211.2, the option column half a frame (518) in from the
// left edge from the data panel's top; with no room for the panels in a
// row from the data panel the shell's arrangement, the rotation panel on
// the screen.
TEST(PantallasTicTacDiseno, LasMedidasDeLaPantallaPequena) {
  prueba::InstalacionPrueba inst;
  const prueba::PantallaPrueba& p = prueba::kPantallasPrueba[0];
  ASSERT_EQ(p.ancho, 1024);
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormTicTac> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormTicTac& f = *a.form;
  const RectTw datos = GeometriaTw(f.FrmDatos());
  EXPECT_PRED2(Cerca, datos.izquierda, 1935);
  EXPECT_PRED2(Cerca, datos.arriba, 2211.2);
  const RectTw puntero = GeometriaTw(f.conmutadores()->CeldaOpcion(0));
  EXPECT_PRED2(Cerca, puntero.izquierda, 518);
  EXPECT_PRED2(Cerca, puntero.arriba, 2211.2);
  EXPECT_PRED2(Cerca, puntero.ancho, 1037);
  const RectTw color = GeometriaTw(f.modosColor()->FrmColor());
  EXPECT_PRED2(Cerca, color.izquierda, datos.Derecha() + 120);
  const RectTw giro = GeometriaTw(f.FrmGiro());
  EXPECT_PRED2(Cerca, giro.izquierda, color.izquierda);
  EXPECT_GE(giro.arriba, color.Abajo() + 240 - 16);
  EXPECT_LE(giro.Derecha(), 15360);
}

}  // namespace
}  // namespace zev
