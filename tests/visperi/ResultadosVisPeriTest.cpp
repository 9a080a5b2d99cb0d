// The results file byte for byte in both layouts, the option texts read
// back (set 10, a text that ends with the eye, texts that are no number),
// the stored time, the files that cannot be used and the format pass's
// view of each layout.

#include "ResultadosVisPeri.h"

#include "EnsayoVisPeri.h"

#include <gtest/gtest.h>

namespace zev::visperi {
namespace {

const QByteArray kCabeza =
    "\"P7\",\"P7(2026-03-04)10h05m\",3\r\n"
    "\"Visión Periférica\"\r\n"
    "\"Aciertos = 4  Fallos = 1\"\r\n"
    "\"Puntuación = 312.5 Tiempo (m:s) = 3:05\"\r\n"
    "\"2\",\"30\",\"20\",\"40\",\"57,5\"\r\n"
    "\"1021\",\"101\"\r\n"
    "4,1,312.5,185.46\r\n";
const QByteArray kColores = "\"57,5\",1\r\n16761024,255,65535,0\r\n606719,52479,606719,0\r\n";

ResultadoVisPeri Actual() {
  ResultadoVisPeri r;
  r.id = QStringLiteral("P7");
  r.nombre = QStringLiteral("P7(2026-03-04)10h05m");
  r.resumen = {QStringLiteral("Visión Periférica"), QStringLiteral("Aciertos = 4  Fallos = 1"),
               QStringLiteral("Puntuación = 312.5 Tiempo (m:s) = 3:05")};
  r.datos = {QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("40"),
             QStringLiteral("57,5")};
  r.opcionA = OpcionAResultado({10, 2, 1, 1, 0, 1});
  r.opcionB = OpcionBResultado({10, 2, 1, 1, 0, 1});
  r.aciertos = 4;
  r.fallos = 1;
  r.puntos = 312.5;
  r.tiempoS = TiempoGrabado(185.456);
  r.distancia = QStringLiteral("57,5");
  r.modoColor = 1;
  r.colores = {{{606719, 52479, 606719, 0}, {16761024, 255, 65535, 0}}};
  return r;
}

TEST(ResultadosVisPeri, AmbasDisposicionesByteAByte) {
  const QByteArray actual = kCabeza + kColores;
  const ResultadoVisPeri r = Actual();
  EXPECT_EQ(BytesResultadoVisPeri(r).toStdString(), QString::fromUtf8(actual).toLatin1().toStdString());
  const auto leido = LeeResultadoVisPeri(BytesResultadoVisPeri(r));
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, r);
  // The older file ends after the counts and is written back as it was.
  const QByteArray viejo = QString::fromUtf8(kCabeza).toLatin1();
  const auto v = LeeResultadoVisPeri(viejo);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->conColores);
  EXPECT_EQ(v->aciertos, 4);
  EXPECT_EQ(v->tiempoS, 185.46);
  EXPECT_EQ(BytesResultadoVisPeri(*v).toStdString(), viejo.toStdString());
}

TEST(ResultadosVisPeri, TiempoAlCentesimoYMinutos) {
  EXPECT_EQ(TiempoGrabado(185.456), 185.46);
  EXPECT_EQ(TextoTiempo(TiempoGrabado(185.456)), QStringLiteral("3:05"));
  // Halves go to the even hundredth.
  EXPECT_EQ(TiempoGrabado(0.125), 0.12);
  EXPECT_EQ(TiempoGrabado(0.375), 0.38);
}

TEST(ResultadosVisPeri, TextosDeOpciones) {
  EXPECT_EQ(OpcionAResultado({3, 1, 0, 1, 0, 1}), QStringLiteral("310"));
  EXPECT_EQ(OpcionBResultado({3, 1, 0, 1, 0, 1}), QStringLiteral("101"));
  EXPECT_EQ(OpcionAResultado({10, 2, 1, 0, 0, 0}), QStringLiteral("1021"));
  // What is on show before the read: legends on, sound and pointer on, numbers.
  const OpcionesResultado antes{4, 1, 1, 1, 1, 0};
  struct Caso {
    const char* a;
    const char* b;
    OpcionesResultado esperado;
  } casos[] = {
      {"1021", "101", {10, 2, 1, 1, 0, 1}},
      {"310", "101", {3, 1, 0, 1, 0, 1}},
      {"000", "000", {0, 0, 0, 0, 0, 0}},
      // Ending with the eye: the legends stay; one character of B is the sound.
      {"32", "0", {3, 2, 1, 0, 1, 1}},
      {"1", "12", {1, 0, 1, 1, 1, 1}},
      // An eye out of range is 0; a set above 10 is set 1; flags above 1 are 1.
      {"351", "191", {3, 0, 1, 1, 1, 1}},
      {"1121", "1", {1, 2, 1, 1, 1, 1}},
      // Texts that are no number keep the defaults: set 1, eye 0, letters.
      {"3a0", "", {1, 0, 1, 1, 1, 1}},
      {"", "x01", {1, 0, 1, 1, 1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.a) + "/" + c.b);
    EXPECT_EQ(LeeOpcionesResultado(QString::fromLatin1(c.a), QString::fromLatin1(c.b), antes), c.esperado);
  }
}

TEST(ResultadosVisPeri, FicherosQueNoSeUsan) {
  const QByteArray bueno = BytesResultadoVisPeri(Actual());
  ASSERT_TRUE(LeeResultadoVisPeri(bueno));
  const std::pair<const char*, QByteArray> casos[] = {
      {"empty", QByteArray()},
      {"summary count out of range", QByteArray(bueno).replace(",3\r\n", ",21\r\n")},
      {"counts not numbers", QByteArray(bueno).replace("4,1,312.5", "\"cuatro\",1,312.5")},
      {"cut inside the counts", bueno.left(bueno.indexOf("312.5"))},
      {"colour mode 2", QByteArray(bueno).replace("\",1\r\n16761024", "\",2\r\n16761024")},
      {"colour above 24 bits", QByteArray(bueno).replace("16761024", "16777216")},
      {"one colour missing", QByteArray(bueno).replace(",52479,606719,0\r\n", ",52479,606719\r\n")},
      {"something after the colours", bueno + "7\r\n"},
  };
  for (const auto& [que, bytes] : casos) {
    SCOPED_TRACE(que);
    EXPECT_FALSE(LeeResultadoVisPeri(bytes));
  }
}

// The format pass: the older layout is told apart and written back as it
// is, under its own name, with its own ID.
TEST(ResultadosVisPeri, PasoDeFormatoConservaCadaFichero) {
  const FormatoVisPeri formato;
  const QByteArray viejo = QString::fromUtf8(kCabeza).toLatin1();
  for (const QByteArray& bytes : {viejo, BytesResultadoVisPeri(Actual())}) {
    auto f = formato.Lee(bytes);
    ASSERT_TRUE(f);
    EXPECT_EQ(formato.EsViejo(*f), bytes == viejo);
    formato.AFormatoActual(*f, QStringLiteral("P7(2026-03-04)10h06m"));
    const QByteArray escrito = formato.Bytes(*f);
    EXPECT_EQ(escrito.toStdString(), QByteArray(bytes).replace("10h05m", "10h06m").toStdString());
  }
}

}  // namespace
}  // namespace zev::visperi
