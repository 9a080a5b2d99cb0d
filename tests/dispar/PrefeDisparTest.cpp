// The preferences file PrefeDispar: its bytes, its field order, a file
// without limits and damaged files.

#include "PrefeDispar.h"

#include <gtest/gtest.h>

namespace zev::dispar {
namespace {

// Each limit line holds the maximum first, then the minimum. The tests below cut and edit this
// text by searching for fragments such as 600,40 or 90,10, so a changed value here must be changed
// there too.
const QByteArray kDefecto =
    "\"\"\r\n"
    "\"250\",\"50\",\"5\",\"36\",\"2.5\",\"50\",\"40\",\"106\",100,70\r\n"
    "\"86\",\"86\",\"86\",\"180\",\"82\",\"82\",\"70\",\"140\",\"140\"\r\n"
    "0,3,1,2,0,1,0,102,#FALSE#\r\n"
    "14,28,160\r\n"
    "600,40\r\n20,1\r\n150,10\r\n30,1\r\n60,1\r\n90,10\r\n100,10\r\n200,10\r\n";

TEST(PrefeDispar, LosValoresPorDefectoEnSusBytes) {
  EXPECT_EQ(BytesFicheroDispar(DefectoDispar()), kDefecto);
}

TEST(PrefeDispar, LeidoYEscritoDaLosMismosBytes) {
  const QByteArray propio =
      "\"P-7\"\r\n\"300\",\"60\",\"4\",\"12\",\"3\",\"70\",\"30\",\"90\",100,70\r\n"
      "\"0\",\"0\",\"0\",\"255\",\"0\",\"0\",\"0\",\"255\",\"255\"\r\n2,1,0,2,1,0,12,40,90\r\n16,30,120\r\n"
      "500,50\r\n15,2\r\n120,20\r\n20,2\r\n30,2\r\n80,20\r\n90,20\r\n180,20\r\n";
  const auto f = LeeFicheroDispar(propio);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->id, QStringLiteral("P-7"));
  // Line 2 holds distance, cross, thickness, then presentations.
  EXPECT_EQ(f->p[0].texto(), QStringLiteral("300"));
  // The fourth field of the line lands in p[1], so 300, 60, 4, 12 fill p[0], p[2], p[3], p[1]. The
  // byte comparison alone would miss a reader and writer that misplace fields alike.
  EXPECT_EQ(f->p[1].texto(), QStringLiteral("12"));
  EXPECT_EQ(f->p[2].texto(), QStringLiteral("60"));
  EXPECT_EQ(f->p[3].texto(), QStringLiteral("4"));
  ASSERT_TRUE(f->limites);
  EXPECT_EQ((*f->limites)[1].maximo, 15);
  EXPECT_EQ((*f->limites)[1].minimo, 2);
  EXPECT_EQ(BytesFicheroDispar(*f), propio);
}

TEST(PrefeDispar, SinLimitesTomaLosDeDefecto) {
  const QByteArray corto = kDefecto.left(kDefecto.indexOf("600,40"));
  const auto f = LeeFicheroDispar(corto);
  ASSERT_TRUE(f);
  // The missing limits stay empty after reading; the writer fills in the default ones.
  EXPECT_FALSE(f->limites);
  EXPECT_EQ(BytesFicheroDispar(*f), kDefecto);
}

TEST(PrefeDispar, UnFicheroDanadoNoSeLee) {
  const QByteArray sinLinea5 = kDefecto.left(kDefecto.indexOf("14,28"));
  // Five of the eight limit pairs remain, cut at a line end: limits may be absent altogether, but
  // not partial.
  const QByteArray limiteCortado = kDefecto.left(kDefecto.indexOf("90,10"));
  QByteArray colorTexto = kDefecto;
  colorTexto.replace("\"180\"", "\"rojo\"");
  QByteArray modoTexto = kDefecto;
  modoTexto.replace("0,3,1,2", "\"x\",3,1,2");
  for (const QByteArray& b : {QByteArray(), sinLinea5, limiteCortado, colorTexto, modoTexto})
    EXPECT_FALSE(LeeFicheroDispar(b)) << b.toStdString();
}

}  // namespace
}  // namespace zev::dispar
