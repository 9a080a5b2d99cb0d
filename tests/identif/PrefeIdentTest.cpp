// PrefeIdent byte for byte: the defaults, a file read and written back, a
// 16-line file with the built-in limits, the values a damaged file is
// refused for, and the settings its texts give.

#include "PrefeIdent.h"

#include <gtest/gtest.h>

namespace zev::identif {
namespace {

const QByteArray kDefecto =
    "\"0\"\r\n20,10,12,5,50\r\n\"0\",\"A\",\"auto\",\"11\",\"1\"\r\n"
    "\"192\",\"192\",\"255\"\r\n\"255\",\"255\",\"0\"\r\n\"0\",\"0\",\"192\"\r\n"
    "1,2,2,0,\"11\",0,\"1111011111111\"\r\n"
    "192,192,255\r\n255,255,0\r\n0,0,192\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "255,15,0\r\n255,65,9\r\n255,15,0\r\n"
    "500,0\r\n50,0\r\n5,0\r\n30,3\r\n5,1\r\n";

TEST(PrefeIdent, DefectosByteAByteYDeVuelta) {
  EXPECT_EQ(BytesPrefeIdent(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeIdent(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

TEST(PrefeIdent, LecturaYEscrituraDeUnFichero) {
  const QByteArray bytes =
      "\"P7\"\r\n30,4,2.5,9,3\r\n\"7\",\"Q\",\"0\",\"4\",\"0\"\r\n"
      "\"86\",\"86\",\"86\"\r\n\"180\",\"82\",\"82\"\r\n\"70\",\"140\",\"140\"\r\n"
      "0,3,3,1,\"01\",2,\"1111111110110\"\r\n"
      "192,192,255\r\n255,255,0\r\n0,0,192\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
      "255,15,0\r\n255,65,9\r\n255,15,0\r\n"
      "100,10\r\n20,1\r\n4.5,.5\r\n24,6\r\n4,2\r\n";
  const auto p = LeePrefeIdent(bytes);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, QStringLiteral("P7"));
  EXPECT_FLOAT_EQ(p->datos[2], 2.5f);
  EXPECT_EQ(p->rejilla, 0);
  EXPECT_EQ(p->tipo, 3);
  EXPECT_EQ(p->forma, 3);
  EXPECT_EQ(p->modoColor, 1);
  EXPECT_EQ(p->ojo, 2);
  EXPECT_DOUBLE_EQ(p->limites[2].minimo, 0.5);
  EXPECT_EQ(BytesPrefeIdent(*p), bytes);
  const AjustesIdent a = AjustesDe(*p);
  EXPECT_EQ(a.simbolo, 1);          // "0" gives the first symbol
  EXPECT_EQ(a.escala, QStringLiteral("auto"));
  EXPECT_FALSE(a.sonido);
  EXPECT_TRUE(a.puntero);
  std::array<bool, 14> divisiones{};
  divisiones.fill(true);
  divisiones[0] = divisiones[10] = divisiones[13] = false;
  EXPECT_EQ(a.divisiones, divisiones);
  EXPECT_EQ(MascaraDe(a.divisiones), QStringLiteral("1111111110110"));
  // A short mask leaves every division on.
  PrefeIdent corta = *p;
  corta.mascara = QStringLiteral("00000000");
  EXPECT_EQ(MascaraDe(AjustesDe(corta).divisiones), QStringLiteral("1111111111111"));
}

TEST(PrefeIdent, DieciseisLineasTomanLosLimitesPropios) {
  QByteArray corto = kDefecto.left(kDefecto.indexOf("500,0"));
  const auto p = LeePrefeIdent(corto.replace("\"auto\"", "\"2\""));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_EQ(p->blanco[2], QStringLiteral("2"));
}

TEST(PrefeIdent, FicherosDanadosSeRechazan) {
  const auto cambia = [](const char* de, const char* a) { return QByteArray(kDefecto).replace(de, a); };
  const QByteArray malos[] = {
      kDefecto.left(kDefecto.indexOf("255,15,0")),                    // ends inside the colours
      cambia("20,10,12,5,50", "20,\"x\",12,5,50"),                     // a data field no number
      cambia("1,2,2,0,\"11\"", "2,2,2,0,\"11\""),                      // grid 2
      cambia("1,2,2,0,\"11\"", "1,4,2,0,\"11\""),                      // type 4
      cambia("1,2,2,0,\"11\"", "1,2,5,0,\"11\""),                      // shape 5
      cambia("1,2,2,0,\"11\"", "1,2,2,3,\"11\""),                      // mode 3
      cambia("\"1111011111111\"", "\"11110111x1111\""),                // mask
      cambia("180,82,82", "180,300,82"),                               // colour
      cambia("30,3\r\n", "30,\"x\"\r\n"),                              // limit
      QByteArray(),
  };
  for (const QByteArray& b : malos) EXPECT_FALSE(LeePrefeIdent(b)) << b.toStdString();
  // A type that is no number reads as symbols.
  const auto t = LeePrefeIdent(cambia("1,2,2,0,\"11\"", "1,\"x\",2,0,\"11\""));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->tipo, 0);
}

}  // namespace
}  // namespace zev::identif
