// PrefeVisPeri byte for byte: the defaults as written, the option strings
// in both directions (sets and icons of two digits included), the limits'
// fallbacks and the files that cannot be used.

#include "PrefeVisPeri.h"

#include <gtest/gtest.h>

namespace zev::visperi {
namespace {

QByteArray Grupos() {
  QByteArray b = "10\r\n\"\",\"\"\r\n";
  for (int g = 1; g <= 10; ++g) b += "\"S" + QByteArray::number(g) + "\",\"S" + QByteArray::number(g) + "\"\r\n";
  return b;
}

const QByteArray kLimites = "600,0\r\n100,0\r\n100,1\r\n300,1\r\n300,3\r\n10,.01\r\n30,1\r\n";

QByteArray Cabeza(const QByteArray& a, const QByteArray& b) {
  return "\"P7\"\r\n\"10\",\"30\",\"30\",\"70\",\"0.1\",\"100\"\r\n\"" + a + "\",\"" + b +
         "\"\r\n16761024,255,65535,0\r\n1\r\n606719,52479,606719,0\r\n";
}

TEST(PrefeVisPeri, DefectosEscritosByteAByte) {
  PrefeVisPeri p = PrefeDefecto();
  for (int g = 1; g <= 10; ++g) p.grupos[g] = QStringLiteral("S%1").arg(g);
  p.id = QStringLiteral("P7");
  const QByteArray esperado = Cabeza("20108", "12115") + Grupos() + kLimites;
  EXPECT_EQ(BytesPrefeVisPeri(p).toStdString(), esperado.toStdString());
  // Read back: the same settings (the names are not read back).
  const auto leido = LeePrefeVisPeri(esperado);
  ASSERT_TRUE(leido);
  PrefeVisPeri sinNombres = p;
  sinNombres.grupos = {};
  EXPECT_EQ(*leido, sinNombres);
}

struct CasoOpciones {
  const char* a;
  const char* b;
  std::optional<OpcionesVisPeri> esperado;
};

OpcionesVisPeri O(int grupo, int ojo, int leyendas, int icono, int sonido, int puntero, int letras, int modo,
                  const char* porFoto) {
  return {grupo, ojo, leyendas, icono, sonido, puntero, letras, modo, QString::fromLatin1(porFoto)};
}

TEST(PrefeVisPeri, CadenasDeOpciones) {
  const CasoOpciones casos[] = {
      // The defaults: the fifth character of A is not read, a pointer of 2 is 1.
      {"20108", "12115", O(2, 0, 1, 0, 1, 1, 1, 1, "5")},
      {"2", "1", O(2, 0, 0, 0, 1, 1, 0, 0, "7")},
      {"31", "121110", O(3, 1, 0, 0, 1, 1, 1, 1, "10")},
      {"21013", "130", O(2, 1, 0, 1, 1, 1, 0, 0, "7")},
      // Set 10 and icons of two digits, read from the ends.
      {"1021010", "1010", O(10, 2, 1, 0, 1, 0, 1, 0, "7")},
      {"10211210", "1011", O(10, 2, 1, 12, 1, 0, 1, 1, "7")},
      {"301123", "111", O(3, 0, 1, 12, 1, 1, 1, 0, "7")},
      // Unusable: not digits, an eye or a colour mode out of range, a long
      // A whose ends do not match or whose icon has a leading zero, empty.
      {"2a108", "12115", std::nullopt},
      {"20108", "12x", std::nullopt},
      {"23108", "12115", std::nullopt},
      {"20108", "1122", std::nullopt},
      {"2010853", "111", std::nullopt},
      {"2010852", "111", std::nullopt},
      {"", "111", std::nullopt},
      {"20108", "", std::nullopt},
  };
  for (const CasoOpciones& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(LeeOpciones(QString::fromLatin1(c.a), QString::fromLatin1(c.b), 0, QStringLiteral("7")), c.esperado);
  }
}

TEST(PrefeVisPeri, LasCadenasSeLeenComoSeEscriben) {
  for (const OpcionesVisPeri& o : {O(10, 2, 1, 12, 1, 0, 1, 1, "30"), O(10, 0, 0, 0, 0, 0, 0, 0, "1"),
                                   O(1, 2, 0, 11, 1, 1, 1, 1, "5"), O(0, 1, 1, 9, 1, 1, 0, 0, "12"),
                                   O(3, 1, 0, 0, 1, 0, 1, 0, "5")}) {
    SCOPED_TRACE(OpcionA(o).toStdString());
    EXPECT_EQ(LeeOpciones(OpcionA(o), OpcionB(o), 1), o);
  }
  EXPECT_EQ(OpcionA(O(10, 2, 1, 12, 1, 0, 1, 1, "5")), QStringLiteral("10211210"));
  EXPECT_EQ(OpcionB(O(10, 2, 1, 12, 1, 0, 1, 1, "30")), QStringLiteral("101130"));
}

TEST(PrefeVisPeri, LimitesQueFaltanOValenCero) {
  const QByteArray cabeza = Cabeza("20108", "12115");
  const std::array<Limites, kDatos> propios = {{{500, 10}, {90, 0}, {80, 2}, {200, 5}, {250, 4}, {5, 0.5}, {20, 2}}};
  const QByteArray limitesPropios = "500,10\r\n90,0\r\n80,2\r\n200,5\r\n250,4\r\n5,.5\r\n20,2\r\n";
  struct Caso {
    QByteArray bytes;
    std::array<Limites, kDatos> limites;
  };
  const Caso casos[] = {{cabeza + Grupos() + limitesPropios, propios},
                        {cabeza, LimitesDefecto()},
                        {cabeza + Grupos(), LimitesDefecto()},
                        {cabeza + Grupos() + "500,10\r\n90,0\r\n0,0\r\n200,5\r\n250,4\r\n5,.5\r\n20,2\r\n",
                         LimitesDefecto()}};
  for (const Caso& c : casos) {
    const auto p = LeePrefeVisPeri(c.bytes);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->limites, c.limites);
    EXPECT_EQ(p->opcionA, QStringLiteral("20108"));
  }
}

TEST(PrefeVisPeri, FicherosInservibles) {
  const QByteArray bien = Cabeza("20108", "12115") + Grupos() + kLimites;
  ASSERT_TRUE(LeePrefeVisPeri(bien));
  const QByteArray casos[] = {
      "",
      Cabeza("20108", "12115").left(60),
      Cabeza("2x108", "12115"),
      Cabeza("20108", "12115").replace("\r\n1\r\n", "\r\n2\r\n"),
      Cabeza("20108", "12115").replace("16761024", "16777216"),
      Cabeza("20108", "12115") + Grupos() + "600,0\r\n100\r\n",
      Cabeza("20108", "12115") + "99999\r\n",
  };
  for (const QByteArray& b : casos) {
    SCOPED_TRACE(b.toStdString());
    EXPECT_FALSE(LeePrefeVisPeri(b));
  }
}

}  // namespace
}  // namespace zev::visperi
