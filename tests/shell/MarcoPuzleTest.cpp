// The puzzles' frame on its own: its quantities at two screen sizes, the
// toolbar on an origin of its own count of slots, pop-ups hung under their
// frames centred or some slots to the left, and the panel chain after the
// data panel.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <tuple>

namespace zev {
namespace {

TEST(MarcoPuzle, LasMedidasSaleDelTamanoDeLaPantalla) {
  struct Caso {
    double ancho, alto;
    MedidasMarcoPuzle m;
  };
  // 1920 x 1080 and 1024 x 768 at 15 twips a pixel; halves go to even.
  const Caso casos[] = {{28800, 16200, {972, 1458, 1166, 146, 907, 1166, 2624, 22419}},
                        {15360, 11520, {691, 1037, 830, 104, 645, 829, 1866, 13384}}};
  for (const Caso& c : casos) {
    const MedidasMarcoPuzle m = CalculaMarcoPuzle(c.ancho, c.alto, 11);
    EXPECT_EQ(std::tie(m.H, m.S, m.B, m.I, m.U, m.T, m.Y, m.X0),
              std::tie(c.m.H, c.m.S, c.m.B, c.m.I, c.m.U, c.m.T, c.m.Y, c.m.X0))
        << c.ancho;
  }
}

// Twelve frames on eleven slots run from half a slot left of the screen's
// middle by 6 slots to its right by 5.5; another count moves the origin.
TEST(MarcoPuzle, LaBarraCuentaSuOrigenEnHuecos) {
  const MedidasBarra b = MedidasBarraPuzle(28800, 16200, 12, 11);
  ASSERT_EQ(b.izquierdas.size(), 12u);
  EXPECT_EQ(b.izquierdas.front(), 22419 - 1458);
  EXPECT_EQ(b.izquierdas.back(), 22419 - 12 * 1458);
  EXPECT_EQ(b.izquierdas.back(), RedondeaPar(14400 - 6.5 * 1458));
  EXPECT_EQ(b.izquierdas.front() + b.lado, RedondeaPar(14400 + 5.5 * 1458));
  EXPECT_EQ(b.arriba, 1166);
  EXPECT_EQ(b.margen, 146);
  EXPECT_EQ(MedidasBarraPuzle(28800, 16200, 11, 10).izquierdas.front(), 21690 - 1458);
}

TEST(MarcoPuzle, LosPanelesCuelganBajoSusMarcos) {
  // A panel 4335 wide under a frame of 1458 at 10000, halves to even.
  const struct {
    double huecos;
    double izquierda;
  } casos[] = {{0, 8562}, {1, 7104}, {1.75, 6010}, {1.5, 6374}};
  for (const auto& c : casos) EXPECT_EQ(IzquierdaBajoMarco(10000, 1458, 4335, c.huecos), c.izquierda) << c.huecos;
}

TEST(MarcoPuzle, LaCadenaSigueAlPanelDeDatos) {
  EntradaPaneles e;
  e.anchoPantallaTw = 28800;
  e.altoPantallaTw = 16200;
  e.datos = {2268, 3175, 6735, 4235};
  e.color = {0, 0, 3330, 3660};
  e.resultados = {0, 0, 4575, 3000};
  e.paletas = {0, 0, 8175, 3255};
  e.anchoBusca = 3255;
  const PanelesAjustes p = ColocaCadenaPuzle(e);
  const auto lugar = [](const RectTw& r) { return std::tuple(r.izquierda, r.arriba, r.ancho, r.alto); };
  EXPECT_EQ(lugar(p.color), std::tuple(9123.0, 3175.0, 3330.0, 3660.0));
  EXPECT_EQ(lugar(p.resultados), std::tuple(12573.0, 3175.0, 4575.0, 3000.0));
  ASSERT_TRUE(p.paletas);
  EXPECT_EQ(p.paletas->izquierda, 12573);
  // Where the row would pass the screen's edge, the shell's arrangement.
  e.anchoPantallaTw = 15360;
  const PanelesAjustes estrecha = ColocaCadenaPuzle(e);
  EXPECT_LE(estrecha.resultados.Derecha(), 15360 - 120);
  EXPECT_EQ(lugar(estrecha.resultados),
            lugar(ColocaPanelesAjustes(15360, e.datos, 3660, {}, e.resultados, true, 3330, 16200, 3255).resultados));
}

// A program of the frame whose pop-ups hang 1.75 slots left of centred.
DescripcionEjercicio DescripcionMarco() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  ConfiguraMarcoPuzle(d, {10, 1.75});
  return d;
}

class EjercicioMarco final : public FormEjercicio {
 public:
  explicit EjercicioMarco(Entorno entorno) : FormEjercicio(DescripcionMarco(), std::move(entorno)) {}
};

TEST(MarcoPuzle, UnProgramaDelMarcoColocaSusPreguntasConSuDesplazamiento) {
  prueba::InstalacionPrueba inst;
  prueba::ArranqueEjercicio<EjercicioMarco> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  const MedidasMarcoPuzle m = CalculaMarcoPuzle(ATwips(f.width()), ATwips(f.height()), 10);
  EXPECT_FALSE(f.BotonBarra(Boton::Progreso)->isVisible());
  for (auto [panel, boton] : {std::pair<QWidget*, Boton>{f.FrmGraba(), Boton::Graba}, {f.FrmPrefe(), Boton::Prefe}}) {
    const RectTw marco = GeometriaTw(f.CeldaBarra(boton));
    const RectTw esperado = DentroDePantalla(
        {IzquierdaBajoMarco(marco.izquierda, m.S, GeometriaTw(panel).ancho, 1.75), marco.Abajo(),
         GeometriaTw(panel).ancho, GeometriaTw(panel).alto},
        ATwips(f.width()), ATwips(f.height()));
    EXPECT_LE(std::abs(panel->x() - APixeles(esperado.izquierda)), 1) << panel->objectName().toStdString();
    EXPECT_LE(std::abs(panel->y() - APixeles(esperado.arriba)), 1) << panel->objectName().toStdString();
  }
}

}  // namespace
}  // namespace zev
