/*
 * Checks which characters a patient's ID may hold and how typed text becomes an ID. One table of
 * 256 entries sets the admitted characters; LimpiaID drops the others, EsIDSeguro refuses a text
 * that has one, and ValidaID cleans, cuts to nine characters and looks the result up among the
 * patients.
 */
#include "CaracteresID.h"

#include "Texto1252.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(CaracteresID, LaTablaAdmiteSoloGuionDigitosLetrasYSubrayado) {
  const auto tabla = PreparaCaracteresID();
  int admitidos = 0;
  for (int c = 0; c < 256; ++c) admitidos += tabla[c];
  // The exact count shuts out characters that the samples below do not name.
  EXPECT_EQ(admitidos, 1 + 10 + 26 + 1 + 26);
  for (char c : {'-', '0', '9', 'A', 'Z', '_', 'a', 'z'}) EXPECT_TRUE(tabla[uchar(c)]) << c;
  // Several of these are the direct neighbours of an admitted range, such as / before 0, @ before
  // A and { after z, so a bound that is off by one shows here.
  for (int c : {0x20, int('.'), int('/'), int('\\'), int('"'), int(','), int('@'), int('['), int('`'), int('{'), 0xF1, 0xD1, 0x80}) EXPECT_FALSE(tabla[c]) << c;
}

TEST(CaracteresID, LimpiaIDQuitaLoNoAdmitidoSinAcortar) {
  struct Caso {
    QString id, limpio;
  };
  const Caso casos[] = {
      {QStringLiteral("AB C"), QStringLiteral("ABC")},
      {QStringLiteral("ñ ñ"), QString()},
      {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("ABCDEFGHIJKL")},
      {QStringLiteral("../etc/x"), QStringLiteral("etcx")},
      {QStringLiteral("Ana-Pérez_2"), QStringLiteral("Ana-Prez_2")},
      {QString(), QString()},
  };
  for (const Caso& c : casos) EXPECT_EQ(LimpiaID(c.id), c.limpio) << c.id.toStdString();
}

// Only the characters and emptiness decide: twelve characters pass, since the cut to nine belongs
// to ValidaID.
TEST(CaracteresID, EsIDSeguroRechazaLoQuePodriaSalirDeLaCarpeta) {
  EXPECT_TRUE(EsIDSeguro(QStringLiteral("ab-12_XYz")));
  EXPECT_TRUE(EsIDSeguro(QStringLiteral("ABCDEFGHIJKL")));
  for (const QString& id : {QString(), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a b"),
                           QStringLiteral("niño"), QStringLiteral("C:x"), QStringLiteral("\u0142")})
    EXPECT_FALSE(EsIDSeguro(id)) << id.toStdString();
}

TEST(CaracteresID, ValidaIDLimpiaCortaANueveYBuscaElPaciente) {
  const std::vector<Paciente> tabla = {{QStringLiteral("ab-12_XYz"), QStringLiteral("Ana")},
                                       {QStringLiteral("B7"), QStringLiteral("Luis")}};
  struct Caso {
    QString entrada, id;
    bool valido, conocido;
  };
  // Cleaning comes before cutting. The first entry loses its point and becomes ab-12_XYz99, then
  // is cut to ab-12_XYz, a known patient; cut first, it would end as ab-12_XY and not be found. An
  // ID is valid when something is left after cleaning, known or not.
  const Caso casos[] = {
      {QStringLiteral("ab-12_XY.z99"), QStringLiteral("ab-12_XYz"), true, true},
      {QStringLiteral("..."), QString(), false, false},
      {QString(), QString(), false, false},
      {QStringLiteral("B 7"), QStringLiteral("B7"), true, true},
      {QStringLiteral("b7"), QStringLiteral("b7"), true, false},  // capitals and small letters differ
      {QStringLiteral("123456789"), QStringLiteral("123456789"), true, false},
      {QStringLiteral("1234567890"), QStringLiteral("123456789"), true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada.toStdString());
    const ResultadoValidaID r = ValidaID(c.entrada, tabla);
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.valido, c.valido);
    EXPECT_EQ(r.conocido, c.conocido);
  }
}

}  // namespace
}  // namespace zev
