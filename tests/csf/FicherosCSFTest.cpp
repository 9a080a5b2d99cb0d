// The contrast test's results file: written byte for byte with and without
// the preferences block, read back whole, the summary lines, and a damaged
// file that gives nothing to apply.

#include "FicherosCSF.h"

#include "Registro.h"

#include <gtest/gtest.h>

namespace zev::csf {
namespace {

QByteArray Crlf(QByteArray texto) { return texto.replace("\n", "\r\n"); }

DatosCSF Ejemplo(bool conBloque) {
  DatosCSF d;
  d.id = QStringLiteral("P01");
  d.fecha = QStringLiteral("2026-01-02");
  d.filas = {{1.5f, {34, 0, 40}}, {3, {80, 0, 81}}, {6, {187, 0, 141}}, {12, {25, 0, 30}}, {18, {7, 0, 5}}};
  d.resumen = ComponeInforme(QStringLiteral("Visión de Contraste"), QStringLiteral("Sensibilidad"),
                             {QStringLiteral("O.D."), QStringLiteral("O.I."), QStringLiteral("A.O.")}, d.filas);
  d.frecuencias = {1.5f, 3};
  d.sensibilidades = {250, 62.5f, 10};
  d.nC = 3;
  d.cuentas = {{1, 0, 0}, {0, 0, 2}, {-1, 0, 0}, {0, 0, 0}, {2, 0, 1}, {0, 0, -1}};
  if (conBloque) {
    PrefeCSF p;
    p.anchoPantalla = 40;
    p.altoPantalla = 22.5;
    d.prefe = p;
  }
  return d;
}

const QByteArray kCabeza = Crlf(
    "\"P01\",\"2026-01-02\",5\n"
    "\"Visión de Contraste\"\n"
    "\"    Sens.     1.5       3       6      12      18\"\n"
    "\"     O.D.      34      80     187      25       7\"\n"
    "\"     O.I.       0       0       0       0       0\"\n"
    "\"     A.O.      40      81     141      30       5\"\n"
    "5\n1.5,34,0,40\n3,80,0,81\n6,187,0,141\n12,25,0,30\n18,7,0,5\n");

TEST(FicherosCSF, SinBloqueByteAByte) {
  const QByteArray esperado = kCabeza + Crlf("2,3\n1.5\n3\n250\n62.5\n10\n1,0,0\n0,0,2\n-1,0,0\n0,0,0\n2,0,1\n0,0,-1\n");
  EXPECT_EQ(BytesDatosCSF(Ejemplo(false)), QByteArray(esperado).replace("Visi\xc3\xb3n", "Visi\xf3n"));
}

TEST(FicherosCSF, ConBloqueByteAByteYDeVueltaEntero) {
  const QByteArray b = BytesDatosCSF(Ejemplo(true));
  const QByteArray cabeza = QByteArray(kCabeza).replace("Visi\xc3\xb3n", "Visi\xf3n");
  ASSERT_TRUE(b.startsWith(cabeza + Crlf("-2,3\n1.5\n3\n250\n62.5\n10\n")));
  // Lines 2 to 5 of the preferences, the sound toggle alone, then the
  // tables in plain numbers; no limits and no selection.
  EXPECT_TRUE(b.contains(Crlf("0,0,-1\n300,9,10,3,0,2\n100,180,30,133\n\"1\",\"0.050125\",\"1\",\"40\",\"22.5\",#FALSE#\n"
                              "1,0,1,0,1,1,0,0,1,1,1\n20,20\n.5,1,1.5,2,")));
  EXPECT_TRUE(b.endsWith(Crlf("\n1,1.4,3,4,7,10,13,30,0,0,0,0,0,0,0,0,0,0,0,0\n")));
  // The screen size of line 4 is written from Comunes, not kept from the file.
  PrefeCSF enVigor;
  enVigor.anchoPantalla = 40;
  enVigor.altoPantalla = 22.5;
  enVigor.limites[0] = {800, 50};
  enVigor.seleccion = {true, false, false, true, true, true};
  const auto d = LeeDatosCSF(b, enVigor);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->id, "P01");
  EXPECT_EQ(d->fecha, "2026-01-02");
  EXPECT_EQ(d->resumen.size(), 5);
  ASSERT_EQ(d->filas.size(), 5u);
  EXPECT_EQ(d->filas[2].sensibilidad[0], 187.0f);
  EXPECT_EQ(d->cuentas[4][2], 1);
  ASSERT_TRUE(d->prefe);
  // The file holds no limits and no selection: both come back as defaults.
  EXPECT_EQ(d->prefe->limites[0].maximo, 1000);
  EXPECT_EQ(d->prefe->seleccion, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(d->prefe->sonido, 1);
  EXPECT_EQ(d->prefe->leyendas, 1);
  EXPECT_EQ(d->prefe->tablas.niveles[5][2], 1.4f);
  // Written again: the same bytes but for the contrast steps, whose
  // sensitivities a read makes int(100 / contrast) (500 at 0.4 % is 250).
  const QByteArray otra = BytesDatosCSF(*d);
  const QList<QByteArray> antes = b.split('\n'), despues = otra.split('\n');
  ASSERT_EQ(antes.size(), despues.size());
  for (qsizetype k = 0; k < antes.size(); ++k)
    if (!antes[k].startsWith("1000,.1,")) {
      EXPECT_EQ(antes[k], despues[k]) << k;
    }
  EXPECT_TRUE(otra.contains("1000,.1,250,.4,188,.53,158,.63,"));
  EXPECT_EQ(BytesDatosCSF(*LeeDatosCSF(otra, enVigor)), otra);
}

TEST(FicherosCSF, UnFicheroDanadoNoDaNada) {
  const QByteArray b = BytesDatosCSF(Ejemplo(true));
  for (int corte : {10, 200, 300, static_cast<int>(b.size()) - 30}) EXPECT_FALSE(LeeDatosCSF(b.left(corte), {})) << corte;
  EXPECT_FALSE(LeeDatosCSF(QByteArray(b).replace("\r\n5\r\n1.5,34", "\r\n99\r\n1.5,34"), {}));
  const auto viejo = LeeDatosCSF(BytesDatosCSF(Ejemplo(false)), {});
  ASSERT_TRUE(viejo);
  EXPECT_FALSE(viejo->prefe);
  EXPECT_EQ(viejo->cuentas[1][2], 2);
}

// An older file as the program writes it, with the line of its ID and
// the lines of its frequency table given.
QByteArray SinBloque(const QByteArray& primera, const QByteArray& frecuencias = "3\r\n6\r\n") {
  return primera +
         Crlf("\"Visi\xf3n de Contraste\"\n"
              "\"    Sens.       3       6\"\n"
              "\"     O.D.      80     100\"\n"
              "\"     O.I.      70      90\"\n"
              "\"     A.O.      60       0\"\n"
              "2\n3,80,70,60\n6,100,90,0\n2,2\n") +
         frecuencias + Crlf("100\n50\n1,0,0\n0,1,0\n0,0,1\n2,0,0\n");
}

// Damaged files that were read, and written back in a form that no longer
// read: each is now refused whole, as any damaged file is. An ID, which the
// program reads and does not use, reads and writes back the same whatever
// it holds.
TEST(FicherosCSF, LoQueNoSeLeeriaAlEscribirloNoSeLee) {
  const struct {
    const char* que;
    QByteArray bytes;
  } danados[] = {
      // Once taken as infinity, written back as 1.#INF.
      {"a frequency no single holds", SinBloque("\"Q02\",\"2020-05-06\",5\r\n",
                                                "3\r 44444444444444444444444444444444444444444444  \n")},
      {"a sensitivity no single holds", QByteArray(SinBloque("\"Q02\",\"2020-05-06\",5\r\n"))
                                            .replace("\r\n3,80,70,60\r\n", "\r\n3,80,\"7E+39\",60\r\n")},
  };
  for (const auto& c : danados) EXPECT_FALSE(LeeDatosCSF(c.bytes, {})) << c.que;
  for (const QByteArray id : {"Q02", "0", "a-B_9", "", "Q0,2\r\n7,x", "..\\Q02"}) {
    const QByteArray b = SinBloque("\"" + id + "\",\"2020-05-06\",5\r\n");
    const auto d = LeeDatosCSF(b, {});
    ASSERT_TRUE(d) << id.constData();
    EXPECT_EQ(d->id, QString::fromLatin1(id));
    EXPECT_EQ(BytesDatosCSF(*d), b) << id.constData();
  }
}

}  // namespace
}  // namespace zev::csf
