#include "Codificador.h"

#include "Reloj.h"
#include "Texto1252.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>

namespace zev {
namespace {

// A text of five characters whose character at posicion (0-based) has the
// given code; the others are "a".
QString TextoCon(int codigo, int posicion) {
  QString texto(5, QChar(u'a'));
  texto[posicion] = CaracterWindows1252(codigo);
  return texto;
}

int Codigo(const QString& texto, int posicion) { return CodigoWindows1252(texto[posicion]); }

// Over every code 32..255 and at each of the four key positions: the codes
// that do not come back unchanged, and the codes whose scrambled form is a
// quote, CR or LF (which would break a record field or line).
TEST(Codificador, SoloLosCodigosPrevistosFallanEnCadaPosicionDeLaClave) {
  for (int posicion = 0; posicion < 4; ++posicion) {
    std::set<int> noVuelven;
    std::set<int> rompenElRegistro;
    for (int c = 32; c <= 255; ++c) {
      const QString codificado = Codifica(TextoCon(c, posicion));
      const int s = Codigo(codificado, posicion);
      if (Codigo(Descodifica(codificado), posicion) != c) noVuelven.insert(c);
      if (s == '"' || s == '\r' || s == '\n') rompenElRegistro.insert(c);
    }
    SCOPED_TRACE(posicion);
    EXPECT_EQ(noVuelven, (std::set<int>{127, 128, 129}));
    // Where the key value is 0 a quote stays a quote; quotes are refused
    // wherever a text is typed, so no stored name holds one.
    const bool claveCero = posicion % 2 == 1;
    EXPECT_EQ(rompenElRegistro, claveCero ? std::set<int>{'"'} : std::set<int>{});
  }
}

TEST(Codificador, LaClaveEmpiezaDeNuevoEnCadaTextoYConservaLaLongitud) {
  EXPECT_EQ(Codifica(QStringLiteral("Test")), QStringLiteral("Wevt"));
  EXPECT_EQ(Codifica(QStringLiteral("aaaaaa")), QStringLiteral("dadada"));
  EXPECT_EQ(Codifica(QStringLiteral("Te")), Codifica(QStringLiteral("Test")).left(2));
  EXPECT_EQ(Codifica(QString()), QString());
  // Above the fold limit the code is lowered instead of leaving 8 bits.
  EXPECT_EQ(Codifica(QStringLiteral("ÿÿ")), QStringLiteral("ÿü"));
  const QString nombre = QStringLiteral("José Muñoz-Ibáñez, Ana €");
  EXPECT_EQ(Codifica(nombre).size(), nombre.size());
  EXPECT_EQ(Descodifica(Codifica(QStringLiteral("José Muñoz-Ibáñez"))), QStringLiteral("José Muñoz-Ibáñez"));
}

TEST(Codificador, UnCodigoFueraDeOchoBitsSeDescodificaComoBlanco) {
  // Codes 0..2 under a key value of 3 would fall below 0.
  const QString texto(2, QChar(1));
  EXPECT_EQ(Descodifica(texto), QStringLiteral(" ") + QChar(1));
}

class CodificadorClave : public ::testing::Test {
 protected:
  void SetUp() override { Reloj::Instala(&m_reloj); }
  void TearDown() override { Reloj::Instala(nullptr); }

  // Each carrier is drawn with the clock a little later, as in real use.
  QString Portador(const QString& clave) {
    m_reloj.Avanza(1001);
    return CodificaClave(clave);
  }

  RelojFijo m_reloj{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
};

int PosicionDe(const QString& portador) { return CodigoWindows1252(portador[0]) - 20 - '0'; }

TEST_F(CodificadorClave, ElPortadorEscondeLaClaveEntreRellenoSinComillasNiComas) {
  std::set<int> posiciones;
  for (int i = 0; i < 200; ++i) {
    const QString portador = Portador(QStringLiteral("9146"));
    ASSERT_EQ(portador.size(), 13);
    const int p = PosicionDe(portador);
    ASSERT_GE(p, 2);
    ASSERT_LE(p, 9);
    posiciones.insert(p);
    for (int j = 1; j < 13; ++j) {
      if (j >= p - 1 && j < p + 3) continue;
      const int c = CodigoWindows1252(portador[j]);
      ASSERT_GE(c, 45) << portador.toStdString();
      ASSERT_LE(c, 126) << portador.toStdString();
    }
    EXPECT_EQ(portador.mid(p - 1, 4), Codifica(QStringLiteral("9146")));
    EXPECT_EQ(DescodificaClave(portador), QStringLiteral("9146"));
  }
  EXPECT_EQ(posiciones, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CodificadorClave, SoloSeGuardanLosCuatroPrimerosCaracteres) {
  struct Caso {
    QString clave;
    QString guardado;  // what must come back at the start of the password
  };
  const Caso casos[] = {
      {QStringLiteral("7461"), QStringLiteral("7461")},
      {QStringLiteral("123456"), QStringLiteral("1234")},
      {QStringLiteral("ab"), QStringLiteral("ab")},
      {QStringLiteral("ñ€"), QStringLiteral("ñ")},  // "€" (128) does not survive the scrambler
      {QString(), QString()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.clave.toStdString());
    const QString portador = Portador(caso.clave);
    const QString leida = DescodificaClave(portador);
    ASSERT_EQ(leida.size(), 4);
    EXPECT_TRUE(leida.startsWith(caso.guardado));
    // Characters not hidden are the random filler, read back as it is.
    EXPECT_EQ(leida, Descodifica(portador.mid(PosicionDe(portador) - 1, 4)));
  }
}

TEST(Codificador, UnPortadorMalFormadoDaUnaClaveVacia) {
  const QString portadores[] = {
      QString(),
      QStringLiteral("Habcdefghijk"),    // 12 characters
      QStringLiteral("Habcdefghijklm"),  // 14 characters
      QStringLiteral("Eabcdefghijkl"),   // position 1
      QStringLiteral("Nabcdefghijkl"),   // position 10
      QStringLiteral("\"abcdefghijkl"),
  };
  for (const QString& portador : portadores) EXPECT_EQ(DescodificaClave(portador), QString()) << portador.toStdString();
  EXPECT_EQ(DescodificaClave(QStringLiteral("Habcdefghijkl")), Descodifica(QStringLiteral("cdef")));
}

}  // namespace
}  // namespace zev
