// PrefeCartas byte for byte, in both decimal signs.

#include "PrefeCartas.h"

#include "SignosPrueba.h"

#include <gtest/gtest.h>

namespace zev::cartas {
namespace {

// The whole file as the writer must give it, each line ending in CR LF: the quoted id, a line of
// ten fields, ten lines of two colours and four lines of two limits. Numbers held as text, such as
// "50" and "96", keep their quotes. The tests below cut and patch this text by searching for
// pieces of it, so a changed value here can leave a case without its damage.
const QByteArray kDefecto =
    "\"0\"\r\n"
    "0,1,1,1,0,1,\"50\",1,\"96\",1\r\n"
    "8421504,49152\r\n"
    "-2147483633,-2147483633\r\n"
    "12582912,3381555\r\n"
    "65535,8454143\r\n"
    "255,255\r\n"
    "12632319,12632319\r\n"
    "49152,49152\r\n"
    "12648384,12648384\r\n"
    "16711680,16711680\r\n"
    "16761024,16761024\r\n"
    "600,0\r\n"
    "150,0\r\n"
    "60,10\r\n"
    "100,80\r\n";

// A file as a clinic may hold it: its own values, a system colour in mode
// 2, reserved values of their own form.
const QByteArray kPropio =
    "\"P-17\"\r\n"
    "2.5,3,1.5,2,45.5,0,\"35\",0,\"88\",2\r\n"
    "0,49152\r\n"
    "255,-2147483643\r\n"
    "12582912,3381555\r\n"
    "65535,8454143\r\n"
    "255,255\r\n"
    "12632319,12632319\r\n"
    "49152,49152\r\n"
    "12648384,12648384\r\n"
    "16711680,16711680\r\n"
    "16761024,16761024\r\n"
    "500,10\r\n"
    "120,0\r\n"
    "60,20\r\n"
    "100,85\r\n";

TEST(PrefeCartas, DefaultsAndAFileReadBackByteForByteInBothDecimalSigns) {
  // The file holds a point in 2.5 and 45.5 whichever sign is in force; a decimal comma would split
  // one field into two.
  for (QChar signo : {QChar(u'.'), QChar(u',')}) {
    prueba::Signos s(signo);
    EXPECT_EQ(BytesPrefeCartas(PrefeDefecto()), kDefecto) << signo.toLatin1();
    const auto propio = LeePrefeCartas(kPropio);
    ASSERT_TRUE(propio) << signo.toLatin1();
    // Fields with no check of their own below, such as the 1.5 in third place on the second line,
    // are held by this comparison: reading must keep them so that writing can give them back.
    EXPECT_EQ(BytesPrefeCartas(*propio), kPropio) << signo.toLatin1();
    EXPECT_EQ(propio->id, "P-17");
    EXPECT_DOUBLE_EQ(propio->minutos, 2.5);
    EXPECT_EQ(propio->nivel, 3);
    EXPECT_EQ(propio->modoColor, 2);
    EXPECT_DOUBLE_EQ(propio->distancia, 45.5);
    EXPECT_EQ(propio->sonido, 0);
    EXPECT_EQ(propio->movimiento, "35");
    EXPECT_EQ(propio->tamano, "88");
    EXPECT_EQ(propio->ojo, 2);
    EXPECT_EQ(propio->colores[1][1], -2147483643);
    EXPECT_EQ(propio->limites[2], (Limites{60, 20}));
  }
}

TEST(PrefeCartas, FileEndingAfterItsColoursKeepsItsValuesWithDefaultLimits) {
  // The cut falls just before the first line of limits, so all ten colour lines stay.
  QByteArray corto = kPropio.left(kPropio.indexOf("500,10"));
  const auto p = LeePrefeCartas(corto);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_EQ(p->nivel, 3);
  EXPECT_EQ(p->colores[0][0], 0);
  // The fourth field is the colour mode. A 0 there is read as mode 1, while 3 is refused in the
  // next test.
  QByteArray modoCero = kDefecto;
  modoCero.replace("0,1,1,1,0,1,", "0,1,1,0,0,1,");
  ASSERT_TRUE(LeePrefeCartas(modoCero));
  EXPECT_EQ(LeePrefeCartas(modoCero)->modoColor, 1);
}

TEST(PrefeCartas, DamagedFilesAreRefused) {
  // Each case spoils one thing in a file that otherwise reads. A file may lack all four lines of
  // limits, but one that stops after two of them is refused. 4294967296 is 2 to the power 32, one
  // more than 32 bits can hold.
  const std::pair<const char*, QByteArray> casos[] = {
      {"empty", QByteArray()},
      {"ends inside the colours", kDefecto.left(kDefecto.indexOf("255,255"))},
      {"ends inside the limits", kDefecto.left(kDefecto.indexOf("60,10"))},
      {"level 4", QByteArray(kDefecto).replace("0,1,1,1,0,1,", "0,4,1,1,0,1,")},
      {"colour mode 3", QByteArray(kDefecto).replace("0,1,1,1,0,1,", "0,1,1,3,0,1,")},
      {"movement no number", QByteArray(kDefecto).replace("\"50\"", "\"fast\"")},
      {"colour no whole number", QByteArray(kDefecto).replace("8421504,", "84.5,")},
      {"colour beyond 32 bits", QByteArray(kDefecto).replace("8421504,", "4294967296,")},
      {"limits equal", QByteArray(kDefecto).replace("60,10", "60,60")},
      {"unclosed text", QByteArray("\"0\r\n")},
  };
  for (const auto& [que, bytes] : casos) EXPECT_FALSE(LeePrefeCartas(bytes)) << que;
}

TEST(PrefeCartas, ColourValuesAndSystemColours) {
  // Red sits in the lowest byte, then green, then blue: 12632319 is hex C0C0FF, which gives red
  // 255, green 192 and blue 192.
  EXPECT_EQ(ColorDeValor(255), QColor(255, 0, 0));
  EXPECT_EQ(ColorDeValor(12632319), QColor(255, 192, 192));
  EXPECT_EQ(ValorDeColor(QColor(51, 153, 51)), 3381555);
  EXPECT_TRUE(ColorDeValor(kCaraBoton).isValid());
}

}  // namespace
}  // namespace zev::cartas
