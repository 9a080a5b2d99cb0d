// The trio game outside the form: the deck, the trio rule at the four
// levels, the condition choice, the moves and answers on a board laid out
// card by card.

#include "JuegoCartas.h"

#include "Azar.h"
#include "Reloj.h"

#include <gtest/gtest.h>

#include <set>

namespace zev::cartas {
namespace {

// An entry's position is the attribute number the game uses, 1 to 4, so the caption for attribute
// 2 is "Color". Position 0 goes with the 0 that means no second attribute.
const NombresAtributos kNombres = {QString(), QStringLiteral("Número"), QStringLiteral("Color"),
                                   QStringLiteral("Relleno"), QStringLiteral("Forma")};

// Card number from its four attributes.
int Carta(int numero, int color, int relleno, int forma) {
  // The card number is a base-3 number with the shape as its last digit. The first three
  // attributes are shifted to 0..2 and the shape is left at 1..3, so results run from 1 to 81.
  // Carta(2, 2, 2, 2) is 27 + 9 + 3 + 2 = 41. That leaves 0 free to mean an empty slot in the
  // boards below.
  return (numero - 1) * 27 + (color - 1) * 9 + (relleno - 1) * 3 + forma;
}

TEST(BarajaCartas, EachCardHoldsItsOwnAttributesInDeckOrder) {
  std::set<std::array<int, 4>> vistas;
  for (int k = 1; k <= kCartas; ++k) {
    const std::array<int, 4> v = {ValorAtributo(k, 1), ValorAtributo(k, 2), ValorAtributo(k, 3), ValorAtributo(k, 4)};
    for (int x : v) ASSERT_TRUE(x >= 1 && x <= 3) << k;
    // Rebuilding the number from the four values checks ValorAtributo as the exact inverse of
    // Carta, not just as giving values in range.
    EXPECT_EQ(Carta(v[0], v[1], v[2], v[3]), k);
    vistas.insert(v);
  }
  EXPECT_EQ(vistas.size(), 81u);
  struct Caso { int carta, numero, color, relleno, forma; };
  // Cards 2, 4, 10 and 28 each differ from card 1 in one attribute, which fixes the weights 1, 3,
  // 9 and 27. These rows use literal values, so they hold even if Carta and ValorAtributo shared
  // the same mistake.
  for (const Caso& c : {Caso{1, 1, 1, 1, 1}, Caso{2, 1, 1, 1, 2}, Caso{4, 1, 1, 2, 1}, Caso{10, 1, 2, 1, 1},
                        Caso{28, 2, 1, 1, 1}, Caso{81, 3, 3, 3, 3}, Caso{41, 2, 2, 2, 2}}) {
    EXPECT_EQ(ValorAtributo(c.carta, Numero), c.numero) << c.carta;
    EXPECT_EQ(ValorAtributo(c.carta, Color), c.color) << c.carta;
    EXPECT_EQ(ValorAtributo(c.carta, Relleno), c.relleno) << c.carta;
    EXPECT_EQ(ValorAtributo(c.carta, Forma), c.forma) << c.carta;
  }
}

TEST(BarajaCartas, ConditionsHaveTheirCaptionsAndCodes) {
  const std::array<QString, 6> lista = {"12", "13", "14", "23", "24", "34"};
  EXPECT_EQ(ListaCondiciones(), lista);
  // A single attribute gets the code of its digit followed by 0, and a pair gets its two digits in
  // order. AtributosDeCodigo reverses both forms, so "20" comes back as (2, 0).
  EXPECT_EQ(HazCondicion(2, 0, 0, kNombres).caption, "Color");
  EXPECT_EQ(HazCondicion(2, 0, 0, kNombres).codigo, "20");
  EXPECT_EQ(HazCondicion(1, 3, 2, kNombres).caption, "Número + Relleno");
  EXPECT_EQ(HazCondicion(1, 3, 2, kNombres).codigo, "13");
  EXPECT_EQ(AtributosDeCodigo("34"), std::make_pair(3, 4));
  EXPECT_EQ(AtributosDeCodigo("20"), std::make_pair(2, 0));
}

// The trio test: equal in the named attributes, whatever the others; three
// different values never count.
TEST(BarajaCartas, TrioIsEqualityInTheNamedAttributesOnly) {
  // At level 0 only attribute a is compared and b is 0. At levels 1 to 3 both a and b must be
  // equal on all three cards.
  struct Caso { int c1, c2, c3, nivel, a, b; bool trio; };
  // The first three cards share only the colour. The next two, together with rojoBarra1, share
  // everything but the colour. Each set therefore gives a yes or a no depending on which attribute
  // is named.
  const int rojoBarra1 = Carta(1, 1, 1, 1), rojoOvalo2 = Carta(2, 1, 2, 2), rojoRombo3 = Carta(3, 1, 3, 3);
  const int verde1 = Carta(1, 2, 1, 1), azul1 = Carta(1, 3, 1, 1);
  const Caso casos[] = {
      {rojoBarra1, rojoOvalo2, rojoRombo3, 0, Color, 0, true},     // same colour, all else differs
      {rojoBarra1, rojoOvalo2, rojoRombo3, 0, Numero, 0, false},   // three different numbers
      {rojoBarra1, rojoOvalo2, rojoRombo3, 0, Forma, 0, false},
      {rojoBarra1, verde1, azul1, 0, Numero, 0, true},
      {rojoBarra1, verde1, azul1, 0, Color, 0, false},             // three different colours
      {rojoBarra1, verde1, azul1, 1, Numero, Relleno, true},
      {rojoBarra1, verde1, azul1, 2, Numero, Forma, true},
      {rojoBarra1, verde1, azul1, 3, Relleno, Forma, true},
      {rojoBarra1, verde1, azul1, 1, Numero, Color, false},        // equal in a, not in b
      {rojoBarra1, rojoOvalo2, rojoRombo3, 3, Color, Forma, false},
      {rojoBarra1, rojoOvalo2, Carta(2, 1, 1, 2), 1, Color, Numero, false},  // two of three equal
      {Carta(2, 3, 2, 1), Carta(2, 3, 1, 1), Carta(2, 3, 3, 1), 2, Numero, Color, true},
      {Carta(2, 3, 2, 1), Carta(2, 3, 1, 1), Carta(2, 3, 3, 1), 3, Color, Forma, true},
      {Carta(2, 3, 2, 1), Carta(2, 3, 1, 1), Carta(2, 3, 3, 1), 3, Relleno, Forma, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CompruebaTrio(c.c1, c.c2, c.c3, c.nivel, c.a, c.b), c.trio)
        << c.c1 << " " << c.c2 << " " << c.c3 << " level " << c.nivel << " " << c.a << c.b;
}

TEST(BarajaCartas, SlotsAndStepsFollowTheBoardSize) {
  // On a board of 19000 by 17000, slots 1 to 4 run along the left edge, 5 to 8 along the top and 9
  // to 12 along the right. Slots 13 to 15 are the extra row and 16 to 18 the selection row. The
  // layout is symmetric: x = 2000 on the left mirrors 17000 on the right, and slot 20 sits at the
  // centre, 9500, 8500.
  const Geometria g = CalculaGeometria(19000, 17000, 900);
  EXPECT_EQ(g.h, 1500);
  EXPECT_EQ(g.w, 1000);
  struct Caso { int s, x, y; };
  for (const Caso& c : {Caso{1, 2000, 14500}, Caso{4, 2000, 2500}, Caso{5, 5000, 2500}, Caso{8, 14000, 2500},
                        Caso{9, 17000, 2500}, Caso{12, 17000, 14500}, Caso{13, 6500, 6500}, Caso{15, 12500, 6500},
                        Caso{16, 6500, 10500}, Caso{18, 12500, 10500}, Caso{19, 9500, 18800}, Caso{20, 9500, 8500}}) {
    EXPECT_EQ(g.huecos[c.s].x, c.x) << c.s;
    EXPECT_EQ(g.huecos[c.s].y, c.y) << c.s;
  }
  // The three results fit (60 - first) * second / 100, rounded: 10 * 0.96 = 9.6 gives 10, 0 stays
  // 0, and 50 * 0.8 gives 40. A setting of 60 therefore means no intermediate steps.
  EXPECT_EQ(PasosAnimacion(50, 96), 10);
  EXPECT_EQ(PasosAnimacion(60, 100), 0);
  EXPECT_EQ(PasosAnimacion(10, 80), 40);
}

// A view that counts what the game asked of it.
struct VistaPrueba : VistaCartas {
  // Runs on for the whole test, so a test that wants the redraws of one action takes the
  // difference from an earlier reading.
  int dibujos = 0;
  // Kept in the order played, so tests can check the first sound, the latest one or how often one
  // occurred.
  std::vector<Sonido> sonidos;
  std::vector<QString> avisos;
  void DibujaTablero() override { ++dibujos; }
  void Suena(Sonido s) override { sonidos.push_back(s); }
  void Avisa(const QString& t) override { avisos.push_back(t); }
};

class JuegoCartasTest : public ::testing::Test {
 protected:
  // Time moves only when a test calls Avanza, which makes scores and durations exact. The fixed
  // seed makes the deals and the condition draws the same on each run.
  void SetUp() override {
    Reloj::Instala(&reloj);
    azar.Siembra(7);
  }
  // The installed clock is a member of this fixture, so it has to be taken out before the fixture
  // is destroyed.
  void TearDown() override { Reloj::Instala(nullptr); }

  // Starts a game, then lays the given cards on slots 1 to 12 and fixes
  // the condition.
  void Empieza(int nivel, std::array<int, 12> cartas, int a, int b, double minutos = 0) {
    AjustesJuego ajustes;
    ajustes.nivel = nivel;
    ajustes.minutos = minutos;
    ajustes.movimiento = 58;  // 2 steps on a 100 % board
    ajustes.tamano = 100;
    ASSERT_TRUE(juego.Inicia(ajustes, 19000, 17000, 900));
    for (int s = 1; s <= 12; ++s) juego.PonCarta(s, cartas[s - 1]);
    juego.FijaCondicion(a, b);
  }
  // Clicks at the slot's own coordinates, so the tests go through the same hit search as a real
  // click and don't depend on the geometry.
  void Pulsa(int s) { juego.Selecciona(juego.hueco(s).x, juego.hueco(s).y); }

  // Members are built in declaration order, and juego is given vista and azar, so it must stay
  // after them.
  RelojFijo reloj{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
  Azar azar;
  VistaPrueba vista;
  JuegoCartas juego{vista, azar, kNombres};
};

// No colour-and-shape trio among these twelve, but colour-and-number
// trios exist (cards 1, 2, 3 are all one red figure).
const std::array<int, 12> kTablero = {Carta(1, 1, 1, 1), Carta(1, 1, 2, 2), Carta(1, 1, 3, 3), Carta(2, 2, 1, 1),
                                      Carta(2, 2, 2, 2), Carta(3, 3, 1, 2), Carta(3, 3, 2, 3), Carta(2, 3, 3, 1),
                                      Carta(3, 2, 3, 3), Carta(2, 1, 1, 3), Carta(3, 1, 2, 1), Carta(1, 3, 3, 2)};

TEST_F(JuegoCartasTest, DealsTwelveDistinctCardsAndChoosesAPlay) {
  AjustesJuego ajustes;
  ASSERT_TRUE(juego.Inicia(ajustes, 19000, 17000, 900));
  std::set<int> cartas;
  for (int s = 1; s <= 12; ++s) {
    ASSERT_TRUE(juego.hueco(s).ocupado);
    cartas.insert(juego.hueco(s).carta);
    EXPECT_TRUE(juego.usada(juego.hueco(s).carta));
  }
  EXPECT_EQ(cartas.size(), 12u);
  for (int s = 13; s <= 21; ++s) EXPECT_FALSE(juego.hueco(s).ocupado) << s;
  EXPECT_EQ(juego.dadas(), 12);
  EXPECT_EQ(juego.numeroJugada(), 1);
  EXPECT_FALSE(juego.condicion().caption.isEmpty());
  // Starting the game already opens the record of the first play, with the condition chosen for
  // it.
  EXPECT_EQ(juego.jugadas().at(0).caption, juego.condicion().caption);
  EXPECT_EQ(vista.sonidos.front(), Sonido::Claj);
}

TEST_F(JuegoCartasTest, SelectsAndReturnsCardsThroughTheSelectionSlots) {
  Empieza(1, kTablero, Color, Forma);
  const int carta5 = juego.hueco(5).carta;
  const int antes = vista.dibujos;
  Pulsa(5);
  EXPECT_FALSE(juego.hueco(5).ocupado);
  // The first card chosen goes to slot 16, and elegidas keeps the slot it came from so that it can
  // be sent back.
  EXPECT_EQ(juego.hueco(16).carta, carta5);
  EXPECT_EQ(juego.elegidas()[0].hueco, 5);
  EXPECT_EQ(vista.dibujos - antes, 3);  // two steps and the card put down
  Pulsa(1);
  Pulsa(9);
  // The count is the position the next card would take, not the number of cards held: it is 4 with
  // three cards chosen and 3 with two.
  EXPECT_EQ(juego.cuentaSeleccion(), 4);
  EXPECT_TRUE(juego.letreros().trioListo);
  Pulsa(2);  // a fourth card is refused
  EXPECT_TRUE(juego.hueco(2).ocupado);
  Pulsa(16);  // back to its slot
  EXPECT_EQ(juego.hueco(5).carta, carta5);
  EXPECT_FALSE(juego.hueco(16).ocupado);
  EXPECT_EQ(juego.cuentaSeleccion(), 3);
  EXPECT_FALSE(juego.letreros().trioListo);
  // Slots 13 to 15 come into play only after a right block, so a click there now changes nothing.
  Pulsa(13);  // an extra slot outside the slots in play
  EXPECT_EQ(juego.cuentaSeleccion(), 3);
  // Slots 17 and 18 still hold their cards, so the gap at 16 is filled rather than a new position
  // being added at the end.
  Pulsa(5);  // the free selection slot 16 is taken again
  EXPECT_EQ(juego.hueco(16).carta, carta5);
}

TEST_F(JuegoCartasTest, RightTrioScoresByTimeReplacesTheCardsAndStartsAPlay) {
  Empieza(1, kTablero, Numero, Color);
  for (int s : {1, 2, 3}) Pulsa(s);
  reloj.Avanza(10'100);
  juego.Trio();
  // At level 1 this trio earns 2 points after 10.1 s, while the tests that answer within 5 s get 3
  // for it.
  EXPECT_EQ(juego.puntos(), 2);
  EXPECT_EQ(juego.triosHallados(), 1);
  // The twelve cards of the first deal plus three replacements, which go to the board slots the
  // trio came from.
  EXPECT_EQ(juego.dadas(), 15);
  for (int s : {1, 2, 3}) EXPECT_TRUE(juego.hueco(s).ocupado);
  for (int s : {16, 17, 18}) EXPECT_FALSE(juego.hueco(s).ocupado);
  EXPECT_EQ(juego.numeroJugada(), 2);
  const auto jugadas = juego.jugadas();
  EXPECT_DOUBLE_EQ(jugadas[0].tiempoTrio, 10.1);
  EXPECT_EQ(jugadas[0].codigo, "12");
  EXPECT_EQ(jugadas[1].caption, juego.condicion().caption);
  // One for each replacement card; neither the first deal nor the clicks add to the count.
  EXPECT_EQ(std::count(vista.sonidos.begin(), vista.sonidos.end(), Sonido::Pop), 3);
}

TEST_F(JuegoCartasTest, WrongTrioCostsTheLevelAndKeepsTheCardsSelected) {
  // Level 0 checks that a wrong trio costs no points yet still counts as an error; at level 2 it
  // costs 2 points.
  for (int nivel : {0, 2}) {
    Empieza(nivel, kTablero, Forma, Color);
    // Points and errors carry over from one game to the next, so the second round has to compare
    // with its own starting values.
    const int puntos = juego.puntos(), errores = juego.errores();
    for (int s : {1, 2, 3}) Pulsa(s);  // three shapes
    reloj.Avanza(4000);
    juego.Trio();
    EXPECT_EQ(juego.puntos(), puntos - nivel);
    EXPECT_EQ(juego.errores(), errores + 1);
    EXPECT_EQ(juego.jugadas().back().triosMal, 1);
    // A wrong answer leaves the play open, so no solving time is recorded.
    EXPECT_EQ(juego.jugadas().back().tiempoTrio, 0);
    EXPECT_TRUE(juego.letreros().no);
    EXPECT_TRUE(juego.letreros().pideRelojNO);
    EXPECT_EQ(juego.cuentaSeleccion(), 4);
    EXPECT_EQ(vista.sonidos.back(), Sonido::Plop);
    juego.TerminaEjercicio();
  }
}

TEST_F(JuegoCartasTest, TrioWithFewerThanThreeCardsOnlyRestartsTheAnswerClock) {
  Empieza(1, kTablero, Numero, Color);
  Pulsa(1);
  Pulsa(2);
  // The early Trio call at 30 s discards the time so far. The answer is then timed from the next
  // click, so it counts as 5 s and not 35 s.
  reloj.Avanza(30'000);
  juego.Trio();
  EXPECT_EQ(juego.puntos(), 0);
  EXPECT_EQ(juego.errores(), 0);
  Pulsa(3);
  reloj.Avanza(5'000);
  juego.Trio();
  EXPECT_EQ(juego.puntos(), 3);  // timed from the first click, 5 s
}

TEST_F(JuegoCartasTest, RightBlockDealsExtraCardsThenASecondMovesToTheFirstSolvablePair) {
  Empieza(2, kTablero, Color, Forma);
  ASSERT_FALSE(juego.BuscaSoluciones());
  Pulsa(4);  // a selected card goes back before the extra cards come
  reloj.Avanza(21'000);
  juego.NoHay();
  // A right block at level 2 gives 2 points after 21 s and, further down, 4 points after 3 s,
  // which makes the total of 6.
  EXPECT_EQ(juego.puntos(), 2);
  EXPECT_EQ(juego.bloqueosHallados(), 1);
  EXPECT_TRUE(juego.extras());
  EXPECT_TRUE(juego.hueco(4).ocupado);
  for (int s : {13, 14, 15}) EXPECT_TRUE(juego.hueco(s).ocupado) << s;
  EXPECT_EQ(juego.dadas(), 15);
  // The first right block keeps the same condition and the same play; only the three extra cards
  // are added.
  EXPECT_EQ(juego.condicion().codigo, "24");
  EXPECT_EQ(juego.numeroJugada(), 1);
  EXPECT_DOUBLE_EQ(juego.jugadas()[0].tiempoBloqueo, 21.0);

  // Make the extra cards hold no colour-and-shape trio with the board either.
  juego.PonCarta(13, Carta(1, 2, 3, 3));
  juego.PonCarta(14, Carta(2, 3, 1, 3));
  juego.PonCarta(15, Carta(3, 1, 3, 2));
  ASSERT_FALSE(juego.BuscaSoluciones());
  reloj.Avanza(3'000);
  juego.NoHay();
  EXPECT_EQ(juego.puntos(), 6);
  // The number goes from 1 to 3 because the second block takes a record of its own and then a new
  // play opens. Its 3 s show that the clock started again when the extra cards came.
  ASSERT_EQ(juego.numeroJugada(), 3);
  const auto jugadas = juego.jugadas();
  EXPECT_EQ(jugadas[1].codigo, "24");  // the block's own record
  EXPECT_DOUBLE_EQ(jugadas[1].tiempoBloqueo, 3.0);
  EXPECT_EQ(jugadas[2].codigo, "12");  // number and colour: cards 1, 2, 3
  EXPECT_EQ(jugadas[2].tiempoBloqueo, 0);
  EXPECT_TRUE(juego.BuscaSoluciones());
}

TEST_F(JuegoCartasTest, WrongBlockCostsLevelPlusOne) {
  Empieza(3, kTablero, Numero, Color);
  juego.NoHay();
  // The board does have a trio in slots 1, 2 and 3, so saying there is none costs 3 + 1 = 4 points
  // and no extra cards are dealt.
  EXPECT_EQ(juego.puntos(), -4);
  EXPECT_EQ(juego.jugadas()[0].bloqueosMal, 1);
  EXPECT_FALSE(juego.extras());
  EXPECT_TRUE(juego.letreros().no);
}

TEST_F(JuegoCartasTest, SolutionLaysOutTheFirstTrioAndItsTrioScoresNothing) {
  Empieza(1, kTablero, Numero, Color);
  Pulsa(7);
  // The card chosen from slot 7 goes back first, which leaves the selection slots free for the
  // trio found.
  juego.MuestraSolucion();
  EXPECT_TRUE(juego.hueco(7).ocupado);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(juego.elegidas()[k].hueco, k + 1);
  EXPECT_TRUE(juego.bloqueada());
  EXPECT_EQ(juego.letreros().lineaTerminado, 141);
  // Asking for the solution costs the level plus one: 2 points here, and 1 point at level 0 in the
  // next test. It also counts as an error.
  EXPECT_EQ(juego.puntos(), -2);
  EXPECT_EQ(juego.errores(), 1);
  Pulsa(16);  // locked: shows the end panel, the card stays
  EXPECT_TRUE(juego.letreros().terminado);
  EXPECT_TRUE(juego.hueco(16).ocupado);
  // With the solution on show, Trio only closes the play. It is marked as solved by the game,
  // nothing is scored, and the board is unlocked for the next play.
  juego.Trio();
  EXPECT_EQ(juego.puntos(), -2);
  EXPECT_EQ(juego.triosHallados(), 0);
  EXPECT_TRUE(juego.jugadas()[0].solucion);
  EXPECT_EQ(juego.numeroJugada(), 2);
  EXPECT_FALSE(juego.bloqueada());
}

TEST_F(JuegoCartasTest, SolutionWithoutTrioShowsNoMatch) {
  Empieza(0, kTablero, Color, 0);
  std::array<int, 12> sinTrio = kTablero;
  // Each colour appears exactly twice, so no three cards share one. The six zeros leave slots
  // empty, and empty slots must not be taken for three equal cards.
  sinTrio = {Carta(1, 1, 1, 1), Carta(1, 1, 2, 2), Carta(1, 2, 3, 3), Carta(2, 2, 1, 1), Carta(2, 3, 2, 2),
             Carta(3, 3, 1, 2), 0, 0, 0, 0, 0, 0};
  for (int s = 1; s <= 12; ++s) juego.PonCarta(s, sinTrio[s - 1]);
  juego.MuestraSolucion();
  EXPECT_EQ(juego.letreros().lineaTerminado, 142);
  EXPECT_TRUE(juego.letreros().noMatch);
  EXPECT_EQ(juego.puntos(), -1);
}

TEST_F(JuegoCartasTest, LastThreeCardsComeInAscendingOrderAndThenGapsStay) {
  Empieza(1, kTablero, Numero, Color);
  // All but three cards dealt: 78.
  juego.FijaDadas(78);
  // The used marks must agree with the count of 78 given, so all cards but 40, 50 and 60 are
  // marked. None of those three is on kTablero, so the cards on the board stay marked as used.
  for (int k = 1; k <= kCartas; ++k) juego.MarcaUsada(k, k != 40 && k != 50 && k != 60);
  for (int s : {1, 2, 3}) Pulsa(s);
  juego.Trio();
  // With only three cards left there is no random draw: they fill the emptied slots in number
  // order.
  EXPECT_EQ(juego.hueco(1).carta, 40);
  EXPECT_EQ(juego.hueco(2).carta, 50);
  EXPECT_EQ(juego.hueco(3).carta, 60);
  EXPECT_EQ(juego.dadas(), 81);
  EXPECT_TRUE(juego.agotada());
}

TEST_F(JuegoCartasTest, WorkingTimeIsAskedOnlyWhenAPlayBegins) {
  Empieza(1, kTablero, Numero, Color, 1);
  // The limit of one minute has passed, but the play in progress may still be finished.
  reloj.Avanza(61'000);
  EXPECT_TRUE(juego.enJuego());
  EXPECT_FALSE(juego.letreros().terminado);
  for (int s : {1, 2, 3}) Pulsa(s);
  juego.Trio();
  EXPECT_TRUE(juego.letreros().terminado);
  EXPECT_EQ(juego.letreros().lineaTerminado, 143);
  EXPECT_TRUE(juego.letreros().pideRelojTerminado);
  // The time check comes before a new play is opened, so no second record appears.
  EXPECT_EQ(juego.numeroJugada(), 1);
  // Stands for the timer of the end panel running out. Only then does the game stop and its 61 s
  // go into the total.
  juego.FinTerminado();
  EXPECT_FALSE(juego.enJuego());
  EXPECT_NEAR(juego.tiempoTotal(), 61.0, 0.1);
  juego.TerminaEjercicio();  // Esc after the end: not counted twice
  EXPECT_NEAR(juego.tiempoTotal(), 61.0, 0.1);
}

TEST_F(JuegoCartasTest, CountersAddUpOverGamesUntilCleared) {
  Empieza(1, kTablero, Numero, Color);
  for (int s : {1, 2, 3}) Pulsa(s);
  juego.Trio();
  reloj.Avanza(2000);
  juego.TerminaEjercicio();
  Empieza(1, kTablero, Numero, Color);
  for (int s : {1, 2, 3}) Pulsa(s);
  juego.Trio();
  EXPECT_EQ(juego.triosHallados(), 2);
  EXPECT_EQ(juego.puntos(), 6);
  // Points and trios add up over both games, 3 + 3 = 6, but the play number starts again with each
  // game: here it is play 2 of the second one.
  EXPECT_EQ(juego.numeroJugada(), 2);
  juego.BorraResultados();
  EXPECT_EQ(juego.triosHallados(), 0);
  EXPECT_EQ(juego.tiempoTotal(), 0);
}

// The condition chosen at each level over many draws on one board.
TEST_F(JuegoCartasTest, EachLevelChoosesItsCondition) {
  // Sets the condition as a side effect, so the condition in force after the table is filled is
  // the last one tried, "34".
  auto hayTrio = [&](const QString& codigo) {
    const auto [a, b] = AtributosDeCodigo(codigo);
    juego.FijaCondicion(a, b);
    return juego.BuscaSoluciones();
  };
  for (int nivel = 0; nivel <= 3; ++nivel) {
    Empieza(nivel, kTablero, Numero, Color);
    std::map<QString, bool> trioDe;
    for (const QString& c : ListaCondiciones()) trioDe[c] = hayTrio(c);
    if (nivel > 0) {
      // The board must have pairs with a trio and pairs without one, or the checks for levels 1
      // and 3 could not tell a right choice from a wrong one.
      ASSERT_TRUE(std::count_if(trioDe.begin(), trioDe.end(), [](auto& p) { return p.second; }) > 0);
      ASSERT_TRUE(std::count_if(trioDe.begin(), trioDe.end(), [](auto& p) { return !p.second; }) > 0);
    }
    std::set<QString> vistos;
    for (int k = 0; k < 200; ++k) {
      // A copy taken before the draw, because level 2 must not give the same condition twice
      // running.
      const QString previa = juego.condicion().caption;
      juego.EligeCondicion();
      const Condicion& c = juego.condicion();
      vistos.insert(c.codigo);
      if (nivel == 0) {
        EXPECT_EQ(c.b, 0);
        EXPECT_TRUE(c.codigo.endsWith('0'));
        // A single attribute has b = 0, so the check below that a is less than b holds only for
        // pairs.
        continue;
      }
      ASSERT_LT(c.a, c.b);
      if (nivel == 1) {
        EXPECT_TRUE(trioDe[c.codigo]) << c.codigo.toStdString();
      } else if (nivel == 3) {
        // Level 3 picks only pairs without a trio, so the right answer at first is that there is
        // none. On this board that leaves the five pairs other than "12".
        EXPECT_FALSE(trioDe[c.codigo]) << c.codigo.toStdString();
      } else {
        EXPECT_NE(c.caption, previa);
      }
    }
    if (nivel == 0) {
      EXPECT_EQ(vistos.size(), 4u);
    } else if (nivel == 2) {
      EXPECT_EQ(vistos.size(), 6u);  // the board is not consulted
    }
    juego.TerminaEjercicio();
  }
}

TEST_F(JuegoCartasTest, LevelThreeWithExtraCardsChoosesAsLevelOne) {
  Empieza(3, kTablero, Color, Forma);
  // Colour and shape has no trio on this board, so the block is right and the extra cards come.
  juego.NoHay();
  ASSERT_TRUE(juego.extras());
  for (int k = 0; k < 50; ++k) {
    juego.EligeCondicion();
    // Once the extra cards are out, level 3 must offer a pair that can be solved. Number and
    // colour is available whatever extra cards were drawn, thanks to slots 1, 2 and 3.
    EXPECT_TRUE(juego.BuscaSoluciones()) << juego.condicion().codigo.toStdString();
  }
}

TEST_F(JuegoCartasTest, ExhaustedDeckWithNoTrioLeftEndsTheGame) {
  // The three cards differ in number, colour and fill, and only two share a shape, so none of the
  // six pairs can give a trio.
  Empieza(1, {Carta(1, 1, 1, 1), Carta(2, 2, 2, 1), Carta(3, 3, 3, 2), 0, 0, 0, 0, 0, 0, 0, 0, 0}, Numero, Color);
  for (int s = 4; s <= 12; ++s) juego.PonCarta(s, 0);
  juego.FijaDadas(81);
  juego.EligeCondicion();
  EXPECT_TRUE(juego.letreros().terminado);
  EXPECT_EQ(juego.letreros().lineaTerminado, 139);
  EXPECT_TRUE(juego.letreros().pideRelojTerminado);
  // No condition can be chosen, so the play opened at the start is withdrawn and the number falls
  // from 1 to 0.
  EXPECT_EQ(juego.numeroJugada(), 0);
}

}  // namespace
}  // namespace zev::cartas
