// PrefeFormas byte for byte: the defaults as written, a file read and
// written again, a 12-line file with the built-in limits, the digit
// strings as the program takes them, and the files that do not read.

#include "PrefeFormas.h"

#include <gtest/gtest.h>

namespace zev::formas {
namespace {

const QByteArray kDefecto =
    "\"0\"\r\n\"0\",\"5\",\"20\",\"10\"\r\n#TRUE#,\"20\",\"10\",\"00\"\r\n"
    "0,0,100\r\n255,255,128\r\n224,224,224\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
    "600,0\r\n100,0\r\n20,0\r\n50,1\r\n";

TEST(PrefeFormas, LosDefectosEscritos) { EXPECT_EQ(BytesPrefeFormas(PrefeDefecto()), kDefecto); }

TEST(PrefeFormas, LeidoYEscritoEsElMismoFichero) {
  // Data texts in either locale's notation are carried as they stand.
  for (const QByteArray& datos : {QByteArray("\"12\",\"2,5\",\"7\",\"40\""), QByteArray("\"12\",\"2.5\",\"7\",\"40\"")}) {
    const QByteArray f = "\"P-7\"\r\n" + datos + "\r\n#FALSE#,\"121\",\"11\",\"111\"\r\n" +
                         kDefecto.mid(kDefecto.indexOf("0,0,100")).replace("600,0", "300,10").replace("50,1", "40,2.5");
    const auto p = LeePrefeFormas(f);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, QStringLiteral("P-7"));
    EXPECT_EQ(p->datos[0], QStringLiteral("40"));
    EXPECT_EQ(p->datos[1], QStringLiteral("12"));
    EXPECT_FALSE(p->cambio);
    EXPECT_EQ(p->limites[0], (Limites{300, 10}));
    EXPECT_EQ(p->limites[3], (Limites{40, 2.5}));
    EXPECT_EQ(p->colores[2][8], 102);
    EXPECT_EQ(BytesPrefeFormas(*p), f);
  }
}

TEST(PrefeFormas, DoceLineasTomanLosLimitesDeSiempre) {
  QByteArray doce = kDefecto.left(kDefecto.indexOf("600,0"));
  const auto p = LeePrefeFormas(doce.replace("\"5\"", "\"3\""));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_EQ(p->datos[2], QStringLiteral("3"));
}

TEST(PrefeFormas, DanadosNoSeLeen) {
  const QByteArray sinColor = kDefecto.left(kDefecto.indexOf("0,204,102"));
  for (const QByteArray& malo : {QByteArray(), QByteArray("\r\n"), QByteArray("\"0\"\r\n\"0\",\"5\"\r\n"), sinColor,
                                 QByteArray(kDefecto).replace("255,255,128", "255,256,128"),
                                 QByteArray(kDefecto).replace("20,0\r\n", "x,0\r\n"),
                                 QByteArray(kDefecto).replace("#TRUE#", "\"si\"")})
    EXPECT_FALSE(LeePrefeFormas(malo)) << malo.constData();
}

TEST(PrefeFormas, CadenasDeDigitos) {
  struct Caso {
    std::array<QString, 3> o;
    AjustesFormas a;
  };
  const Caso casos[] = {
      {{"20", "10", "00"}, {2, 0, 0, 1, 0, 0, 0, 0}},
      {{"121", "01", "111"}, {1, 2, 1, 0, 1, 1, 1, 1}},
      // Shorter strings: the missing digits are 0.
      {{"2", "1", "1"}, {2, 0, 0, 1, 0, 1, 0, 0}},
      {{"0", "", ""}, {0, 0, 0, 0, 0, 0, 0, 0}},
      // A digit out of range takes its default.
      {{"9x7", "51", "1x1"}, {2, 0, 0, 1, 1, 1, 0, 1}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(AjustesDe(c.o), c.a) << c.o[0].toStdString() << " " << c.o[1].toStdString();
  }
  EXPECT_EQ(OpcionesDe({1, 2, 1, 0, 1, 1, 0, 1}), (std::array<QString, 3>{"121", "01", "101"}));
}

}  // namespace
}  // namespace zev::formas
