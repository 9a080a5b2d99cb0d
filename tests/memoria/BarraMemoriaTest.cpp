// The visual memory exercise's toolbar and side tips: ten cells centred on
// the screen in the program's order, no progress chart, and moving the
// pointer from one button to the next leaves exactly its tip on show, the
// level's and the sample number's included.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace memoria;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<FormMemoria>;

QRect APixeles(const RectTw& r) {
  return {zev::APixeles(r.izquierda), zev::APixeles(r.arriba), zev::APixeles(r.ancho), zev::APixeles(r.alto)};
}

class BarraMemoriaTest : public ::testing::Test {
 protected:
  BarraMemoriaTest() : arranque(inst) {}
  FormMemoria& form() { return *arranque.form; }
  // The tips on show, toolbar's and toggles' alike.
  QStringList TipsVisibles() {
    QStringList v;
    for (int i = 0; i < 22; ++i)
      if (form().TexCmd(i)->isVisible()) v << form().TexCmd(i)->text();
    PanelConmutadores* c = form().conmutadores();
    for (int k = 0; k < c->numeroOpciones(); ++k)
      if (c->TipOpcion(k)->isVisible()) v << c->TipOpcion(k)->text();
    return v;
  }

  InstalacionPrueba inst;
  Arranque arranque;
};

// From the left: return, preview, clear, save, load, print, preferences,
// binaurals, help, start; each frame 0.09 of the screen height, the row at
// 1.2 header heights, its right end where ten frames centred end.
TEST_F(BarraMemoriaTest, DiezCeldasCentradasSinProgreso) {
  ASSERT_TRUE(form().arrancado());
  BarraHerramientas* b = form().barra();
  const double W = ATwips(form().width()), H = ATwips(form().height());
  const double lado = RedondeaPar(0.09 * H);
  const double arriba = RedondeaPar(1.2 * RedondeaPar(0.06 * H));
  const Boton orden[] = {Boton::Vuelve, Boton::Ajustes, Boton::Borra, Boton::Graba,   Boton::Lee,
                         Boton::Imprime, Boton::Prefe,  Boton::Binaural, Boton::Ayuda, Boton::Inicio};
  const double derecha = static_cast<int>(RedondeaPar(W + 10 * lado)) / 2 - lado;
  const double tw = TwipsPorPixelPantalla();
  for (int k = 0; k < 10; ++k) {
    const RectTw c = GeometriaTw(b->Celda(orden[k]));
    SCOPED_TRACE(k);
    EXPECT_TRUE(b->Celda(orden[k])->isVisible());
    EXPECT_NEAR(c.izquierda, derecha - (9 - k) * lado, tw);
    EXPECT_NEAR(c.arriba, arriba, tw);
    EXPECT_NEAR(c.ancho, lado, tw);
  }
  EXPECT_FALSE(b->Celda(Boton::Progreso)->isVisible());
  EXPECT_FALSE(b->BotonDe(Boton::Progreso)->isVisible());
}

// The data panel two frames in at 3.2 header heights; the results panel
// 120 twips right of it, top-aligned; the colour panel, 4.5 by 4.05 rows,
// 120 under the results panel; the toggle column half a frame in, from
// the data panel's top, one frame apart. Switching the theme twice leaves
// every panel where it was.
TEST_F(BarraMemoriaTest, LosPanelesEnSusSitios) {
  ASSERT_TRUE(form().arrancado());
  const double H = ATwips(form().height());
  const double W = RedondeaPar(0.09 * H), h = RedondeaPar(0.06 * H);
  const double tw = TwipsPorPixelPantalla();
  const RectTw datos = GeometriaTw(form().FrmDatos());
  const RectTw resultados = GeometriaTw(form().FrmResultados());
  const RectTw color = GeometriaTw(form().modosColor()->FrmColor());
  EXPECT_NEAR(datos.izquierda, 2 * W, tw);
  EXPECT_NEAR(datos.arriba, 3.2 * h, tw);
  EXPECT_NEAR(resultados.izquierda, datos.Derecha() + 120, tw);
  EXPECT_NEAR(resultados.arriba, datos.arriba, tw);
  EXPECT_NEAR(color.izquierda, resultados.izquierda, tw);
  EXPECT_NEAR(color.arriba, resultados.Abajo() + 120, tw);
  EXPECT_NEAR(color.ancho, 4.5 * 615, tw);
  EXPECT_NEAR(color.alto, 4.05 * 615, tw);
  PanelConmutadores* c = form().conmutadores();
  const QWidget* columna[] = {c->Celda(Conmutador::Pausa), c->Celda(Conmutador::Sonido), c->CeldaOpcion(kOpcionTipo),
                              c->CeldaOpcion(kOpcionContenido), c->CeldaOpcion(kOpcionNivel),
                              c->CeldaOpcion(kOpcionFigura)};
  for (int k = 0; k < 6; ++k) {
    const RectTw celda = GeometriaTw(columna[k]);
    EXPECT_NEAR(celda.izquierda, RedondeaPar(0.5 * W), tw) << k;
    EXPECT_NEAR(celda.arriba, datos.arriba + k * W, tw) << k;
  }
  QWidget* id = form().findChild<QWidget*>(QStringLiteral("LblID"));
  ASSERT_NE(id, nullptr);
  QTest::mouseClick(id, Qt::LeftButton);
  QTest::mouseClick(id, Qt::LeftButton);
  EXPECT_EQ(form().FrmDatos()->geometry(), APixeles(datos));
  EXPECT_EQ(form().FrmResultados()->geometry(), APixeles(resultados));
  EXPECT_EQ(form().modosColor()->FrmColor()->geometry(), APixeles(color));
}

TEST_F(BarraMemoriaTest, CadaBotonDejaSoloSuTip) {
  ASSERT_TRUE(form().arrancado());
  PanelConmutadores* c = form().conmutadores();
  const auto mueve = [](QWidget* w) { QTest::mouseMove(w, w->rect().center()); };
  mueve(form().barra()->BotonDe(Boton::Inicio));
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Inicia ")});
  mueve(c->BotonOpcion(kOpcionNivel));
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Nivel 1 ")});
  QTest::mouseClick(c->BotonOpcion(kOpcionNivel), Qt::LeftButton);
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Nivel 2 ")});
  mueve(c->BotonOpcion(kOpcionFigura));
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Num. figura ")});
  mueve(c->BotonOpcion(kOpcionContenido));
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Banderas ")});
  mueve(form().barra()->BotonDe(Boton::Ajustes));
  EXPECT_EQ(TipsVisibles(), QStringList{QStringLiteral(" Vista ")});
}

}  // namespace
}  // namespace zev
