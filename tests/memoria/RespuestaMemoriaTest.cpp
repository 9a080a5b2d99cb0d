// The judging of the visual memory exercise: the worked sequences of the
// three tests at both levels, and the verdict colours, the time text and
// the results rows.

#include "RespuestaMemoria.h"
#include "ResultadosMemoria.h"

#include <gtest/gtest.h>

namespace zev::memoria {
namespace {

using T = Paso::Tipo;

// One scripted round: the slots clicked, counted from 1, and what they must add up to. `aciertos`
// and `fallos` are sums over the verdicts of the whole round, while `completa` is the state left
// after the last click.
struct Caso {
  const char* que;
  // 0 is Escala, 1 Posición, 2 Parejas.
  int prueba;
  int nivel;
  std::vector<int> items;
  // Slots, not items, in the order they are asked for. Only Posición rows fill it; the others
  // leave three zeros.
  std::array<int, 3> objetivos;
  std::vector<int> clics;
  int aciertos;
  int fallos;
  bool completa;
  // The click after which the screen is complete (from 1); 0: never.
  int completaEn;
};

// Items: Escala slot k holds item k; Parejas slots 2j - 1 and 2j one item.
const std::vector<int> kEscala3 = {1, 2, 3};
// Slots 1 and 2 hold 7, slots 3 and 4 hold 4, so clicks 1 and 3 are a wrong pair and 3 and 4 a
// right one.
const std::vector<int> kParejas2 = {7, 7, 4, 4};

TEST(RespuestaMemoria, LasSecuenciasDeLasTresPruebas) {
  // At level 0 an error leaves the same item expected: in 1, 3, 2, 3 the first 3 fails because 2
  // is due, and the last one counts. At level 1 each pick uses up its turn: 2, 1, 3 against 1, 2,
  // 3 gives one hit and two errors, and ends at the third click.
  const Caso casos[] = {
      {"Escala 0: 1, 3, 2, 3", 0, 0, kEscala3, {}, {1, 3, 2, 3}, 3, 1, true, 4},
      {"Escala 0: a wrong click changes nothing expected", 0, 0, kEscala3, {}, {2, 2, 1}, 1, 2, false, 0},
      {"Escala 0: a found item cannot be answered again", 0, 0, kEscala3, {}, {1, 1, 2, 3}, 3, 0, true, 4},
      {"Escala 1: 2, 1, 3", 0, 1, kEscala3, {}, {2, 1, 3}, 1, 2, true, 3},
      {"Escala 1: in order", 0, 1, kEscala3, {}, {1, 2, 3}, 3, 0, true, 3},
      {"Posicion 0: errors keep the target", 1, 0, {5, 6, 7, 8}, {3, 1, 4}, {1, 3, 2, 1, 4}, 3, 2, true, 5},
      {"Posicion 0: clicks after the third ignored", 1, 0, {5, 6, 7, 8}, {3, 1, 4}, {3, 1, 4, 2}, 3, 0, true, 3},
      {"Posicion 1: three picks", 1, 1, {5, 6, 7, 8}, {3, 1, 4}, {3, 2, 4}, 2, 1, true, 3},
      {"Parejas 0: wrong, then a pair, then the second", 2, 0, kParejas2, {}, {1, 3, 1, 2, 3, 4}, 2, 1, true, 6},
      {"Parejas 0: the open card itself closes it", 2, 0, kParejas2, {}, {1, 1, 1, 2}, 1, 0, false, 0},
      {"Parejas 1: slot 1 with slot 3", 2, 1, kParejas2, {}, {1, 3, 2, 4}, 0, 2, true, 4},
      {"Parejas 1: both pairs", 2, 1, kParejas2, {}, {2, 1, 4, 3}, 2, 0, true, 4},
  };
  for (const Caso& c : casos) {
    RespuestaMemoria r;
    r.Empieza({c.prueba, c.nivel, c.items, c.objetivos});
    int aciertos = 0, fallos = 0, completaEn = 0;
    for (size_t i = 0; i < c.clics.size(); ++i) {
      const Veredicto v = r.Evalua(c.clics[i]);
      aciertos += v.aciertos;
      fallos += v.fallos;
      // A later verdict that reported completion again would overwrite the number. The Posición
      // row with a fourth click therefore also checks that the ignored click does not report it:
      // the result must stay 3.
      if (v.completa) completaEn = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(aciertos, c.aciertos) << c.que;
    EXPECT_EQ(fallos, c.fallos) << c.que;
    EXPECT_EQ(r.completa(), c.completa) << c.que;
    EXPECT_EQ(completaEn, c.completaEn) << c.que;
  }
}

// What the field shows: the wrong flash, the marks with their numbers,
// and a level-1 reveal that colours each item by its pick.
TEST(RespuestaMemoria, LoQueMuestraElCampo) {
  RespuestaMemoria r;
  r.Empieza({0, 0, kEscala3, {}});
  EXPECT_EQ(r.Evalua(3).pasos, (std::vector<Paso>{{T::Destella, 3, Tono::Fallo}}));
  EXPECT_EQ(r.Evalua(1).pasos, (std::vector<Paso>{{T::Colorea, 1, Tono::Acierto}}));

  r.Empieza({0, 1, kEscala3, {}});
  // Slot 2 is a wrong first pick, yet its mark has the same tone as a right one. The last value is
  // the order of the pick, not the slot.
  EXPECT_EQ(r.Evalua(2).pasos, (std::vector<Paso>{{T::Marca, 2, Tono::Acierto, 1}}));
  EXPECT_EQ(r.Evalua(1).pasos, (std::vector<Paso>{{T::Marca, 1, Tono::Acierto, 2}}));
  const Veredicto fin = r.Evalua(3);
  // The marks go before the colours come. Slots 1 and 2 were picked in swapped order and turn out
  // wrong; slot 3 was picked third and is right.
  EXPECT_EQ(fin.pasos, (std::vector<Paso>{{T::Marca, 3, Tono::Acierto, 3},
                                          {T::QuitaMarcas, 0},
                                          {T::Colorea, 1, Tono::Fallo},
                                          {T::Colorea, 2, Tono::Fallo},
                                          {T::Colorea, 3, Tono::Acierto}}));
  // A repeat opens every slot again and starts over at item 1.
  r.Empieza({0, 1, kEscala3, {}});
  EXPECT_TRUE(r.activa(3));
  EXPECT_EQ(r.esperado(), 1);

  // Posición: the second target is shown once the first is found.
  r.Empieza({1, 0, {5, 6, 7}, {2, 3, 1}});
  EXPECT_EQ(r.Evalua(1).pasos, (std::vector<Paso>{{T::Destella, 1, Tono::Fallo}}));
  // The target's place in the sequence, from 1, not its slot, which here is 2.
  EXPECT_EQ(r.objetivo(), 1);
  EXPECT_EQ(r.Evalua(2).pasos, (std::vector<Paso>{{T::Colorea, 2, Tono::Acierto},
                                                  {T::ColoreaObjetivo, 1, Tono::Acierto},
                                                  {T::MuestraObjetivo, 2}}));
  // Posición level 1: the reveal colours each target and its pick.
  r.Empieza({1, 1, {5, 6, 7}, {2, 3, 1}});
  r.Evalua(2);
  r.Evalua(1);
  const Veredicto revela = r.Evalua(3);
  // A verdict counts its own click alone: the round has one hit and two errors, but the last pick,
  // slot 3 where slot 1 was due, brings just one error.
  EXPECT_EQ(revela.aciertos, 0);
  EXPECT_EQ(revela.fallos, 1);
  // Only the last six steps are compared, two for each target, so whatever precedes the reveal is
  // left open.
  EXPECT_EQ(std::vector<Paso>(revela.pasos.end() - 6, revela.pasos.end()),
            (std::vector<Paso>{{T::ColoreaObjetivo, 1, Tono::Acierto},
                               {T::Colorea, 2, Tono::Acierto},
                               {T::ColoreaObjetivo, 2, Tono::Fallo},
                               {T::Colorea, 1, Tono::Fallo},
                               {T::ColoreaObjetivo, 3, Tono::Fallo},
                               {T::Colorea, 3, Tono::Fallo}}));

  // Parejas level 0: a wrong second card flashes and both are covered.
  r.Empieza({2, 0, kParejas2, {}});
  EXPECT_EQ(r.Evalua(1).pasos, (std::vector<Paso>{{T::Colorea, 1, Tono::Caja}}));
  EXPECT_EQ(r.Evalua(3).pasos, (std::vector<Paso>{{T::Destella, 3, Tono::Fallo}, {T::Cubre, 1}}));
  // 0 means that no card is waiting for its partner, so the next click opens a new pair.
  EXPECT_EQ(r.abierta(), 0);
  // Parejas level 1: both cards of a pick show its pair number.
  r.Empieza({2, 1, kParejas2, {}});
  EXPECT_EQ(r.Evalua(1).pasos.front(), (Paso{T::Marca, 1, Tono::Acierto, 1}));
  // Slots 1 and 3 do not match, but both carry number 1; the third click starts pair 2.
  EXPECT_EQ(r.Evalua(3).pasos.front(), (Paso{T::Marca, 3, Tono::Acierto, 1}));
  EXPECT_EQ(r.Evalua(2).pasos.front(), (Paso{T::Marca, 2, Tono::Acierto, 2}));
}

TEST(ResultadosMemoria, ColoresTiempoYFilas) {
  const QColor verde(0, 255, 0), cian(0, 255, 255), rojo(255, 0, 0), magenta(255, 0, 255), negro(0, 0, 0);
  struct CasoColor {
    QColor fondo, texto, caja, acierto, fallo;
  };
  // A verdict colour gives way when the screen already uses it. Green yields to cyan, and to a
  // pale green if the text is cyan; with a red box and magenta text, the error colour becomes a
  // pale pink.
  const CasoColor colores[] = {
      {negro, negro, negro, verde, rojo},
      {verde, negro, negro, cian, rojo},
      {verde, cian, negro, QColor(192, 255, 192), rojo},
      {negro, magenta, rojo, verde, QColor(255, 192, 255)},
  };
  for (const CasoColor& c : colores) {
    const ColoresRespuesta r = EligeColoresRespuesta(c.fondo, c.texto, c.caja);
    EXPECT_EQ(r.acierto, c.acierto) << c.fondo.name().toStdString();
    EXPECT_EQ(r.fallo, c.fallo) << c.caja.name().toStdString();
  }
  EXPECT_EQ(TextoTiempo(125.5), QStringLiteral("2:06"));
  EXPECT_EQ(TextoTiempo(5.5), QStringLiteral("0:06"));
  // Halves go to the even second: 4.5 gives 4, while 5.5 gives 6 and 125.5 gives 126, or 2:06.
  EXPECT_EQ(TextoTiempo(4.5), QStringLiteral("0:04"));

  const FilaMemoria vacia = FilaResultados({}, QStringLiteral("N"));
  EXPECT_TRUE(vacia.nivel.isEmpty());
  // Without results the time is a plain 0, not 0:00, and the first cell stays empty.
  EXPECT_EQ(vacia.celdas, (std::array<QString, 5>{"", "0", "0", "0", "0"}));
  const FilaMemoria llena = FilaResultados({true, 2, 3, 7, 1, 65, 2}, QStringLiteral("N"));
  EXPECT_EQ(llena.nivel, QStringLiteral("N2"));
  EXPECT_EQ(llena.celdas, (std::array<QString, 5>{"3", "7", "1", "1:05", "2"}));
  const QStringList lineas = LineasResumen({QStringLiteral("Memoria Visual"),
                                            {QStringLiteral("Escala"), QStringLiteral("Posición"), QStringLiteral("Parejas")},
                                            QStringLiteral("Aciertos"), QStringLiteral("Fallos"), QStringLiteral("Tiempo m:s")},
                                           {llena, vacia, vacia});
  // Test names are right-aligned to nine characters, so the colons line up. An empty level and
  // first cell still keep their separators, hence the three spaces after the colon.
  EXPECT_EQ(lineas, (QStringList{"Memoria Visual",
                                 "   Escala: N2 3 Aciertos = 7 Fallos = 1 Tiempo m:s = 1:05 R = 2",
                                 " Posición:   Aciertos = 0 Fallos = 0 Tiempo m:s = 0 R = 0",
                                 "  Parejas:   Aciertos = 0 Fallos = 0 Tiempo m:s = 0 R = 0"}));
}

}  // namespace
}  // namespace zev::memoria
