// The geoboard's settings screen on every screen size, laid out by the
// puzzles' frame: eleven frames on an origin of ten slots, the toggle
// column with its tips under the frames, the data panel and the chain
// after it, the print, preferences and save questions 1.75 slots left of
// their frames and the binaural list and end dialog centred under theirs.

#include "FormGeoboard.h"
#include "MesaGeoboard.h"
#include "PanelColorGeoboard.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"

#include <QDir>

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasGeoboard : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasGeoboard, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormGeoboard>(GetParam()); }

// Within a pixel: twips become whole pixels once.
void EsperaCerca(double tw, int px, const char* que) { EXPECT_LE(std::abs(APixeles(tw) - px), 1) << que; }

TEST_P(PantallasGeoboard, ElMarcoColocaCadaParte) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormGeoboard> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  FormGeoboard& f = *a.form;
  const MedidasMarcoPuzle m = CalculaMarcoPuzle(ATwips(f.width()), ATwips(f.height()), 10);
  BarraHerramientas* b = f.barra();
  // The eleven frames from the right: start in place 1, return in place 11.
  const std::vector<QWidget*> marcos = {b->Celda(Boton::Inicio), b->Celda(Boton::Ayuda),   b->Celda(Boton::Binaural),
                                        b->Celda(Boton::Prefe),  b->Celda(Boton::Imprime), f.findChild<QWidget*>("Minforme"),
                                        b->Celda(Boton::Lee),    b->Celda(Boton::Graba),   b->Celda(Boton::Borra),
                                        b->Celda(Boton::Ajustes), b->Celda(Boton::Vuelve)};
  for (int k = 1; k <= 11; ++k) {
    QWidget* marco = marcos[k - 1];
    ASSERT_TRUE(marco && marco->isVisible()) << k;
    EsperaCerca(m.X0 - k * m.S, marco->x(), "frame left");
    EsperaCerca(m.T, marco->y(), "frame top");
    EsperaCerca(m.S, marco->width(), "frame side");
  }
  EXPECT_FALSE(b->Celda(Boton::Progreso)->isVisible());
  // The report's tip centred under its frame.
  QLabel* tip = f.TexCmd(FormGeoboard::kTipInforme);
  EXPECT_LE(std::abs(tip->geometry().center().x() - marcos[5]->geometry().center().x()), 1);
  EsperaCerca(m.Y, tip->y(), "tip top");
  // Sound, side, help: a slot apart from three units down.
  PanelConmutadores* c = f.conmutadores();
  for (int k = 0; k < 3; ++k) {
    EsperaCerca(0.5 * m.U, c->CeldaOpcion(k)->x(), "toggle left");
    EsperaCerca(3 * m.U + k * m.S, c->CeldaOpcion(k)->y(), "toggle top");
    const QRect celda = c->CeldaOpcion(k)->geometry();
    const QRect t = c->TipOpcion(k)->geometry();
    EXPECT_LE(std::abs(t.center().x() - celda.center().x()), 1) << k;
  }
  const QWidget* datos = f.FrmDatos();
  EsperaCerca(2.5 * m.U, datos->x(), "data left");
  EsperaCerca(3.5 * m.U, datos->y(), "data top");
  const QWidget* color = f.FrmColor();
  ASSERT_TRUE(color->isVisible());
  EXPECT_EQ(color->y(), datos->y());
  EXPECT_GT(color->x(), datos->geometry().right());
  // The panel's ten bands, the last swatch inside it.
  EXPECT_LE(f.FrmColor()->LblCol(19)->geometry().bottom(), color->height());
  // The questions from their frames' left edges, 1.75 slots back; the end
  // dialog centred under the return frame. A question the screen's edge
  // would cut is moved in, and not checked.
  for (auto [panel, marco] : {std::pair<QWidget*, QWidget*>{f.FrmGraba(), marcos[7]}, {f.FrmPrefe(), marcos[3]},
                              {f.FrmImprime(), marcos[4]}}) {
    if (panel->x() <= 0 || panel->geometry().right() >= f.width() - 1) continue;
    EsperaCerca(ATwips(marco->x()) - 1.75 * m.S, panel->x(), qPrintable(panel->objectName()));
    EXPECT_LE(std::abs(panel->y() - marco->geometry().bottom() - 1), 1) << panel->objectName().toStdString();
  }
  QWidget* fin = f.cuadroFinal();
  if (fin->x() > 0 && fin->geometry().right() < f.width() - 1) {
    EXPECT_LE(std::abs(fin->geometry().center().x() - marcos[10]->geometry().center().x()), 1);
  }
}

// The preview stands under the results panel, inside the form and clear
// of the panels, filled; play lays the board out as large as the screen
// allows, centred, with the command panel beside it and the pegs round.
TEST_P(PantallasGeoboard, LaVistaPreviaYElTablero) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  // Figure 1 a rectangle 3 pegs wide and 2 high.
  QDir(inst.Ruta(QStringLiteral("Prog/GeoBoard"))).removeRecursively();
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/GeoBoard")));
  inst.Escribe(QStringLiteral("Prog/GeoBoard/F1"), "4\r\n-1,-1\r\n2,-1\r\n2,1\r\n-1,1\r\n");
  prueba::ArranqueEjercicio<FormGeoboard> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  FormGeoboard& f = *a.form;
  QWidget* campo = f.Campo();
  ASSERT_TRUE(campo->isVisible());
  const QRect previa = campo->geometry();
  EXPECT_TRUE(f.rect().contains(previa));
  for (QWidget* panel : {static_cast<QWidget*>(f.FrmDatos()), static_cast<QWidget*>(f.FrmColor()),
                         static_cast<QWidget*>(f.FrmResultados())})
    EXPECT_FALSE(previa.intersects(panel->geometry())) << panel->objectName().toStdString();
  EXPECT_GT(previa.height(), 100);
  EXPECT_TRUE(f.previaRellena());

  f.CmdInicio_Click();
  ASSERT_TRUE(f.tableroVivo());
  TableroPixel* t = f.Tablero();
  EXPECT_TRUE(f.rect().contains(t->geometry()));
  // As wide or as high as the form, but for the one step of margin.
  const int64_t paso = f.paso();
  const bool porAlto = std::abs(ATwips(f.height()) - 15 * paso) < paso;
  const bool porAncho = std::abs(ATwips(f.width()) - 17 * paso) < paso;
  // Or, on a screen narrower than 16:9, as large as the command panel
  // beside it allows: no peg under the panel.
  const QWidget* panel = f.mesa().Comandos;
  const double ultimo = ATwips(t->x()) + 16.0 * paso + f.ajustes().puntos;
  const bool junto = ATwips(panel->x()) - ultimo < 2.0 * paso;
  EXPECT_TRUE(porAlto || porAncho || junto) << paso;
  EXPECT_LT(ultimo, ATwips(panel->x())) << "a peg under the command panel";
  EXPECT_LE(std::abs(t->geometry().center().x() - f.width() / 2), 1);
  const auto c = geoboard::DerivaColores(geoboard::ColoresDefecto());
  // A peg round: its middle, and the pixel a radius away along both axes
  // and none along the diagonal.
  const double r = f.ajustes().puntos;
  const QPoint peg(static_cast<int>(paso), static_cast<int>(paso));
  EXPECT_EQ(t->ColorEn(peg.x(), peg.y()), c.puntos);
  EXPECT_EQ(t->ColorEn(peg.x() + r - 15, peg.y()), c.puntos);
  EXPECT_EQ(t->ColorEn(peg.x(), peg.y() + r - 15), c.puntos);
  EXPECT_NE(t->ColorEn(peg.x() + 0.9 * r, peg.y() + 0.9 * r), c.puntos);
  // The model filled.
  ASSERT_EQ(f.modelo().vertices.size(), 4u);
  const QPoint v0 = f.modelo().vertices[0];
  EXPECT_EQ(t->ColorEn(v0.x() + paso / 2.0, v0.y() + paso / 2.0), c.relleno);
  const QWidget* comandos = f.mesa().Comandos;
  EXPECT_TRUE(comandos->isVisible());
  EXPECT_TRUE(f.rect().contains(comandos->geometry()));
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasGeoboard, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
