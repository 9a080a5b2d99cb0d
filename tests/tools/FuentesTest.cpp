/*
 * Checks that a font list survives the trip to disk and back, and that saving and loading both
 * refuse bad data. Each test has its own InstalacionPrueba, fills Pref/Fuentes through
 * GrabaFuentes or with raw bytes, then looks at the file or at what LeeFuentes returns.
 */
#include <gtest/gtest.h>

#include "Fuentes.h"
#include "InstalacionPrueba.h"

namespace zev {
namespace {

using prueba::ConPref;
using prueba::InstalacionPrueba;

TEST(Fuentes, LaListaInicialSeGrabaYSeLeeIgual) {
  InstalacionPrueba inst(ConPref::No);
  const auto iniciales = FuentesIniciales();
  ASSERT_EQ(iniciales.size(), 16u);
  EXPECT_EQ(iniciales.front(), QStringLiteral("Arial"));
  EXPECT_EQ(iniciales[9], QStringLiteral("Sylfaen"));
  EXPECT_EQ(iniciales.back(), QStringLiteral("Comic Sans MS"));
  ASSERT_TRUE(GrabaFuentes(inst.Pref("Fuentes"), iniciales));
  EXPECT_TRUE(inst.Lee("Pref/Fuentes").startsWith("\"Arial\"\r\n\"Courier New\"\r\n"));
  EXPECT_EQ(LeeFuentes(inst.Pref("Fuentes")), iniciales);
}

TEST(Fuentes, UnaListaQueNoSePuedeGuardarDejaElFicheroAnterior) {
  InstalacionPrueba inst(ConPref::No);
  ASSERT_TRUE(GrabaFuentes(inst.Pref("Fuentes"), FuentesIniciales()));
  const QByteArray antes = inst.Lee("Pref/Fuentes");
  auto corta = FuentesIniciales();
  corta.pop_back();
  auto conComillas = FuentesIniciales();
  conComillas[3] = QStringLiteral("Mi \"fuente\"");
  auto sin1252 = FuentesIniciales();
  sin1252[3] = QStringLiteral("\u65B0\u5B8B\u4F53");
  // One broken rule per list: fifteen names instead of sixteen, a double quote inside a name, and
  // characters Windows-1252 lacks.
  for (const auto& lista : {corta, conComillas, sin1252}) {
    const Resultado r = GrabaFuentes(inst.Pref("Fuentes"), lista);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.mensaje.isEmpty());
  }
  EXPECT_EQ(inst.Lee("Pref/Fuentes"), antes);
}

TEST(Fuentes, UnFicheroIncompletoNoSeLee) {
  InstalacionPrueba inst(ConPref::No);
  QByteArray quince;
  for (int i = 0; i < 15; ++i) quince += "\"Arial\"\r\n";
  // The second case does have a sixteenth line, but its quote never closes, so counting lines
  // alone would not catch it.
  const QByteArray casos[] = {quince, quince + "\"Sin cierre\r\n", QByteArray()};
  for (const QByteArray& bytes : casos) {
    inst.Escribe("Pref/Fuentes", bytes);
    EXPECT_FALSE(LeeFuentes(inst.Pref("Fuentes")));
  }
  EXPECT_FALSE(LeeFuentes(inst.Pref("NoEsta")));
}

}  // namespace
}  // namespace zev
