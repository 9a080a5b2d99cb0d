// PrefeTangram byte for byte both ways: the defaults as written, a file read
// and written back unchanged, the option digits by position, and the files
// that must give way to the defaults.

#include "PrefeTangram.h"

#include <gtest/gtest.h>

namespace zev::tangram {
namespace {

// The defaults as the program writes them: the model and border colours of
// mode 0 as RGB values on line 3.
const QByteArray kDefecto =
    "\"0\"\r\n"
    "5,100,2,1,100,67,0,0,0\r\n"
    "0,0,\"00\",16744576,65535,100,67\r\n"
    "0,0,192\r\n255,18,18\r\n128,255,128\r\n128,128,255\r\n255,255,0\r\n"
    "160,160,160\r\n164,95,95\r\n70,140,140\r\n164,95,95\r\n164,95,95\r\n"
    "180,10,40\r\n255,15,0\r\n255,204,0\r\n44,0,140\r\n153,204,255\r\n"
    "60,0\r\n100,1\r\n16,1\r\n1,1\r\n300,3\r\n100,1\r\n";

// A file of another patient: anaglyph mode, sound, centre mode and board
// game on, the eye O.I., a zone with a decimal and limits of its own.
const QByteArray kGuardado =
    "\"ana-7\"\r\n"
    "12,80,5,9,150,55.5,1,1,2\r\n"
    "1,1,\"11\",6250404,6250404,150,55.5\r\n"
    "0,0,192\r\n255,18,18\r\n128,255,128\r\n128,128,255\r\n255,255,0\r\n"
    "160,160,160\r\n164,95,95\r\n70,140,140\r\n164,95,95\r\n164,95,95\r\n"
    "180,10,40\r\n255,15,0\r\n255,204,0\r\n44,0,140\r\n153,204,255\r\n"
    "30,1\r\n90,10\r\n16,1\r\n12,1\r\n250,5\r\n90,2\r\n";

TEST(PrefeTangram, LosDefectosSeEscribenByteAByte) {
  EXPECT_EQ(BytesPrefeTangram(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeTangram(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

TEST(PrefeTangram, UnFicheroSeLeeYSeReescribeIgual) {
  const auto p = LeePrefeTangram(kGuardado);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, "ana-7");
  EXPECT_EQ(ValoresDatos(*p), (std::array<double, kDatos>{12, 80, 5, 9, 150, 55.5}));
  EXPECT_EQ(p->sonido, 1);
  EXPECT_EQ(p->centro, 1);
  EXPECT_EQ(p->ojo, 2);
  EXPECT_EQ(p->modoColor, 1);
  EXPECT_EQ(p->mesa, 1);
  EXPECT_EQ(p->lineas, 1);
  EXPECT_EQ(p->limites[1], (Limites{90, 10}));
  EXPECT_EQ(p->limites[5], (Limites{90, 2}));
  EXPECT_EQ(BytesPrefeTangram(*p), kGuardado);
  // The model colour on line 3 follows the mode in force: anaglyph
  // (164, 95, 95) is 6250404.
  EXPECT_EQ(ValorRGB(164, 95, 95), 6250404);
}

// Line 3's option digits: one character is the board game alone (on when
// above 0); two or more the board game then the lines, by position.
TEST(PrefeTangram, LasCifrasDeOpcionSeLeenPorPosicion) {
  struct Caso {
    const char* campo;
    int mesa;
    int lineas;
  };
  const Caso casos[] = {{"\"1\"", 1, 0}, {"\"0\"", 0, 0}, {"\"\"", 0, 0}, {"\"10\"", 1, 0},
                        {"\"01\"", 0, 1}, {"\"11\"", 1, 1}, {"1", 1, 0},     {"\"2\"", 1, 0}};
  for (const Caso& c : casos) {
    QByteArray bytes = kDefecto;
    bytes.replace("0,0,\"00\",", QByteArray("0,0,") + c.campo + ",");
    const auto p = LeePrefeTangram(bytes);
    ASSERT_TRUE(p) << c.campo;
    EXPECT_EQ(p->mesa, c.mesa) << c.campo;
    EXPECT_EQ(p->lineas, c.lineas) << c.campo;
  }
  EXPECT_EQ(DigitosOpciones(1, 0), "10");
  EXPECT_EQ(DigitosOpciones(0, 1), "01");
}

// Values taken as the program applies them.
TEST(PrefeTangram, LosValoresSeTomanComoSeAplican) {
  QByteArray bytes = kGuardado;
  bytes.replace("12,80,5,9,150,55.5,1,1,2", "4.5,80.6,5,9,150,55.5,3,2,2");
  bytes.replace("1,1,\"11\",", "1,2,\"11\",");
  bytes.replace("90,10\r\n", "90,0\r\n");
  const auto p = LeePrefeTangram(bytes);
  ASSERT_TRUE(p);
  // Time and size rounded half to even; sound and centre above 1 as 1; a
  // stored phototherapy mode as normal; a piece size below 1 % as 1 %.
  EXPECT_EQ(p->minutos, 4);
  EXPECT_EQ(p->tamano, 81);
  EXPECT_EQ(p->sonido, 1);
  EXPECT_EQ(p->centro, 1);
  EXPECT_EQ(p->modoColor, 0);
  EXPECT_EQ(p->limites[1], (Limites{90, 1}));
}

TEST(PrefeTangram, SinLimitesTomaLosIncorporados) {
  QByteArray bytes = kGuardado;
  bytes.truncate(bytes.indexOf("30,1\r\n"));
  const auto p = LeePrefeTangram(bytes);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_EQ(p->mesa, 1);
}

TEST(PrefeTangram, UnFicheroIncompletoODanadoNoSeLee) {
  const auto sinColores = [] {
    QByteArray b = kGuardado;
    b.truncate(b.indexOf("0,0,192\r\n"));
    return b;
  }();
  const auto cambia = [](const char* de, const char* a) {
    QByteArray b = kGuardado;
    return b.replace(de, a);
  };
  const QByteArray casos[] = {
      sinColores,                                     // ends after line 3
      QByteArray("\"ana-7\"\r\n12,80,5\r\n"),         // a short line 2
      cambia("150,55.5,1,1,2", "150,55.5,1,1,3"),     // no such eye
      cambia("12,80,5", "doce,80,5"),                 // a word for a number
      cambia("255,204,0\r\n", "255,256,0\r\n"),       // a colour beyond 255
      cambia("250,5\r\n", "4,5\r\n"),                 // a minimum above its maximum
      cambia("90,2\r\n", "90\r\n"),                   // a limit missing
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(LeePrefeTangram(b)) << b.toStdString();
}

}  // namespace
}  // namespace zev::tangram
