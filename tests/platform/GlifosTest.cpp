/*
 * Checks that text written for the Wingdings and Symbol fonts turns into Unicode characters a
 * substitute font can draw. The tests go from font names to single characters, then whole strings,
 * and end by running every code from 0x20 to 0xFF through the mapping. Numeric codes in those
 * loops pass through CaracterWindows1252 first, because the mapping takes characters, not bytes.
 * The last test needs a running QGuiApplication and the DejaVu Sans font.
 */
#include "Glifos.h"
#include "Texto1252.h"

#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

const QString kWingdings = QStringLiteral("Wingdings");
const QString kSymbol = QStringLiteral("Symbol");

TEST(Glifos, ReconoceLasFuentesDeGlifosSinDistinguirMayusculas) {
  // The whole name must match: "Wingdings 2" and "Symbols" begin like a glyph font but are not
  // taken for one.
  const std::vector<std::pair<const char*, bool>> casos = {
      {"Wingdings", true}, {"WINGDINGS", true}, {"symbol", true},       {"Symbol", true},
      {"Arial", false},    {"", false},         {"Wingdings 2", false}, {"Symbols", false},
  };
  for (const auto& [fuente, esperado] : casos) EXPECT_EQ(EsFuenteGlifos(QString::fromLatin1(fuente)), esperado) << fuente;
  EXPECT_EQ(FuenteSustituta(kWingdings), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(FuenteSustituta(QStringLiteral("symbol")), QStringLiteral("DejaVu Sans"));
  // A font that is not a glyph font is its own substitute.
  EXPECT_EQ(FuenteSustituta(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST(Glifos, MapeaCadaCaracterASuUnicode) {
  struct Caso {
    // A reference, so it must be bound to a named string such as kWingdings; a temporary would be
    // gone before the loop reads it.
    const QString& fuente;
    QChar c;
    char16_t esperado;
  };
  // The font decides as much as the letter: "l" is a filled circle in Wingdings and a lambda in
  // Symbol.
  const std::vector<Caso> casos = {
      {kWingdings, u'l', 0x25CF},  // the empty password box
      {kWingdings, u'T', 0x2744},  // the filled password box
      {kWingdings, CaracterWindows1252(0x8C), 0x2776},  // byte 0x8C arrives as Œ
      {kWingdings, QChar(0x8C), 0x2776},
      {kWingdings, QChar(231), 0x2B05}, {kWingdings, QChar(232), 0x27A1},  // the arrow keys
      {kWingdings, QChar(233), 0x2B06}, {kWingdings, QChar(234), 0x2B07},
      {kWingdings, QChar(0xA8), 0x2610}, {kWingdings, QChar(0xFE), 0x2611},  // empty and checked box
      {kWingdings, u'1', u'1'},     // no Unicode counterpart: left as it is
      {kWingdings, QChar(0xE1), 0x2B06}, {kWingdings, QChar(0xE5), 0x2B0B},  // solid up, down-left
      {kWingdings, QChar(0xF0), 0x21E8}, {kWingdings, QChar(0xF6), 0x2B00},  // outlined right, up-right
      {kSymbol, u'a', 0x03B1},     {kSymbol, u'd', 0x03B4}, {kSymbol, u'q', 0x03B8}, {kSymbol, u'p', 0x03C0},
      {kSymbol, u'w', 0x03C9},     {kSymbol, u'u', 0x03C5}, {kSymbol, u'l', 0x03BB}, {kSymbol, u'm', 0x03BC},
      {kSymbol, u'A', 0x0391},     {kSymbol, u'B', 0x0392}, {kSymbol, u'G', 0x0393}, {kSymbol, u'D', 0x0394},
      {kSymbol, u'W', 0x03A9},     {kSymbol, u'S', 0x03A3}, {kSymbol, u'F', 0x03A6}, {kSymbol, u'Q', 0x0398},
      {kSymbol, u'1', u'1'},       {kSymbol, QChar(0xB1), 0x00B1}, {kSymbol, QChar(0xA5), 0x221E},
      {kSymbol, QChar(0x20AC), 0x20AC},  // a character with no code in the font
  };
  for (const auto& c : casos)
    EXPECT_EQ(GlifoUnicode(c.fuente, c.c), QChar(c.esperado)) << c.fuente.toStdString() << " " << int(c.c.unicode());
  EXPECT_EQ(GlifoUnicode(QStringLiteral("Arial"), u'l'), QChar(u'l'));
}

TEST(Glifos, TextoGlifosMapeaSoloLasFuentesDeGlifos) {
  EXPECT_EQ(TextoGlifos(kWingdings, QStringLiteral("lllT")), QString::fromUtf8("●●●❄"));
  // Characters without a mapping, here "+" and "=", stay in place among the mapped ones.
  EXPECT_EQ(TextoGlifos(kSymbol, QStringLiteral("a+b=p")), QString::fromUtf8("α+β=π"));
  EXPECT_EQ(TextoGlifos(QStringLiteral("Arial"), QStringLiteral("lT")), QStringLiteral("lT"));
  EXPECT_EQ(TextoGlifos(kSymbol, QString()), QString());
}

// The symbol and zodiac items of the memory and identification exercises:
// every code is mapped, each to a symbol of its own.
TEST(Glifos, LosSimbolosYElZodiacoSonDistintos) {
  const int codigos[] = {88, 89, 90, 91, 77, 78, 79, 81, 82, 83, 84, 54, 56, 33, 74, 73, 66, 40, 34, 85, 175, 37, 123, 93,
                         94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105};
  QSet<QChar> vistos;
  for (int codigo : codigos) {
    const QChar c = CaracterWindows1252(codigo);
    const QChar g = GlifoUnicode(kWingdings, c);
    // An unmapped character comes back unchanged, so equality here means that the code has no
    // mapping.
    EXPECT_NE(g, c) << codigo;
    // Two codes sharing one symbol would give exercise items that look the same.
    EXPECT_FALSE(vistos.contains(g)) << codigo << " repeats U+" << std::hex << int(g.unicode());
    vistos.insert(g);
  }
}

// Font checks use the application the test support starts for the whole
// test program.
TEST(Glifos, LaFuenteSustitutaDibujaCadaCaracterMapeado) {
  // Qt needs the application object before any font is used, so the test stops here without one.
  ASSERT_NE(QGuiApplication::instance(), nullptr);
  const QFont fuente(FuenteSustituta(kWingdings));
  // Qt quietly picks another family when the one asked for is absent. QFontInfo tells which was
  // really chosen; without this check the loop could measure the wrong font.
  ASSERT_EQ(QFontInfo(fuente).family(), FuenteSustituta(kWingdings)) << "fonts-dejavu-core is not installed";
  const QFontMetrics medidas(fuente);
  for (const QString& glifos : {kWingdings, kSymbol})
    for (int codigo = 0x20; codigo <= 0xFF; ++codigo) {
      const QChar c = CaracterWindows1252(codigo);
      const QChar g = GlifoUnicode(glifos, c);
      // Characters left as they are carry no promise that the substitute draws them, so only
      // mapped ones are checked.
      if (g != c) {
        EXPECT_TRUE(medidas.inFont(g)) << glifos.toStdString() << " 0x" << std::hex << codigo << " U+" << int(g.unicode());
      }
    }
}

}  // namespace
}  // namespace zev
