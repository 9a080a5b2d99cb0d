// The colour files every exercise reads at start: one reader for the menu
// and the shell, refusing what the panels cannot show.

#include "FicherosColor.h"

#include "InstalacionPrueba.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

TEST(FicherosColor, LasPaletasVuelvenComoSeGrabaron) {
  InstalacionPrueba inst;
  auto syntonic = PaletaSyntonicPorDefecto();
  // One entry is changed from the default palette, so a reader that merely fell back to the
  // defaults would fail the comparison below.
  syntonic[3] = {QStringLiteral("pq"), 1, 2, 3};
  ASSERT_TRUE(GrabaColorSyntonic(inst.Pref("ColorSyntonic"), syntonic, QStringLiteral("2026-01-02")));
  EXPECT_EQ(LeeColorSyntonic(inst.Pref("ColorSyntonic")), syntonic);
  // The header holds the last index, not the count: 31 stands for 32 entries, numbered 0 to 31.
  // The date follows it in quotes, and each entry then takes a line of its own.
  EXPECT_TRUE(inst.Lee("Pref/ColorSyntonic").startsWith("31,\"2026-01-02\"\r\n\"a\",255,0,0\r\n"));
  const auto normal = PaletaNormalPorDefecto();
  ASSERT_TRUE(GrabaColorNormal(inst.Pref("ColorNormal"), normal, QString()));
  EXPECT_EQ(LeeColorNormal(inst.Pref("ColorNormal")), normal);
}

TEST(FicherosColor, RechazaFicherosQueElPanelNoPuedeMostrar) {
  InstalacionPrueba inst;
  // Every header here gives a last index, so "1" promises two entries and "0" promises one.
  const std::vector<std::pair<const char*, QByteArray>> malos = {
      {"ColorNormal", "45,\"\"\r\n"},                      // 46 entries: more than the swatches
      {"ColorNormal", "1,\"\"\r\n1,2,3\r\n"},              // one entry short
      {"ColorNormal", "0,\"\"\r\n1,\"x\",3\r\n"},          // a colour that is no number
      {"ColorSyntonic", "0,\"\"\r\n1,2,3\r\n"},            // no label
  };
  for (const auto& [nombre, bytes] : malos) {
    inst.Escribe(QStringLiteral("Pref/") + nombre, bytes);
    // Both readers return the same type, which lets one conditional pick the reader by file name.
    const auto leida = QByteArray(nombre) == "ColorNormal" ? LeeColorNormal(inst.Pref(nombre))
                                                           : LeeColorSyntonic(inst.Pref(nombre));
    EXPECT_FALSE(leida) << bytes.constData();
  }
  EXPECT_FALSE(LeeColorNormal(inst.Pref("NoEsta")));
}

TEST(FicherosColor, Color0DaLasLineasPedidas) {
  InstalacionPrueba inst;
  inst.Escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  // Six lines stand in the file and three are asked for: the extra ones are no error and are left
  // out of the result.
  const auto tres = LeeColor0(inst.Pref("Color0"), 3);
  ASSERT_TRUE(tres);
  ASSERT_EQ(tres->size(), 3u);
  EXPECT_EQ((*tres)[1], (ColorPaleta{QString(), 180, 82, 82}));
  const auto seis = LeeColor0(inst.Pref("Color0"));
  ASSERT_TRUE(seis);
  EXPECT_EQ((*seis)[5], (ColorPaleta{QString(), 0, 80, 80}));
  inst.Escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n");
  // Two lines cannot fill a request for three, and the result is then empty, not a shorter
  // palette.
  EXPECT_FALSE(LeeColor0(inst.Pref("Color0"), 3));
  EXPECT_TRUE(LeeColor0(inst.Pref("Color0"), 2));
}

}  // namespace
}  // namespace zev
