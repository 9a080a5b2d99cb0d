// The Worth test's preferences and results files: read and written again
// byte for byte, a file without limits, and damaged files refused whole.

#include "FicherosWorth.h"

#include <gtest/gtest.h>

namespace zev::worth {
namespace {

const QByteArray kPrefe =
    "\"P-7\"\r\n"
    "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n"
    "86,86,86,180,82,82,70,140,140\r\n"
    "1,0,1,1,1,0,0,102,#FALSE#\r\n"
    "40,600\r\n4,90\r\n.1,4\r\n.1,4\r\n.1,20\r\n10,90\r\n";

TEST(FicherosWorth, PrefeSeLeeYSeEscribeIgual) {
  const auto f = LeePrefeWorth(kPrefe);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->id, QStringLiteral("P-7"));
  ASSERT_TRUE(f->limites);
  // Pairs keep their file order, so index 0 is 40,600 and index 4 is .1,20.
  EXPECT_DOUBLE_EQ((*f->limites)[0].minimo, 40);
  EXPECT_DOUBLE_EQ((*f->limites)[0].maximo, 600);
  EXPECT_DOUBLE_EQ((*f->limites)[4].maximo, 20);
  EXPECT_EQ(BytesPrefeWorth(*f), kPrefe);
}

TEST(FicherosWorth, PrefeSinLimitesYDanados) {
  // The cut falls at the first limits pair and leaves the four settings lines, which must still
  // read as a valid file.
  const QByteArray cuatro = kPrefe.left(kPrefe.indexOf("40,600"));
  const auto f = LeePrefeWorth(cuatro);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->limites);
  // Short, an option that is no number, a limit that is no number.
  for (QByteArray malo : {kPrefe.left(40), QByteArray(kPrefe).replace("1,0,1,1,1", "x,0,1,1,1"),
                          QByteArray(kPrefe).replace(".1,20", "a,20")})
    EXPECT_FALSE(LeePrefeWorth(malo)) << malo.toStdString();
}

TEST(FicherosWorth, ResultadosSeLeenYSeEscribenIgual) {
  // The 3 ending the first line counts the summary lines that follow it. The 5 in the options line
  // must come back as 5, not turned into 1.
  const QByteArray bytes =
      "\"P-7\",\"P-7(2026-03-05)09h04mD1\",3\r\n"
      "\"Worth's Lights\"\r\n\"Distance = 14 mm\"\r\n\"Prism Diopters = 1.25\"\r\n"
      "14.33,500,70,40,#FALSE#,30\r\n"
      "250,\"70\",\"0.2\",\"25\",\"2.5\",\"50\",40,200,40,0\r\n"
      "86,86,86,180,82,82,70,140,140\r\n"
      "1,0,1,5,1,0,0,40,#FALSE#\r\n"
      "14,1.25,210\r\n";
  FormatoWorth formato;
  const auto f = formato.Lee(bytes);
  ASSERT_TRUE(f);
  const ResultadoWorth& r = FormatoWorth::DatosDe(*f);
  EXPECT_EQ(r.resumen.size(), 3);
  EXPECT_DOUBLE_EQ(r.dp, 1.25);
  EXPECT_EQ(r.separacion, 210);
  EXPECT_EQ(formato.Bytes(*f), bytes);
  EXPECT_FALSE(formato.EsViejo(*f));
  EXPECT_FALSE(formato.Sesion(*f, r.nombre));
  // Dropping 8 bytes leaves the last line as "14,1.", with no separation field.
  EXPECT_FALSE(formato.Lee(bytes.left(bytes.size() - 8)));
  // Only the first line holds ",3" right before its line end, so just the summary count turns
  // negative.
  EXPECT_FALSE(formato.Lee(QByteArray(bytes).replace(",3\r\n", ",-3\r\n")));
}

}  // namespace
}  // namespace zev::worth
