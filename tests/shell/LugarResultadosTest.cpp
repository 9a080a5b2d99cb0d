// The results panel aside for the slider: shown there where the place is
// free, out of view where that place lies under the open search or over a
// preview on show, and back at its place, shown, once the slider is put away.

#include "LugarResultados.h"

#include "Twips.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(LugarResultados, ApartadoSoloDondeNoTapaLaBuscaNiLaVista) {
  struct Caso {
    const char* nombre;
    QRect busca;
    QRect vista;
    bool visibleApartado;
  };
  // The panel stands at (0, 400) and aside at (300, 0), 200 x 150 pixels.
  const Caso casos[] = {
      {"nothing at the place aside", {}, QRect(700, 0, 200, 200), true},
      {"a preview under the place aside", {}, QRect(450, 100, 300, 300), false},
      {"the open search over the place aside", QRect(400, 0, 100, 500), {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QWidget form;
    form.resize(1000, 800);
    auto* panel = new QWidget(&form);
    panel->resize(200, 150);
    auto* busca = new QWidget(&form);
    busca->setGeometry(c.busca);
    busca->setVisible(!c.busca.isNull());
    auto* vista = new QWidget(&form);
    vista->setGeometry(c.vista);
    vista->setVisible(!c.vista.isNull());
    form.show();
    LugarResultados lugar;
    lugar.Coloca(panel, {0, ATwips(400), 0, 0}, RectTw{ATwips(300), 0, 0, 0});
    const QPoint enSuSitio = panel->pos();
    lugar.Sigue(true, busca, {vista});
    EXPECT_EQ(panel->pos(), QPoint(300, 0));
    EXPECT_EQ(panel->isVisible(), c.visibleApartado);
    lugar.Sigue(false, busca, {vista});
    EXPECT_EQ(panel->pos(), enSuSitio);
    EXPECT_TRUE(panel->isVisible());
  }
}

}  // namespace
}  // namespace zev
