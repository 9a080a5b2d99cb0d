// The cards game on every screen size: its settings screen by the shell's
// rules, and a game's board with all 18 card places and the answer bar
// inside the window, the bar clear of every card.

#include "FormCartas.h"
#include "MesaCartas.h"

#include "PantallasEjercicio.h"

#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"

#include "Twips.h"

namespace zev {
namespace {

const bool g_pantallas = (prueba::PidePantallasPrueba(), true);

class PantallasCartas : public ::testing::TestWithParam<prueba::PantallaPrueba> {};

TEST_P(PantallasCartas, PanelesEnPantalla) { prueba::CompruebaPantallaAjustes<FormCartas>(GetParam()); }

TEST_P(PantallasCartas, ElTableroYLaBarraDeRespuestasCabenSinTaparCartas) {
  const prueba::PantallaPrueba& p = GetParam();
  prueba::InstalacionPrueba inst;
  prueba::EscribeComunesPantalla(inst, p);
  prueba::ArranqueEjercicio<FormCartas> a(inst, true, prueba::Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  FormCartas& f = *a.form;
  QTest::mouseClick(f.barra()->BotonDe(Boton::Inicio), Qt::LeftButton);
  ASSERT_TRUE(f.juego().enJuego());
  const cartas::MesaCartas& mesa = *f.Mesa();
  const QRect barra(mesa.Comandos()->mapTo(&f, QPoint(0, 0)), mesa.Comandos()->size());
  EXPECT_TRUE(f.rect().contains(barra)) << p.nombre;
  const QRect tablero(mesa.Tablero()->mapTo(&f, QPoint(0, 0)), mesa.Tablero()->size());
  const cartas::Geometria& g = f.juego().geometria();
  for (int s = 1; s <= 18; ++s) {
    const QPoint centro = tablero.topLeft() + QPoint(APixeles(g.huecos[s].x), APixeles(g.huecos[s].y));
    const QRect carta(centro - QPoint(APixeles(g.w), APixeles(g.h)), centro + QPoint(APixeles(g.w), APixeles(g.h)));
    EXPECT_TRUE(tablero.contains(carta)) << p.nombre << " slot " << s;
    EXPECT_FALSE(carta.intersects(barra)) << p.nombre << " slot " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallasCartas, ::testing::ValuesIn(prueba::kPantallasPrueba),
                         prueba::NombrePantalla);

}  // namespace
}  // namespace zev
