// PrefePingPong byte for byte in both decimal notations, what a short or
// damaged file gives, and the one-time conversion of PingPong with Color11.

#include "PrefePingPong.h"

#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev::pingpong {
namespace {

// The layout in order: the id, the line of game values, twelve colours (four for each of three
// colour modes), and six limits written as maximum, then minimum.
const QByteArray kDefecto =
    "\"0\"\r\n5,0,1,300,1800,25,5,1,\"100\"\r\n"
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n176,176,176\r\n"
    "86,86,86\r\n180,82,82\r\n70,140,140\r\n208,208,208\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n0,204,0\r\n"
    "600,0\r\n60,0\r\n100,1\r\n7,1\r\n1000,1\r\n3000,1\r\n";

// Sets the decimal sign for one scope, with the other of "." and "," as its partner. The
// destructor goes back to the default-constructed signs, not to those in force before, so these
// scopes should not be nested.
struct Signos {
  explicit Signos(QChar decimal) { FijaSignos({decimal, decimal == u'.' ? u',' : u'.'}); }
  ~Signos() { FijaSignos({}); }
};

TEST(PrefePingPong, LosDefectosByteAByteEnAmbasNotaciones) {
  for (QChar signo : {QChar(u'.'), QChar(u',')}) {
    Signos s(signo);
    EXPECT_EQ(BytesPrefePingPong(PrefeDefecto()), kDefecto) << signo.toLatin1();
    // Real values keep "." whatever the locale; read back they are equal.
    PrefePingPong p = PrefeDefecto();
    p.id = QStringLiteral("P-7");
    p.minutos = 2.5;
    p.tamanoBola = 312.5;
    p.ojo = 2;
    p.cambio = 1;
    p.limites[1] = {30.5, 0.5};
    const QByteArray bytes = BytesPrefePingPong(p);
    // The last field joins three digits: sound 1, eye 2 and change 1 give "121".
    EXPECT_TRUE(bytes.startsWith("\"P-7\"\r\n2.5,0,1,312.5,1800,25,5,1,\"121\"\r\n")) << bytes.left(60).constData();
    // A fraction below one is written without its leading zero, so 0.5 becomes ".5".
    EXPECT_TRUE(bytes.contains("\r\n30.5,.5\r\n"));
    const auto leido = LeePrefePingPong(bytes);
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, p);
    EXPECT_EQ(BytesPrefePingPong(*leido), bytes);
  }
}

TEST(PrefePingPong, LosDigitosDeBanderasYLasLineasQueFaltan) {
  struct Caso {
    const char* banderas;
    int sonido, ojo, cambio;
  };
  // The digits count from the left as sound, eye and change, and missing ones read as 0: "12" is
  // sound 1, eye 2, change 0. In "109" the change digit 9 reads as 1.
  for (Caso c : {Caso{"1", 1, 0, 0}, Caso{"0", 0, 0, 0}, Caso{"12", 1, 2, 0}, Caso{"112", 1, 1, 1},
                 Caso{"109", 1, 0, 1}, Caso{"", 0, 0, 0}}) {
    QByteArray b = kDefecto;
    b.replace("\"100\"", QByteArray("\"") + c.banderas + "\"");
    const auto p = LeePrefePingPong(b);
    ASSERT_TRUE(p) << c.banderas;
    EXPECT_EQ(p->sonido, c.sonido) << c.banderas;
    EXPECT_EQ(p->ojo, c.ojo) << c.banderas;
    EXPECT_EQ(p->cambio, c.cambio) << c.banderas;
  }
  // Numbers written as texts in either notation read as numbers.
  QByteArray textos = kDefecto;
  // The "2,5" has to be quoted: a bare comma would split it into two fields.
  textos.replace("5,0,1,300,1800,25,5,1,", "\"2,5\",0,1,\"300\",1800,\"25\",\"5\",\"1\",");
  const auto t = LeePrefePingPong(textos);
  ASSERT_TRUE(t);
  EXPECT_DOUBLE_EQ(t->minutos, 2.5);
  // A file that ends after the colours keeps the default limits.
  const QByteArray corto = kDefecto.left(kDefecto.indexOf("600,0"));
  // Six complete limit lines are read instead of the defaults; the sixth, at index 5, shows that
  // reading got to the end.
  QByteArray otros = corto + "9,1\r\n9,1\r\n9,1\r\n9,1\r\n9,1\r\n9,1\r\n";
  const auto sinLimites = LeePrefePingPong(corto);
  ASSERT_TRUE(sinLimites);
  EXPECT_EQ(sinLimites->limites, LimitesDefecto());
  EXPECT_EQ(LeePrefePingPong(otros)->limites[5].maximo, 9);
}

TEST(PrefePingPong, UnFicheroQueNoSeLeeEnteroNoDaNada) {
  // Each edit must match text in kDefecto, or the intact file would be read and the check would
  // fail. The last case keeps five of the six limits: a partial list is refused, while a file with
  // no limits at all is accepted.
  const QByteArray casos[] = {
      "",
      kDefecto.left(40),                                             // ends in line 2
      QByteArray(kDefecto).replace("0,0,100", "0,0,256"),             // a colour beyond 255
      QByteArray(kDefecto).replace("5,0,1,300", "5,0,7,300"),         // colour mode 7
      QByteArray(kDefecto).replace("5,0,1,300", "\"x\",0,1,300"),     // time no number
      QByteArray(kDefecto).replace("3000,1\r\n", "1,3000\r\n"),       // inverted limits
      QByteArray(kDefecto).replace("600,0\r\n60,0\r\n", "600,0\r\n"),  // limits cut short
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(LeePrefePingPong(b)) << b.left(50).constData();
}

TEST(PrefePingPong, LaConversionDePingPongYColor11) {
  const QByteArray pingPong = "\"77\"\r\n3,40,2,250,1500,30,4,0,\"111\"\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n";
  QByteArray color11;
  for (int k = 0; k < 9; ++k) color11 += QByteArray::number(10 * k) + ",1," + QByteArray::number(k) + "\r\n";
  const auto p = LeePingPongAntiguo(pingPong, color11);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, QStringLiteral("77"));
  EXPECT_DOUBLE_EQ(p->minutos, 3);
  EXPECT_DOUBLE_EQ(p->distancia, 40);
  EXPECT_EQ(p->modoColor, 2);
  EXPECT_EQ(p->velocidad, 30);
  EXPECT_EQ(p->tipoSonido, 0);
  EXPECT_EQ(p->cambio, 1);
  EXPECT_EQ(p->colores[0], (std::array<int, 12>{0, 1, 0, 10, 1, 1, 20, 1, 2, 1, 2, 3}));
  EXPECT_EQ(p->colores[2], (std::array<int, 12>{60, 1, 6, 70, 1, 7, 80, 1, 8, 7, 8, 9}));
  // The older file carries no limits, so the defaults fill them.
  EXPECT_EQ(p->limites, LimitesDefecto());
  // Thirty bytes end inside the fourth of nine colour lines; below, twenty bytes end inside
  // PingPong's second line. Either file cut short stops the whole conversion.
  EXPECT_FALSE(LeePingPongAntiguo(pingPong, color11.left(30)));
  EXPECT_FALSE(LeePingPongAntiguo(pingPong.left(20), color11));
}

}  // namespace
}  // namespace zev::pingpong
