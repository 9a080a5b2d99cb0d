// PrefeStereo: its bytes, the file without limits, the older boolean
// automatic field, and files that do not read.

#include "PrefeStereo.h"

#include <gtest/gtest.h>

namespace zev::estereo {
namespace {

// Holds the default preferences as exact bytes, and the cases read such bytes, compare the values
// and write them back. The second line carries the test's own values and ends with the legends,
// sound and automatic fields. The lines after the third are maximum and minimum pairs, and a file
// may leave them out as a block. Reading gives an empty optional when a field or line is wrong, so
// each case checks the result before using it.
const QByteArray kDefecto =
    "\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",1,1,0\r\n14.33,50,500,0,#FALSE#,1\r\n"
    "500,20\r\n10,2\r\n5,1\r\n500,10\r\n1,.1\r\n";

TEST(PrefeStereo, LosValoresPorDefectoByteAByteYDeVuelta) {
  EXPECT_EQ(BytesPrefeStereo(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeStereo(kDefecto);
  ASSERT_TRUE(leido);
  // The quotes must survive reading too: "500" is text and 200 a number, and each goes back as it
  // came.
  EXPECT_EQ(BytesPrefeStereo(*leido), kDefecto);
  EXPECT_TRUE(leido->conLimites);
}

TEST(PrefeStereo, SinLimitesTomaLosDeFabricaYGuardaLaLinea2) {
  const auto leido = LeePrefeStereo("\"P1\"\r\n\"300\",90,\"4\",\"2\",\"30\",\"1.2\",0,1,1\r\n14.33,50,300,40,#FALSE#,1\r\n");
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->conLimites);
  EXPECT_EQ(leido->id, QStringLiteral("P1"));
  EXPECT_EQ(leido->datos[0].texto(), QStringLiteral("300"));
  // The index follows the place in the second line, where the unquoted 90 takes index 1, so "30"
  // is index 4.
  EXPECT_EQ(leido->datos[4].texto(), QStringLiteral("30"));
  for (int k = 0; k < kDatos; ++k) {
    EXPECT_EQ(leido->limites[k].maximo, LimitesDefecto()[k].maximo) << k;
    EXPECT_EQ(leido->limites[k].minimo, LimitesDefecto()[k].minimo) << k;
  }
  const AjustesStereo a = AjustesDe(*leido);
  EXPECT_EQ(a.leyendas, 0);
  EXPECT_EQ(a.sonido, 1);
  EXPECT_EQ(a.automatico, 1);
}

TEST(PrefeStereo, ElCampoAutomaticoBooleanoSeLeeAlReves) {
  struct Caso {
    const char* campo;
    int automatico;
  };
  // The boolean means the opposite of the number, quoted or not: #TRUE# gives 0 and #FALSE# gives
  // 1. Of the numbers only 1 turns it on; 7 gives 0.
  const Caso casos[] = {{"#TRUE#", 0}, {"#FALSE#", 1}, {"\"#TRUE#\"", 0}, {"1", 1}, {"0", 0}, {"7", 0}};
  for (const Caso& c : casos) {
    const QByteArray bytes = QByteArray("\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",1,1,") + c.campo +
                             "\r\n14.33,50,500,0,#FALSE#,1\r\n";
    const auto leido = LeePrefeStereo(bytes);
    ASSERT_TRUE(leido) << c.campo;
    EXPECT_EQ(AjustesDe(*leido).automatico, c.automatico) << c.campo;
  }
}

TEST(PrefeStereo, UnFicheroDanadoNoSeLee) {
  // Leaving out the limits is accepted, but once they begin they must be numbers, as the last case
  // shows.
  const QByteArray casos[] = {
      "",
      "\"0\"\r\n\"500\",200,\"3\"\r\n",
      "\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",\"x\",1,0\r\n14.33,50,500,0,#FALSE#,1\r\n",
      "\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",1,1,\"no\"\r\n14.33,50,500,0,#FALSE#,1\r\n",
      "\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",1,1,0\r\n14.33,50\r\n",
      "\"0\"\r\n\"500\",200,\"3\",\"1\",\"20\",\"0.65\",1,1,0\r\n14.33,50,500,0,#FALSE#,1\r\n500,20\r\n\"a\",2\r\n",
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(LeePrefeStereo(b)) << b.toStdString();
}

}  // namespace
}  // namespace zev::estereo
