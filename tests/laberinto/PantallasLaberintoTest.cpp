// The settings screens of the maze and the path on every screen size, and
// the puzzles' frame as it lays them out: the nine toolbar frames centred
// on the screen, the toggle column with its tips under the frames, the
// data panel and the chain after it, the save, preferences and print
// questions hung 1.75 slots (maze) or 1.5 slots (path) left of their
// frames, the search level with the data panel, the report and progress
// buttons hidden after both theme changes.

#include "FormMaze.h"
#include "FormPath.h"

#include "InstalacionLaberinto.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"

#include "PantallasEjercicio.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

template <typename Form>
void PreparaAyuda(const prueba::InstalacionPrueba& inst) {
  const bool maze = std::is_same_v<Form, FormMaze>;
  EXPECT_TRUE(prueba::InstalaAyudaLaberinto(inst, maze ? QStringLiteral("ZEV_Maze") : QStringLiteral("ZEV_Path"),
                                            maze ? QStringLiteral(".jpg") : QStringLiteral(".JPG"))
                  .isEmpty());
}

// Within a pixel: twips become whole pixels once.
void EsperaCerca(double tw, int px, const std::string& que) { EXPECT_LE(std::abs(APixeles(tw) - px), 1) << que; }

template <typename Form>
void CompruebaMarco(const prueba::PantallaPrueba& p) {
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  PreparaAyuda<Form>(inst);
  prueba::ArranqueEjercicio<Form> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  Form& f = *a.form;
  const bool maze = std::is_same_v<Form, FormMaze>;
  for (int tema = 0; tema < 3; ++tema) {
    const std::string en = std::string(p.nombre) + " theme " + std::to_string(tema);
    const MedidasMarcoPuzle m = CalculaMarcoPuzle(ATwips(f.width()), ATwips(f.height()), 9);
    // The nine frames from the right: start in place 1, return in place 9,
    // the row running from the middle 4.5 slots each way.
    const std::vector<Boton> orden = {Boton::Inicio, Boton::Ayuda, Boton::Binaural, Boton::Prefe, Boton::Imprime,
                                      Boton::Lee,    Boton::Graba, Boton::Borra,    Boton::Vuelve};
    for (int k = 1; k <= 9; ++k) {
      QWidget* marco = f.barra()->Celda(orden[k - 1]);
      ASSERT_TRUE(marco && marco->isVisible()) << k << en;
      EsperaCerca(m.X0 - k * m.S, marco->x(), "frame left" + en);
      EsperaCerca(m.T, marco->y(), "frame top" + en);
    }
    EsperaCerca(ATwips(f.width()) / 2 + 4.5 * m.S, f.barra()->Celda(Boton::Inicio)->geometry().right() + 1,
                "row's right end" + en);
    EXPECT_FALSE(f.barra()->Celda(Boton::Progreso)->isVisible()) << en;
    EXPECT_FALSE(f.barra()->BotonDe(Boton::Progreso)->isVisible()) << en;
    // The toggle column: sound, then the maze's entry position.
    PanelConmutadores* c = f.conmutadores();
    ASSERT_EQ(c->numeroOpciones(), maze ? 2 : 1);
    for (int k = 0; k < c->numeroOpciones(); ++k) {
      EsperaCerca(0.5 * m.U, c->CeldaOpcion(k)->x(), "toggle left" + en);
      EsperaCerca(3 * m.U + k * m.S, c->CeldaOpcion(k)->y(), "toggle top" + en);
    }
    const QWidget* datos = f.FrmDatos();
    EsperaCerca(2.5 * m.U, datos->x(), "data left" + en);
    EsperaCerca(3.5 * m.U, datos->y(), "data top" + en);
    EXPECT_EQ(f.modosColor()->FrmColor()->y(), datos->y()) << en;
    EXPECT_EQ(f.FrmBusca()->y(), datos->y()) << en;
    // The questions hang left of their frames by the program's slots,
    // unless the screen's edge holds them in.
    const double izquierda = maze ? 1.75 : 1.5;
    for (auto [panel, boton] : {std::pair<QWidget*, Boton>{f.FrmGraba(), Boton::Graba}, {f.FrmPrefe(), Boton::Prefe},
                                {f.FrmImprime(), Boton::Imprime}}) {
      const QWidget* marco = f.barra()->Celda(boton);
      const double esperada = IzquierdaBajoMarco(ATwips(marco->x()), m.S, ATwips(panel->width()), izquierda);
      if (esperada < 0) continue;
      EsperaCerca(esperada, panel->x(), panel->objectName().toStdString() + en);
      EXPECT_LE(std::abs(panel->y() - marco->geometry().bottom() - 1), 1) << panel->objectName().toStdString() << en;
    }
    QTest::mouseClick(f.template findChild<QWidget*>(QStringLiteral("LblID")), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
}

using Pantallas = ::testing::TestWithParam<prueba::PantallaPrueba>;

TEST_P(Pantallas, PanelesEnPantallaMaze) {
  prueba::CompruebaPantallaAjustes<FormMaze>(GetParam(), {}, {}, {}, &PreparaAyuda<FormMaze>);
}
TEST_P(Pantallas, PanelesEnPantallaPath) {
  prueba::CompruebaPantallaAjustes<FormPath>(GetParam(), {}, {}, {}, &PreparaAyuda<FormPath>);
}
TEST_P(Pantallas, ElMarcoColocaCadaParteMaze) { CompruebaMarco<FormMaze>(GetParam()); }
TEST_P(Pantallas, ElMarcoColocaCadaPartePath) { CompruebaMarco<FormPath>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pantallas, Pantallas, ::testing::ValuesIn(prueba::kPantallasPrueba), prueba::NombrePantalla);

}  // namespace
}  // namespace zev
