// The metronome's results files: the layout written from the screen byte
// for byte and read back, the squares field and the tests-done string, the
// older layouts, damaged files refused, the report rows and the header.

#include "FicherosMetronomo.h"

#include "Decimales.h"

#include <gtest/gtest.h>

#include <memory>

namespace zev::metronomo {
namespace {

class FicherosMetronomo_ : public ::testing::Test {
 protected:
  FicherosMetronomo_() : m_antes(SignosActuales()) { FijaSignos({u',', u'.'}); }
  ~FicherosMetronomo_() override { FijaSignos(m_antes); }

  std::optional<ResultadoMetronomo> Lee(const QByteArray& b) {
    const auto f = formato.Lee(b);
    if (!f) return std::nullopt;
    return FormatoMetronomo::DatosDe(*f);
  }
  // The bytes of r as the format writes them.
  QByteArray BytesDirectos(const ResultadoMetronomo& r) {
    FormatoMetronomo f;
    f.FijaCorrida([r] { return r; });
    return f.Bytes(*f.Corrida());
  }
  static QByteArray Base() { return Fichero("0100", "48", "\"0\"", "0"); }
  // A current file with only the four corners done, with the given
  // tests-done string, rates and squares field.
  static QByteArray Fichero(const char* hechas, const char* esquinas, const char* cuadros, const char* pasos) {
    return QByteArray("\"Ana\",\"Ana(2026-03-01)10h05m\",2\r\n\"Metrónomo\"\r\n\"     4 esquinas: 48\"\r\n") +
           esquinas + "," + cuadros + "," + pasos + ",\"" + hechas +
           "\"\r\n\"0\",\"1\",\"4\",\"8\"\r\n\"1222-0\"\r\n8388608,49152\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n"
           "255,16711680,65535\r\n";
  }

  FormatoMetronomo formato;
  SignosDecimales m_antes;
};

TEST(CadenasMetronomo, HechasYCuadros) {
  struct Caso {
    std::array<bool, 4> hechas;
    int total, mejor;
    const char* cadena;
    const char* cuadros;
  };
  const Caso casos[] = {
      {{false, false, false, false}, 0, 0, "0000", "0"},
      {{false, true, false, false}, 0, 0, "0100", "0"},
      {{false, false, true, false}, 23, 0, "0010", "23"},
      {{false, false, false, true}, 0, 7, "0001", "7"},
      {{true, true, true, true}, 23, 7, "1111", "23-7"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CadenaHechas(c.hechas), QLatin1String(c.cadena));
    EXPECT_EQ(CampoCuadros(c.hechas[2], c.hechas[3], c.total, c.mejor), QLatin1String(c.cuadros));
  }
}

// The corner training (23 squares, means in the locale's notation) and the
// sequence game (best 7), written byte for byte and read back to the same
// screen.
TEST_F(FicherosMetronomo_, LaCorridaByteAByteYDeVuelta) {
  PantallaMetronomo p;
  p.resul = {QStringLiteral("0,5"), QStringLiteral("0,25"), QString(), QStringLiteral("1,5"), QStringLiteral("0,75"),
             QStringLiteral("23"), QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("5"),
             QStringLiteral("7"), QString(), QString()};
  p.hechas = {false, false, true, true};
  p.datos = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("8")};
  p.opciones = {0, 1, 3, 3, 0};
  p.colores = {8388608, 49152, 255, 16711680, 65535};
  const TextosResumen t{QString::fromUtf8("Metrónomo"),
                        {QStringLiteral(" 5 pasos: "), QStringLiteral(" 4 esquinas: "),
                         QStringLiteral(" Entrenar esquinas: "), QStringLiteral(" Secuencia: ")},
                        QStringLiteral("Cuadros"),
                        QStringLiteral("Tiempo (s)")};
  const QStringList textos = LineasResumen(t, p);
  const QByteArray esperado =
      "\"Ana\",\"Ana(2026-03-01)10h05m\",3\r\n\"Metr\xf3nomo\"\r\n"
      "\"     Entrenar esquinas: Cuadros: 23; Tiempo (s): 0,75\"\r\n\"     Secuencia: 7\"\r\n"
      "0,\"23-7\",0,\"0011\"\r\n\"0\",\"1\",\"4\",\"8\"\r\n\"0133-0\"\r\n8388608,49152\r\n"
      ".5,.25,0,1.5,.75\r\n23,10,8,0,5\r\n255,16711680,65535\r\n";
  const QByteArray bytes = BytesDirectos(ComponeResultado(p, textos, QStringLiteral("Ana"),
                                                          QStringLiteral("Ana(2026-03-01)10h05m")));
  EXPECT_EQ(bytes, esperado);
  const auto r = Lee(bytes);
  ASSERT_TRUE(r);
  EXPECT_FALSE(formato.EsViejo(*formato.Lee(bytes)));
  EXPECT_EQ(BytesDirectos(*r), bytes);
  PantallaMetronomo vuelta = PantallaDe(*r);
  // An empty box was written as 0; the rates of tests not done read as 0.
  EXPECT_EQ(vuelta.resul[2], QStringLiteral("0"));
  EXPECT_EQ(vuelta.resul[11], QStringLiteral("0"));
  EXPECT_EQ(vuelta.resul[12], QStringLiteral("0"));
  vuelta.resul[2] = vuelta.resul[11] = vuelta.resul[12] = QString();
  EXPECT_EQ(vuelta, p);
}

// Saving with no test done: the caption only, and 0, "0", 0, "0000".
TEST_F(FicherosMetronomo_, SinPruebasHechas) {
  PantallaMetronomo p;
  p.datos = {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("8")};
  const QByteArray b = BytesDirectos(ComponeResultado(p, {QStringLiteral("M")}, QStringLiteral("X"), QStringLiteral("X(1)")));
  EXPECT_TRUE(b.startsWith("\"X\",\"X(1)\",1\r\n\"M\"\r\n0,\"0\",0,\"0000\"\r\n"));
}

// The rates line in every layout: the squares field by the tests-done
// string, an extra leading field, and the older string that leaves the
// rates and the best length out and has one colour for three squares.
TEST_F(FicherosMetronomo_, LasDisposicionesDeLectura) {
  struct Caso {
    QByteArray ritmos;  // the rates line
    QByteArray colores2;
    bool viejo;
    const char* caja10;
    const char* caja11;
    const char* caja12;
    std::array<bool, 4> hechas;
  };
  const Caso casos[] = {
      {"48,\"0\",0,\"0100\"", "255,16711680,65535", false, "0", "48", "0", {false, true, false, false}},
      {"52,\"0\",61,\"1100\"", "255,16711680,65535", false, "0", "52", "61", {true, true, false, false}},
      {"0,\"9\",0,\"0001\"", "255,16711680,65535", false, "9", "0", "0", {false, false, false, true}},
      {"0,\"23-7\",0,\"0011\"", "255,16711680,65535", false, "7", "0", "0", {false, false, false, true}},
      {"\"x\",48,\"0\",0,\"0100\"", "255,16711680,65535", true, "0", "48", "0", {false, true, false, false}},
      {"48,\"0\",61,\"01\"", "255", true, "", "", "", {false, false, false, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ritmos.constData());
    const QByteArray b = "\"Ana\",\"Ana(2026-03-01)10h05m\",1\r\n\"M\"\r\n" + c.ritmos +
                         "\r\n\"3\",\"1,6\",\"4\",\"8\"\r\n\"1220\"\r\n1,2\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n" + c.colores2 +
                         "\r\n";
    const auto r = Lee(b);
    ASSERT_TRUE(r);
    EXPECT_EQ(BytesDirectos(*r), b);
    EXPECT_EQ(formato.EsViejo(*formato.Lee(b)), c.viejo);
    const PantallaMetronomo p = PantallaDe(*r);
    EXPECT_EQ(p.resul[10], QLatin1String(c.caja10));
    EXPECT_EQ(p.resul[11], QLatin1String(c.caja11));
    EXPECT_EQ(p.resul[12], QLatin1String(c.caja12));
    EXPECT_EQ(p.hechas, c.hechas);
    EXPECT_EQ(p.datos[1], QStringLiteral("2"));
    // No "-" in the option text: the volume is 100.
    EXPECT_EQ(p.opciones, (OpcionesMetro{1, 2, 2, 0, 100}));
    if (c.viejo && c.colores2.size() == 3) EXPECT_EQ(p.colores, (std::array<int64_t, 5>{1, 2, 255, 255, 255}));
    else EXPECT_EQ(p.colores, (std::array<int64_t, 5>{1, 2, 255, 16711680, 65535}));
  }
}

// A file missing a field, with a field of the wrong kind or with more
// than its layout holds does not read.
TEST_F(FicherosMetronomo_, UnFicheroDanadoNoSeLee) {
  const QByteArray bien = Base();
  ASSERT_TRUE(Lee(bien));
  const QByteArray casos[] = {
      bien.left(bien.indexOf("\"0\",\"1\"")),                             // ends after the rates line
      bien.left(bien.size() - 8),                                          // a colour short
      QByteArray(bien).replace("8388608,49152", "8388608,\"verde\""),      // a colour that is no number
      QByteArray(bien).replace("8388608,49152", "8388608,99999999"),       // beyond a colour
      QByteArray(bien).replace(",2\r\n", ",-1\r\n"),                       // a negative count
      QByteArray(bien).replace("\"0\",0,\"0100\"", "\"a-b\",0,\"0011\""),  // a squares field of no numbers
      bien + "1\r\n",                                                      // more than the layout
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(Lee(b)) << b.constData();
}

// The format pass brings an older file to the current layout from the
// screen it gives; the file keeps its ID and takes its own name.
TEST_F(FicherosMetronomo_, UnFicheroViejoSeReescribe) {
  formato.FijaTextos([](const PantallaMetronomo& p) {
    return QStringList{QStringLiteral("M")} << (p.hechas[2] ? QStringLiteral("t") : QStringLiteral("-"));
  });
  const QByteArray viejo =
      "\"Ana\",\"otro\",1\r\n\"M\"\r\n\"x\",48,\"12\",0,\"01\"\r\n\"3\",\"1\",\"4\",\"8\"\r\n\"1220\"\r\n1,2\r\n"
      "0,0,0,0,0\r\n12,3,3,3,3\r\n255\r\n";
  auto f = formato.Lee(viejo);
  ASSERT_TRUE(f);
  ASSERT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("Ana(2026-03-01)10h05m"));
  EXPECT_EQ(formato.Bytes(*f),
            "\"Ana\",\"Ana(2026-03-01)10h05m\",2\r\n\"M\"\r\n\"t\"\r\n0,\"12\",0,\"0010\"\r\n"
            "\"3\",\"1\",\"4\",\"8\"\r\n\"1220-0\"\r\n1,2\r\n0,0,0,0,0\r\n12,3,3,3,3\r\n255,255,255\r\n");
  EXPECT_FALSE(formato.EsViejo(*formato.Lee(formato.Bytes(*f))));
}

TEST_F(FicherosMetronomo_, LasFilasDelInforme) {
  struct Caso {
    QByteArray ritmos;
    std::array<int, 4> columnas;
  };
  const Caso casos[] = {
      {"0,\"23-7\",0,\"0011\"", {0, 23, 0, 7}},
      {"52,\"0\",61,\"1100\"", {52, 0, 61, 0}},
      {"0,\"9\",0,\"0010\"", {0, 9, 0, 0}},
      {"0,\"9\",0,\"0001\"", {0, 0, 0, 9}},
      {"0,\"9\",0,\"0011\"", {0, 0, 0, 9}},
  };
  for (const Caso& c : casos) {
    const QByteArray b = QByteArray(Base()).replace("48,\"0\",0,\"0100\"", c.ritmos);
    const auto r = Lee(b);
    ASSERT_TRUE(r) << b.constData();
    const auto fila = FilaDe(*r, QStringLiteral("Ana(2026-03-01)10h05m"));
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->columnas, c.columnas) << c.ritmos.constData();
    EXPECT_EQ(fila->fecha, QStringLiteral("2026-03-01"));
    EXPECT_EQ(fila->hora, QStringLiteral("10h05m"));
  }
  const FilaInforme f{QStringLiteral("2026-03-01"), QStringLiteral("10h05m  "), {52, 23, 61, 7}};
  EXPECT_EQ(TextoFila(f), QStringLiteral("2026-03-01 10h05m     52       23       61       7"));
  EXPECT_FALSE(FilaDe(*Lee(Base()), QStringLiteral("Ana")));
}

TEST(CabeceraInforme, SeisPalabrasEnSusColumnas) {
  EXPECT_EQ(ComponeCabecera(QStringLiteral("Dia"), QStringLiteral("Hora"), QStringLiteral("Pasos"),
                            QStringLiteral("Esquinas"), QStringLiteral("Pulsos"), QStringLiteral("Secuencia")),
            QStringLiteral("    Dia     Hora   Pasos  Esquinas  Pulsos Secuencia"));
  EXPECT_FALSE(ComponeCabecera(QStringLiteral("Miércoles"), QStringLiteral("Hora"), QStringLiteral("Pasos"),
                               QStringLiteral("Esquinas"), QStringLiteral("Pulsos"), QStringLiteral("Secuencia")));
}

}  // namespace
}  // namespace zev::metronomo
