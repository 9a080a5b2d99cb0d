// The parquetry's settings screen on every screen size, and the puzzles'
// frame as it lays the window out: the toolbar of eleven frames on its
// origin of ten slots, the toggle column, the data panel and the chain
// after it (rotation, results, colours, the plan), the pop-ups one slot
// left of their frames, the preview within the screen, and the play
// screen.

#include "FormParquetry.h"
#include "PanelColorParquetry.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "LienzoEjercicio.h"
#include "TableroPixel.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasParquetry : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasParquetry, PanelesEnPantalla) {
  const std::vector<prueba::EstadoVista<FormParquetry>> estados = {
      {QStringLiteral("juego"), [](FormParquetry& f) {
         f.CmdInicio_Click();
         return f.Tablero()->isVisible();
       }}};
  prueba::CompruebaPantallaAjustes<FormParquetry>(GetParam(), {}, estados);
}

void EsperaCerca(double tw, int px, const char* que) { EXPECT_LE(std::abs(APixeles(tw) - px), 1) << que; }

TEST_P(PantallasParquetry, ElMarcoColocaCadaParte) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, GetParam());
  prueba::ArranqueEjercicio<FormParquetry> a(inst, true, prueba::Pantalla(GetParam()));
  ASSERT_TRUE(a.form->arrancado());
  FormParquetry& f = *a.form;
  const MedidasMarcoPuzle m = CalculaMarcoPuzle(ATwips(f.width()), ATwips(f.height()), 10);
  const std::vector<QWidget*> marcos = {f.barra()->Celda(Boton::Inicio), f.barra()->Celda(Boton::Ayuda),
                                        f.barra()->Celda(Boton::Binaural), f.barra()->Celda(Boton::Prefe),
                                        f.barra()->Celda(Boton::Imprime),  f.findChild<QWidget*>("Minforme"),
                                        f.barra()->Celda(Boton::Lee),      f.barra()->Celda(Boton::Graba),
                                        f.barra()->Celda(Boton::Borra),    f.barra()->Celda(Boton::Ajustes),
                                        f.barra()->Celda(Boton::Vuelve)};
  for (int k = 1; k <= 11; ++k) {
    QWidget* marco = marcos[k - 1];
    ASSERT_TRUE(marco && marco->isVisible()) << k;
    EsperaCerca(m.X0 - k * m.S, marco->x(), "frame left");
    EsperaCerca(m.T, marco->y(), "frame top");
  }
  EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible());
  PanelConmutadores* c = f.conmutadores();
  for (int k = 0; k < 3; ++k) {
    EsperaCerca(0.5 * m.U, c->CeldaOpcion(k)->x(), "toggle left");
    EsperaCerca(3 * m.U + k * m.S, c->CeldaOpcion(k)->y(), "toggle top");
  }
  const QWidget* datos = f.FrmDatos();
  EsperaCerca(2.5 * m.U, datos->x(), "data left");
  EsperaCerca(3.5 * m.U, datos->y(), "data top");
  // The chain: rotation, results level with the data panel where the row
  // fits; the colours under the rotation panel, the plan under them.
  const QWidget* giro = f.FrmGiro();
  const QWidget* resultados = f.FrmResultados();
  const QWidget* color = f.FrmColor();
  EXPECT_EQ(giro->y(), datos->y());
  EXPECT_GT(giro->x(), datos->geometry().right());
  // Where the open search's column leaves no room for the row, the results
  // stand under the data panel.
  if (GetParam().ancho >= 1366) {
    EXPECT_EQ(resultados->y(), datos->y());
    EXPECT_GT(resultados->x(), giro->geometry().right());
  } else {
    EXPECT_EQ(resultados->x(), datos->x());
    EXPECT_GT(resultados->y(), datos->geometry().bottom());
  }
  EXPECT_EQ(color->x(), giro->x());
  EXPECT_GT(color->y(), giro->geometry().bottom());
  EXPECT_EQ(f.Panta()->x(), color->x());
  EXPECT_GT(f.Panta()->y(), color->geometry().bottom());
  // The preview within the screen, in the form's proportions.
  const QRect muestra = f.Muestra()->geometry();
  EXPECT_TRUE(f.rect().contains(muestra));
  EXPECT_NEAR(double(muestra.width()) / muestra.height(), double(f.width()) / f.height(), 0.02);
  // The print, preferences and save panels one slot left of centred under
  // their frames.
  for (auto [panel, marco] : {std::pair<QWidget*, QWidget*>{f.FrmGraba(), marcos[7]}, {f.FrmPrefe(), marcos[3]},
                              {f.FrmImprime(), marcos[4]}}) {
    if (panel->geometry().right() >= f.width() - APixeles(120) - 1 || panel->x() <= 0) continue;
    EXPECT_LE(std::abs(panel->geometry().center().x() + marco->width() - marco->geometry().center().x()), 2)
        << panel->objectName().toStdString();
  }
  // The knob a square.
  f.panelDatos()->LabelD_Click(0);
  EXPECT_EQ(f.panelDatos()->Deslizador()->width(), f.panelDatos()->Deslizador()->height());
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasParquetry, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
