// The parquetry's work field without a screen: snapping at its threshold,
// the 4-twip grid, keeping a piece inside, turning outside the grab radius,
// the shades of a slot, removing, the 50-piece limit, centring and the
// slide of a new piece.

#include "ConstruccionParquetry.h"

#include <gtest/gtest.h>

namespace zev::parquetry {
namespace {

class Campo : public ::testing::Test {
 protected:
  Campo() {
    k.FijaCampo(20000, 10000);
    tonos = PreparaTonosPiezas(ColoresDefecto());
  }
  int Anade(TipoPieza t, int x, int y, int ranura = 0) {
    EXPECT_TRUE(k.Anade(t, ranura, tonos));
    k.MueveSeleccionadaA(x, y);
    return k.numero() - 1;
  }
  const PiezaCampo& P(int i) const { return k.piezas()[i]; }
  Construccion k;
  TablaTonos tonos{};
};

// Two squares whose corners are 179 twips apart snap together; at 180 they
// do not, and the released piece is cut towards zero to the 4-twip grid.
TEST_F(Campo, ElAjusteEnSuUmbral) {
  Anade(TipoPieza::Cuadrado, 0, 0);
  Anade(TipoPieza::Cuadrado, 1600 + 179, 0);
  EXPECT_TRUE(k.Suelta());
  EXPECT_EQ(P(1).x, 1600);
  EXPECT_EQ(P(1).y, 0);
  k.MueveSeleccionadaA(1600 + 180, 0);
  EXPECT_FALSE(k.Suelta());
  EXPECT_EQ(P(1).x, 1780);
  k.MueveSeleccionadaA(-5000 - 7, 4003);
  EXPECT_FALSE(k.Suelta());
  EXPECT_EQ(P(1).x, -5004);
  EXPECT_EQ(P(1).y, 4000);
  // A triangle's hypotenuse point and a rhombus's corner are snap points.
  Construccion t;
  t.FijaCampo(20000, 10000);
  ASSERT_TRUE(t.Anade(TipoPieza::Triangulo, 1, tonos));
  t.MueveSeleccionadaA(0, 0);
  ASSERT_TRUE(t.Anade(TipoPieza::Rombo, 2, tonos));
  // The rhombus's top corner (0, -h) placed 100 right of the triangle's
  // snap point (800, 566).
  t.MueveSeleccionadaA(900, 566 + 1478);
  EXPECT_TRUE(t.Suelta());
  EXPECT_EQ(t.piezas()[1].puntos[0], (Punto{10000 + 800, 5000 + 566}));
}

// The release keeps every corner inside the field, corner by corner.
TEST_F(Campo, LaPiezaQuedaDentro) {
  Anade(TipoPieza::Cuadrado, -10000, -5000);
  k.Suelta();
  EXPECT_EQ(P(0).x, -9200);
  EXPECT_EQ(P(0).y, -4200);
  k.MueveSeleccionadaA(10000, 5000);
  k.Suelta();
  EXPECT_EQ(P(0).x, 9200);
  EXPECT_EQ(P(0).y, 4200);
  for (const Punto& v : P(0).puntos) {
    EXPECT_GE(v.x, 0);
    EXPECT_LE(v.x, 20000);
  }
}

// A press within the grab radius drags with the grip kept; beyond it the
// piece turns, one step on with the left button, one back with another.
TEST_F(Campo, ElRadioDeAgarre) {
  const int s = Anade(TipoPieza::Cuadrado, 0, 0);
  Anade(TipoPieza::Triangulo, 4000, 0);
  EXPECT_EQ(k.Pulsa(s, true, 10000 + 700, 5000), Construccion::Pulsacion::Arrastre);
  EXPECT_EQ(k.seleccionada(), s);
  EXPECT_TRUE(k.Mueve(10000 + 1700, 5000 + 100));
  EXPECT_EQ(P(s).x, 1000);
  EXPECT_EQ(P(s).y, 100);
  // A second press while dragging does nothing.
  EXPECT_EQ(k.Pulsa(1, true, 14000, 5000), Construccion::Pulsacion::Nada);
  k.Suelta();
  k.MueveSeleccionadaA(0, 0);
  EXPECT_EQ(k.Pulsa(s, true, 10000 + 790, 5000 + 790), Construccion::Pulsacion::Giro);
  EXPECT_EQ(P(s).giro, 1);
  EXPECT_FALSE(k.arrastrando());
  EXPECT_EQ(k.Pulsa(s, false, 10000 + 790, 5000 + 790), Construccion::Pulsacion::Giro);
  EXPECT_EQ(k.Pulsa(s, false, 10000 + 790, 5000 + 790), Construccion::Pulsacion::Giro);
  EXPECT_EQ(P(s).giro, 3);
  // The triangle's radius is 424.125.
  EXPECT_EQ(k.Pulsa(1, true, 14000 + 424, 5000), Construccion::Pulsacion::Arrastre);
  k.Suelta();
  k.MueveSeleccionadaA(4000, 0);
  EXPECT_EQ(k.Pulsa(1, true, 14000 + 425, 5000), Construccion::Pulsacion::Giro);
  for (int i = 0; i < 15; ++i) k.Gira(1);
  EXPECT_EQ(P(1).giro, 0);
  k.Gira(-1);
  EXPECT_EQ(P(1).giro, 15);
  EXPECT_EQ(k.Pulsa(-1, true, 0, 0), Construccion::Pulsacion::Nada);
  EXPECT_EQ(k.seleccionada(), 1);
}

// The twenty-first piece of a slot takes the first shade again; of two
// pieces of one colour the lower slot is picked.
TEST_F(Campo, LosTonosDeUnaRanura) {
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(k.Anade(TipoPieza::Rombo, 2, tonos));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(P(i).color, tonos[2][i + 1]);
  EXPECT_EQ(P(20).color, tonos[2][1]);
  EXPECT_EQ(k.PiezaDeColor(tonos[2][1]), 0);
  EXPECT_EQ(k.PiezaDeColor(tonos[1][1]), -1);
  EXPECT_EQ(k.contadores()[2], 1);
  EXPECT_EQ(k.contadores()[0], 0);
}

TEST_F(Campo, QuitarYElLimite) {
  for (int i = 0; i < 3; ++i) Anade(TipoPieza::Cuadrado, i * 2000, 0, i);
  k.Pulsa(1, true, 10000 + 2000, 5000);
  k.Suelta();
  k.Quita();
  ASSERT_EQ(k.numero(), 2);
  EXPECT_EQ(k.seleccionada(), 1);
  EXPECT_EQ(P(1).ranura, 2);
  // The last one removed leaves none selected; then nothing acts.
  k.Quita();
  EXPECT_EQ(k.seleccionada(), -1);
  k.Quita();
  k.Empuja(0);
  k.Gira(1);
  EXPECT_EQ(k.numero(), 1);
  EXPECT_FALSE(k.Suelta());
  k.Vacia();
  for (int i = 0; i < kMaximoPiezas; ++i) ASSERT_TRUE(k.Anade(TipoPieza::Triangulo, i % 4, tonos));
  EXPECT_FALSE(k.Anade(TipoPieza::Triangulo, 0, tonos));
  EXPECT_EQ(k.numero(), kMaximoPiezas);
}

// Nudges are a / 32 (50 twips at 100 %); centring puts the corners' box on
// the middle.
TEST_F(Campo, EmpujarYCentrar) {
  Anade(TipoPieza::Cuadrado, 3000, 1000);
  Anade(TipoPieza::Cuadrado, 4600, 1000);
  k.Empuja(0);
  EXPECT_EQ(P(1).x, 4550);
  k.Empuja(1);
  k.Empuja(3);
  EXPECT_EQ(P(1).y, 1050);
  k.Empuja(2);
  k.Centra();
  EXPECT_EQ(P(0).x, -800);
  EXPECT_EQ(P(1).x, 800);
  EXPECT_EQ(P(0).y, 0);
  k.FijaMedidas(CalculaMedidasPiezas(50));
  k.Empuja(1);
  EXPECT_EQ(P(1).x, 825);
}

// A new piece slides in from the strip's edge and stops at 0.45 of the
// half width from the middle on the strip's side.
TEST_F(Campo, LaEntradaDeUnaPieza) {
  EXPECT_EQ(k.Entrada(0, true, false), (Punto{10000, 3750}));
  EXPECT_EQ(k.Entrada(11, true, false), (Punto{4500, 3750}));
  EXPECT_EQ(k.Entrada(0, false, true), (Punto{-10000, 0}));
  EXPECT_EQ(k.Entrada(11, false, true), (Punto{-4500, 0}));
}

// A figure read into the construction and written back gives the same
// file at the same size.
TEST_F(Campo, DeFicheroYAFichero) {
  const std::vector<PiezaFichero> f = {{-750, 0, 0, 255, 0, 0}, {750, 375, 2, 65280, 2, 1}};
  k.Carga(f, 100);
  EXPECT_EQ(P(0).x, -800);
  EXPECT_EQ(P(1).y, 400);
  EXPECT_EQ(k.AFichero(100), f);
  EXPECT_EQ(k.seleccionada(), -1);
}

}  // namespace
}  // namespace zev::parquetry
