// The visual memory exercise's preferences file: its bytes in both
// locales, the older layout, the file without limits, and the files that
// do not read.

#include "PrefeMemoria.h"

#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev::memoria {
namespace {

constexpr const char* kColores =
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n180,10,40\r\n255,65,9\r\n"
    "255,204,0\r\n";
constexpr const char* kLimites = "600,0\r\n100,0\r\n100,1\r\n300,1\r\n9,3\r\n9,2\r\n5,2\r\n";

QByteArray Fichero(const char* lineas123, bool limites = true) {
  return QByteArray(lineas123) + kColores + (limites ? kLimites : "");
}

class SignosComa {
 public:
  SignosComa() : m_antes(SignosActuales()) { FijaSignos({u',', u'.'}); }
  ~SignosComa() { FijaSignos(m_antes); }

 private:
  SignosDecimales m_antes;
};

TEST(PrefeMemoria, LosDefectosSeEscribenByteAByte) {
  EXPECT_EQ(BytesPrefeMemoria(PrefeDefecto()),
            Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"72\",\"0\",\"0\",\"00\"\r\n"));
  const auto leido = LeePrefeMemoria(BytesPrefeMemoria(PrefeDefecto()));
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

// The field texts keep the locale's decimal sign; the distance is a real
// written with a point whatever the locale, and reads back in either.
TEST(PrefeMemoria, LosDecimalesEnAmbosLocales) {
  const auto prefe = [](const QString& tiempo) {
    PrefeMemoria p = PrefeDefecto();
    p.id = QStringLiteral("P-7");
    p.datos[kDistancia] = TextoLocal(57.5);
    p.datos[kTiempo] = tiempo;
    p.contenido = kLetras;
    p.prueba = kEscala;
    p.nivel = 1;
    p.modoColor = 2;
    p.pausa = 1;
    p.ojo = 2;
    return p;
  };
  const char* punto = "\"P-7\"\r\n\"10\",\"1.5\",\"5\",\"9\",\"9\",57.5\r\n\"5\",\"10\",\"1\",\"2\",\"12\"\r\n";
  const char* coma = "\"P-7\"\r\n\"10\",\"1,5\",\"5\",\"9\",\"9\",57.5\r\n\"5\",\"10\",\"1\",\"2\",\"12\"\r\n";
  EXPECT_EQ(BytesPrefeMemoria(prefe(QStringLiteral("1.5"))), Fichero(punto));
  EXPECT_EQ(LeePrefeMemoria(Fichero(punto)), prefe(QStringLiteral("1.5")));
  {
    SignosComa comas;
    EXPECT_EQ(BytesPrefeMemoria(prefe(QStringLiteral("1,5"))), Fichero(coma));
    // A file written with the other sign reads the same.
    EXPECT_EQ(LeePrefeMemoria(Fichero(punto)), prefe(QStringLiteral("1,5")));
    EXPECT_EQ(LeePrefeMemoria(Fichero(coma)), prefe(QStringLiteral("1,5")));
  }
}

// The older layout: content and test in the first two values of line 3,
// the characters' count also the figures', the fifth value the pairs; the
// eye 0 when the pause value has one digit; the limits may be missing.
TEST(PrefeMemoria, ElFormatoAntiguoYSinLimites) {
  const auto viejo = LeePrefeMemoria(Fichero("\"X\"\r\n\"12\",\"3\",\"6\",\"7\",\"4\",40\r\n\"3\",\"1\",\"1\",\"1\",\"1\"\r\n", false));
  ASSERT_TRUE(viejo);
  EXPECT_EQ(viejo->contenido, kZodiaco);
  EXPECT_EQ(viejo->prueba, kPosicion);
  EXPECT_EQ(viejo->datos, (std::array<QString, kDatos>{"40", "12", "3", "6", "7", "7", "4"}));
  EXPECT_EQ(viejo->pausa, 1);
  EXPECT_EQ(viejo->ojo, 0);
  EXPECT_EQ(viejo->limites, LimitesDefecto());
  // Written back, it takes the current layout.
  EXPECT_EQ(BytesPrefeMemoria(*viejo),
            Fichero("\"X\"\r\n\"12\",\"3\",\"6\",\"7\",\"7\",40\r\n\"4\",\"31\",\"1\",\"1\",\"10\"\r\n"));
}

TEST(PrefeMemoria, LosFicherosQueNoSeLeen) {
  struct Caso {
    const char* que;
    QByteArray bytes;
  };
  const QByteArray bueno = "\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n";
  const Caso casos[] = {
      {"empty", ""},
      {"no line 3", bueno},
      {"a distance that is no number", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",\"x\"\r\n\"5\",\"72\",\"0\",\"0\",\"00\"\r\n")},
      {"a content that is no digit", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"x2\",\"0\",\"0\",\"00\"\r\n")},
      {"content 8", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"82\",\"0\",\"0\",\"00\"\r\n")},
      {"test 3", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"73\",\"0\",\"0\",\"00\"\r\n")},
      {"three code digits", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"721\",\"0\",\"0\",\"00\"\r\n")},
      {"a level that is no number", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"72\",\"a\",\"0\",\"00\"\r\n")},
      {"no pause digit", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"72\",\"0\",\"0\",\"\"\r\n")},
      {"a colour above 255",
       "\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"72\",\"0\",\"0\",\"00\"\r\n256,0,0\r\n"},
      {"colours cut short", bueno + "\"5\",\"72\",\"0\",\"0\",\"00\"\r\n0,0,100\r\n"},
      {"limits cut short", Fichero("\"0\"\r\n\"10\",\"1\",\"5\",\"9\",\"9\",0\r\n\"5\",\"72\",\"0\",\"0\",\"00\"\r\n", false) +
                               "600,0\r\n100\r\n"},
  };
  for (const Caso& c : casos) EXPECT_FALSE(LeePrefeMemoria(c.bytes)) << c.que;
}

}  // namespace
}  // namespace zev::memoria
