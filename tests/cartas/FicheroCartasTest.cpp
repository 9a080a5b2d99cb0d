// The cards game's results file byte for byte in both decimal signs, the
// damaged files it refuses, and the progress entries it gives.

#include "FicheroCartas.h"

#include "SignosPrueba.h"

#include <gtest/gtest.h>

namespace zev::cartas {
namespace {

// A game of three plays: a trio after a wrong one, a block with the
// solution asked, a trio at 12.5 s; a system colour kept in mode 2. The
// bytes are Windows-1252.
const QByteArray kFichero =
    "\"P-17\",\"P-17(2026-12-28)10h05m\",4\r\n"
    "\"Cartas\"\r\n"
    "\"  Tiempo de trabajo: 3:05 (m:s)\"\r\n"
    "\"  Trios: 2 / Fallos: 1 / Bloqueos: 1\"\r\n"
    "\"  Puntos: -1     Tiempo por jugada: 8.65 (s)\"\r\n"
    "\"45,5\",2,1,2,\"1\",\"35\",\"12\"\r\n"
    "8421504,49152\r\n"
    "-2147483633,-2147483643\r\n"
    "12582912,3381555\r\n"
    "65535,8454143\r\n"
    "255,255\r\n"
    "12632319,12632319\r\n"
    "49152,49152\r\n"
    "12648384,12648384\r\n"
    "16711680,16711680\r\n"
    "16761024,16761024\r\n"
    "185.25,3,2,1,1204.5,7.75\r\n"
    "\"Color + Forma\",\"24\",1,4.8,0,0,#FALSE#\r\n"
    "\"N\xFAmero + Color\",\"12\",0,0,1,9.9,#TRUE#\r\n"
    "\"Relleno + Forma\",\"34\",0,12.5,0,0,#FALSE#\r\n";

RegistroPartida Registro() {
  RegistroPartida r;
  r.tiempoTotal = 185.25;
  r.trios = 2;
  r.bloqueos = 1;
  r.inicioRespuesta = 1204.5;
  r.sumaNoHay = 7.75;
  r.jugadas = {{QStringLiteral("Color + Forma"), QStringLiteral("24"), 1, 4.8, 0, 0, false},
               {QStringLiteral("Número + Color"), QStringLiteral("12"), 0, 0, 1, 9.9, true},
               {QStringLiteral("Relleno + Forma"), QStringLiteral("34"), 0, 12.5, 0, 0, false}};
  return r;
}

ResultadoCartas Partida() {
  AjustesFichero a;
  a.distancia = QStringLiteral("45,5");
  a.nivel = 2;
  a.modoColor = 2;
  a.sonido = true;
  a.movimiento = QStringLiteral("35");
  a.banderaOjo = QStringLiteral("12");
  ColoresCartas c = ColoresDefecto();
  c[1][1] = -2147483643;
  return ComponeResultado(QStringLiteral("P-17"), QStringLiteral("P-17(2026-12-28)10h05m"),
                          {QStringLiteral("Cartas"), QStringLiteral("  Tiempo de trabajo: 3:05 (m:s)"),
                           QStringLiteral("  Trios: 2 / Fallos: 1 / Bloqueos: 1"),
                           QStringLiteral("  Puntos: -1     Tiempo por jugada: 8.65 (s)")},
                          a, c, Registro());
}

TEST(FicheroCartas, AGameWrittenAndAFileReadBackByteForByteInBothDecimalSigns) {
  FormatoCartas formato;
  const FormatoResultados& f = formato;
  for (QChar signo : {QChar(u'.'), QChar(u',')}) {
    prueba::Signos s(signo);
    formato.FijaCorrida([] { return Partida(); });
    EXPECT_EQ(f.Bytes(*f.Corrida()), kFichero) << signo.toLatin1();
    const auto leido = f.Lee(kFichero);
    ASSERT_TRUE(leido) << signo.toLatin1();
    EXPECT_EQ(f.Bytes(*leido), kFichero);
    const ResultadoCartas& r = FormatoCartas::DatosDe(*leido);
    EXPECT_EQ(r.id, "P-17");
    EXPECT_EQ(r.nivel(), 2);
    EXPECT_EQ(r.modoColor(), 2);
    EXPECT_TRUE(r.sonido());
    EXPECT_EQ(r.ojo(0), 2);
    EXPECT_EQ(r.ajustes[0].texto(), "45,5");
    EXPECT_EQ(r.coloresCartas()[1][0], kCaraBoton);
    EXPECT_EQ(r.coloresCartas()[1][1], -2147483643);
    EXPECT_EQ(r.registro(), Registro());
  }
}

// Mode 0 is shown as mode 1; a movement below its minimum is raised; a
// flag without an eye keeps the eye on show.
TEST(FicheroCartas, OldValuesReadAsTheGameUsesThem) {
  QByteArray b = kFichero;
  b.replace("\"45,5\",2,1,2,\"1\",\"35\",\"12\"", "\"45,5\",2,1,0,\"0\",\"4\",\"1\"");
  FormatoCartas formato;
  const auto leido = static_cast<const FormatoResultados&>(formato).Lee(b);
  ASSERT_TRUE(leido);
  const ResultadoCartas& r = FormatoCartas::DatosDe(*leido);
  EXPECT_EQ(r.modoColor(), 1);
  EXPECT_FALSE(r.sonido());
  EXPECT_EQ(r.movimiento(10), 10);
  EXPECT_EQ(r.ojo(1), 1);
}

TEST(FicheroCartas, ADamagedFileIsRefused) {
  const struct {
    const char* que;
    const char* por;
    const char* caso;
  } casos[] = {
      {",4\r\n", ",5\r\n", "a summary line missing"},
      {"\"45,5\",2,", "\"45,5\",4,", "level 4"},
      {",1,2,\"1\"", ",1,3,\"1\"", "colour mode 3"},
      {"\"45,5\"", "\"lejos\"", "a distance that is no number"},
      {"\"35\",\"12\"", "\"rápido\",\"12\"", "a movement that is no number"},
      {"\"12\"\r\n", "\"13\"\r\n", "eye code 3"},
      {"65535,8454143", "65535,8454143.5", "a colour that is no whole number"},
      {"65535,8454143", "65535,4294967296", "a colour beyond 32 bits"},
      {"185.25,3,", "185.25,4,", "a play missing"},
      {"185.25,3,", "185.25,-1,", "a negative play count"},
      {"1,4.8,0", "-1,4.8,0", "a negative count of wrong trios"},
      {"4.8,0,0,#FALSE#", "4.8,0,0,\"no\"", "a solution flag that is no boolean"},
      {"9.9,#TRUE#", "\"nueve\",#TRUE#", "a block time that is no number"},
      {"\"Relleno + Forma\",\"34\",0,12.5,0,0,#FALSE#\r\n", "\"Relleno + Forma\r\n", "a quote never closed"},
  };
  FormatoCartas formato;
  const FormatoResultados& f = formato;
  for (const auto& c : casos) {
    QByteArray b = kFichero;
    ASSERT_TRUE(b.contains(c.que)) << c.caso;
    b.replace(c.que, c.por);
    EXPECT_FALSE(f.Lee(b)) << c.caso;
  }
  for (qsizetype corte = 0; corte < kFichero.size() - 3; corte += 7)
    EXPECT_FALSE(f.Lee(kFichero.left(corte))) << "cut at " << corte;
}

// The chart's entry is the record score of the file's plays, not the
// summary's text; the format pass names the file and composes its summary.
TEST(FicheroCartas, ProgressEntryAndRewriteScoreTheFileAgain) {
  FormatoCartas formato;
  formato.FijaResumen([](const ResultadoCartas& r) {
    return QStringList{QStringLiteral("trios %1").arg(r.registro().trios)};
  });
  const FormatoResultados& f = formato;
  QByteArray b = kFichero;
  b.replace("Puntos: -1", "Puntos: 99");
  const auto leido = f.Lee(b);
  ASSERT_TRUE(leido);
  const auto sesion = f.Sesion(*leido, QStringLiteral("P-17(2026-12-28)10h05m"));
  ASSERT_TRUE(sesion);
  EXPECT_EQ(sesion->etiqueta, " 2026-12-28 - 10h05m");
  // 3 - 3 for the first play, a solved play only its wrong block's -3, 2
  // for the trio at 12.5 s; the mean over the two timed trios.
  ASSERT_EQ(sesion->valores.size(), 2u);
  EXPECT_DOUBLE_EQ(sesion->valores[0], -1);
  EXPECT_DOUBLE_EQ(sesion->valores[1], (4.8 + 12.5) / 2);
  EXPECT_FALSE(f.EsViejo(*leido));
  f.AFormatoActual(*leido, QStringLiteral("copia"));
  QByteArray esperado = kFichero;
  const qsizetype tras = esperado.indexOf("\"45,5\"");
  esperado = "\"P-17\",\"copia\",1\r\n\"trios 2\"\r\n" + esperado.mid(tras);
  EXPECT_EQ(f.Bytes(*leido), esperado);
}

}  // namespace
}  // namespace zev::cartas
