// The tangram's settings screen on every screen size, and the puzzles'
// frame as it lays the window out: the toolbar on its origin of eleven
// slots, the toggle column with its tips under the frames, the data panel
// and the chain after it, the pop-ups under their frames.

#include "FormTangram.h"
#include "PanelEsquema.h"
#include "PanelFiguras.h"
#include "TableroPixel.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"

#include <QLabel>
#include <QListWidget>

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasTangram : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

// The preview board shows the figure at its true piece size: on a small
// screen the silhouette may reach past the board's edge, so the board is
// left out of the letters-at-the-edge rule; ElMarcoColocaCadaParte checks
// that it stays clear of the panels.
TEST_P(PantallasTangram, PanelesEnPantalla) {
  prueba::CompruebaPantallaAjustes<FormTangram>(GetParam(), {QStringLiteral("Tablero")});
}

// Within a pixel: twips become whole pixels once.
void EsperaCerca(double tw, int px, const char* que) { EXPECT_LE(std::abs(APixeles(tw) - px), 1) << que; }

// The figure chooser and the figure-times panel over the whole window:
// the chooser's heading ends before the group's frame, its controls stand
// side by side inside the window; the panel's two headings stand apart and
// end before its exit.
TEST_P(PantallasTangram, ElElegidorYElPanelDeTiemposCaben) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormTangram> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  FormTangram& f = *a.form;
  f.CmdFiguras_Click();
  const tangram::PanelFiguras* ch = f.Figuras();
  ASSERT_TRUE(ch->isVisible());
  EXPECT_EQ(ch->size(), f.size());
  EXPECT_LT(ch->RectTitulo().right(), ch->Shape3()->x());
  const std::vector<const QWidget*> fila = {ch->Shape3(), ch->Gmenos(), ch->Gmas(), ch->IconoSalida2()};
  for (size_t k = 0; k + 1 < fila.size(); ++k) EXPECT_LT(fila[k]->geometry().right(), fila[k + 1]->x()) << k;
  EXPECT_LE(ch->IconoSalida2()->geometry().right(), f.width());
  EXPECT_LE(ch->IconoSalida2()->geometry().bottom(), 0.1 * f.height()) << "in the band presses pass over";
  f.IconoSalida2_Click();
  f.CmdEsquema_Click();
  const tangram::PanelEsquema* p = f.Informe();
  ASSERT_TRUE(p->isVisible());
  EXPECT_LT(p->RectLeyenda(0).right(), p->RectLeyenda(1).x());
  EXPECT_LT(p->RectLeyenda(1).right(), p->IconoSalida()->x());
  EXPECT_LE(p->RectLeyenda(0).bottom(), p->LGru(1)->y());
  EXPECT_LE(p->IconoSalida()->geometry().right(), f.width());
}

TEST_P(PantallasTangram, ElMarcoColocaCadaParte) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormTangram> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  FormTangram& f = *a.form;
  const MedidasMarcoPuzle m = CalculaMarcoPuzle(ATwips(f.width()), ATwips(f.height()), 11);
  // The twelve frames from the right: start in place 1, return in place 12.
  const std::vector<QWidget*> marcos = {f.barra()->Celda(Boton::Inicio), f.barra()->Celda(Boton::Ayuda),
                                        f.barra()->Celda(Boton::Binaural), f.barra()->Celda(Boton::Prefe),
                                        f.barra()->Celda(Boton::Imprime),  f.findChild<QWidget*>("Mfiguras"),
                                        f.findChild<QWidget*>("Mesquema"), f.findChild<QWidget*>("Minforme"),
                                        f.barra()->Celda(Boton::Lee),      f.barra()->Celda(Boton::Graba),
                                        f.barra()->Celda(Boton::Borra),    f.barra()->Celda(Boton::Vuelve)};
  for (int k = 1; k <= 12; ++k) {
    QWidget* marco = marcos[k - 1];
    ASSERT_TRUE(marco && marco->isVisible()) << k;
    EsperaCerca(m.X0 - k * m.S, marco->x(), "frame left");
    EsperaCerca(m.T, marco->y(), "frame top");
    EsperaCerca(m.S, marco->width(), "frame side");
  }
  // The chooser's button 40 twips smaller than the others, 20 lower and 40
  // further right in its frame.
  const QWidget* figuras = f.CmdFiguras();
  EsperaCerca(m.X0 - 6 * m.S + m.I + 40, figuras->x(), "chooser left");
  EsperaCerca(m.T + m.I + 20, figuras->y(), "chooser top");
  EsperaCerca(m.B - 40, figuras->width(), "chooser width");
  EsperaCerca(m.B - 40, figuras->height(), "chooser height");
  EsperaCerca(m.B, f.CmdEsquema()->width(), "figure-times button");
  // The binaural list hangs centred under its frame.
  const QWidget* binaural = f.Binaurales();
  EXPECT_LE(std::abs(binaural->geometry().center().x() - marcos[2]->geometry().center().x()), 1);
  EsperaCerca(m.Y, binaural->y(), "binaural top");
  EsperaCerca(2535, binaural->width(), "binaural width");
  // The figure-times panel: every group name's words fit its column, the
  // last figure's row stays on the screen.
  const tangram::PanelEsquema* informe = f.Informe();
  for (int g = 1; g <= 16; ++g) {
    const QLabel* l = informe->LGru(g);
    for (const QString& palabra : l->text().split(u' ', Qt::SkipEmptyParts))
      EXPECT_LE(l->fontMetrics().horizontalAdvance(palabra), l->width()) << g << " " << palabra.toStdString();
    EXPECT_LE(l->geometry().right(), f.width()) << g;
  }
  if (informe->total() > 0) { EXPECT_LE(informe->LSi(informe->total())->geometry().bottom(), f.height()); }
  EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible());
  EXPECT_FALSE(f.barra()->BotonDe(Boton::Progreso)->isVisible());
  // A toolbar tip centred under its frame.
  QLabel* tip = f.TexCmd(FormTangram::kTipEsquema);
  EXPECT_LE(std::abs(tip->geometry().center().x() - marcos[6]->geometry().center().x()), 1);
  EsperaCerca(m.Y, tip->y(), "tip top");
  // The toggle column: sound, centre, board game, lines, a slot apart from
  // three units down, each tip centred under its frame.
  PanelConmutadores* c = f.conmutadores();
  for (int k = 0; k < 4; ++k) {
    EsperaCerca(0.5 * m.U, c->CeldaOpcion(k)->x(), "toggle left");
    EsperaCerca(3 * m.U + k * m.S, c->CeldaOpcion(k)->y(), "toggle top");
    const QRect celda = c->CeldaOpcion(k)->geometry();
    const QRect t = c->TipOpcion(k)->geometry();
    EXPECT_LE(std::abs(t.center().x() - celda.center().x()), 1) << k;
    EXPECT_LE(std::abs(t.top() - celda.bottom() - 1), 1) << k;
  }
  // The data panel, then the colour and results panels level with it
  // where the row fits the screen (the narrowest one takes the shell's
  // arrangement, which the settings screen check covers).
  const QWidget* datos = f.FrmDatos();
  EsperaCerca(2.5 * m.U, datos->x(), "data left");
  EsperaCerca(3.5 * m.U, datos->y(), "data top");
  const QWidget* color = f.modosColor()->FrmColor();
  const QWidget* resultados = f.FrmResultados();
  EXPECT_EQ(color->y(), datos->y());
  EXPECT_GT(color->x(), datos->geometry().right());
  if (GetParam().ancho > 1024) {
    EXPECT_EQ(resultados->y(), datos->y());
    EXPECT_GT(resultados->x(), color->geometry().right());
  }
  // The preview board within the form, clear of the panels and toggles.
  const QWidget* tablero = f.Tablero();
  ASSERT_TRUE(tablero && tablero->isVisible());
  EXPECT_TRUE(f.rect().contains(tablero->geometry()));
  for (const QWidget* w : {datos, color, static_cast<const QWidget*>(resultados),
                           static_cast<const QWidget*>(c->CeldaOpcion(3))})
    EXPECT_FALSE(tablero->geometry().intersects(w->geometry())) << w->objectName().toStdString();
  // The pop-ups hang centred under their frames, within the screen.
  for (auto [panel, marco] : {std::pair<QWidget*, QWidget*>{f.FrmGraba(), marcos[9]}, {f.FrmPrefe(), marcos[3]},
                              {f.FrmImprime(), marcos[4]}}) {
    if (panel->geometry().right() >= f.width() - APixeles(120) - 1) continue;
    EXPECT_LE(std::abs(panel->geometry().center().x() - marco->geometry().center().x()), 1)
        << panel->objectName().toStdString();
    EXPECT_LE(std::abs(panel->y() - marco->geometry().bottom() - 1), 1) << panel->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasTangram, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
