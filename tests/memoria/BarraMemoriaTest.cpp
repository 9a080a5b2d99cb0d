// The visual memory exercise's toolbar and side tips: ten cells centred on
// the screen in the program's order, no progress chart, and moving the
// pointer from one button to the next leaves exactly its tip on show, the
// level's and the sample number's included.

#include "FormMemoria.h"

#include "ArranqueEjercicioPrueba.h"

#include "BarraHerramientas.h"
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
