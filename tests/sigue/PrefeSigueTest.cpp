// The pursuit's preferences file byte for byte: the defaults as written,
// a file read back as it was written, the shape in its two slots, the
// limit lines optional, damaged files refused whole, and the older Sigue
// with Color12.

#include "PrefeSigue.h"

#include <gtest/gtest.h>

namespace zev::sigue {
namespace {

const QByteArray kDefecto =
    "\"0\"\r\n"
    "600,220,10,1\r\n"
    "0,1,0,1,1,1,50,0\r\n"
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n"
    "86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
    "600,0\r\n60,0\r\n3000,1\r\n3000,1\r\n300,1\r\n100,1\r\n120,1\r\n100,1\r\n";

TEST(PrefeSigue, LosDefectosByteAByte) {
  EXPECT_EQ(BytesPrefeSigue(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeSigue(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

TEST(PrefeSigue, SeLeeComoSeEscribio) {
  PrefeSigue p = PrefeDefecto();
  p.id = QStringLiteral("Ana-3");
  p.figura = 812.5;
  p.puntero = 150;
  p.borde = 4;
  p.modoColor = 2;
  p.minutos = 2.5;
  p.sonido = 0;
  p.ritmo = 35;
  p.forma = 0;
  p.tipoSonido = 0;
  p.velocidad = 75;
  p.distancia = 40;
  p.colores[2] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  p.limites[7] = {90, 5};
  const QByteArray b = BytesPrefeSigue(p);
  EXPECT_TRUE(b.startsWith("\"Ana-3\"\r\n812.5,150,4,2\r\n2.5,0,35,0,0,0,75,40\r\n"));
  const auto leido = LeePrefeSigue(b);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, p);
  EXPECT_EQ(BytesPrefeSigue(*leido), b);
}

// The fourth value of line 3 once held the beep length: whatever it holds,
// the shape is the fifth.
TEST(PrefeSigue, LaFormaEsElQuintoValor) {
  QByteArray b = kDefecto;
  b.replace("0,1,0,1,1,1,50,0", "3,1,20,180,0,1,50,0");
  const auto leido = LeePrefeSigue(b);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->forma, 0);
  EXPECT_EQ(leido->ritmo, 20);
}

TEST(PrefeSigue, SinLimitesTomaLosPropios) {
  QByteArray b = kDefecto;
  b.truncate(b.indexOf("600,0\r\n"));
  b.replace("600,220", "5000,220");
  const auto leido = LeePrefeSigue(b);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->limites, LimitesDefecto());
  // Held to its limit by the data panel, not by the reader.
  EXPECT_EQ(leido->figura, 5000);
}

TEST(PrefeSigue, UnFicheroDanadoNoSeLee) {
  const struct {
    const char* de;
    const char* a;
  } casos[] = {
      {"0,204,102\r\n", "0,204\r\n"},        // a colour line cut short
      {"255,255,102", "255,256,102"},        // a colour out of range
      {"600,220,10,1", "600,\"x\",10,1"},    // a size that is no number
      {"0,1,0,1,1,1", "0,2,0,1,1,1"},        // a toggle that is not 0 or 1
      {"600,220,10,1", "600,220,10,3"},      // a colour mode beyond 2
      {"120,1\r\n", "1,120\r\n"},            // limits upside down
      {"100,1\r\n", "100\r\n"},              // the last limit pair cut short
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.a);
    QByteArray b = kDefecto;
    const int k = b.lastIndexOf(c.de);
    ASSERT_GE(k, 0);
    b.replace(k, static_cast<int>(qstrlen(c.de)), c.a);
    EXPECT_FALSE(LeePrefeSigue(b));
  }
  EXPECT_FALSE(LeePrefeSigue(""));
}

TEST(PrefeSigue, LosFicherosAntiguos) {
  const QByteArray sigue = "\"12\"\r\n450,300,6,0\r\n3,1,40,180,0,0,60,55\r\n";
  QByteArray color12;
  for (int k = 0; k < 9; ++k) color12 += QByteArray::number(10 * k) + ",20,30\r\n";
  const auto p = LeeSigueAntiguo(sigue, color12);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, QStringLiteral("12"));
  EXPECT_EQ(ValoresDatos(*p), (std::array<double, kDatos>{55, 3, 450, 300, 6, 60, 40}));
  EXPECT_EQ(p->modoColor, 0);
  EXPECT_EQ(p->forma, 0);
  EXPECT_EQ(p->tipoSonido, 0);
  EXPECT_EQ(p->colores[1], (std::array<int, 9>{30, 20, 30, 40, 20, 30, 50, 20, 30}));
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_FALSE(LeeSigueAntiguo(sigue, color12.left(color12.size() - 8)));
}

}  // namespace
}  // namespace zev::sigue
