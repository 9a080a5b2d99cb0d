// The results file of the stereo acuity test: the current layout byte for
// byte, the two older variants each told apart on its own, damaged files,
// the rewrite into the current layout and the progress chart's two series.

#include "ResultadosEstereo.h"

#include <gtest/gtest.h>

namespace zev::estereo {
namespace {

// Fixes the bytes of a results file and checks reading, writing, rewriting and the chart against
// them. A file holds a first line with the patient, the name and the number of summary lines, then
// those lines, two lines of settings and ten lines of levels. A "%" after the name tells that each
// level line begins with its angle; without it the line has only the two counts. Separately, the
// first settings line may end in a boolean, which marks older settings. Here kNiveles is the text
// of the level lines and hides the level count of the same name.
const QByteArray kNiveles =
    "20,1,0\r\n40,1,0\r\n60,2,1\r\n80,0,0\r\n100,0,0\r\n120,0,0\r\n140,0,0\r\n160,0,0\r\n180,0,0\r\n200,1,0\r\n";
const QByteArray kActual = "\"P1\",\"P1(2026-12-28)10h05mA%\",4\r\n\"Estereo-test\"\r\n\"A: \"\r\n\"B: \"\r\n\"C: \"\r\n"
                           "\"500\",200,\"3\",\"1\",\"20\",\"0,65\",\"110\"\r\n"
                           "\"14.33\",50,\"500\",\"64.69\",#FALSE#,\"1\"\r\n" +
                           kNiveles;

// Builds by hand the data that kActual holds, so that writing and reading are each checked against
// a separate source. The kind of each value decides its bytes: text is quoted, a number is bare
// and a boolean becomes #FALSE#.
DatosEstereo Datos() {
  DatosEstereo d;
  d.id = QStringLiteral("P1");
  d.nombre = QStringLiteral("P1(2026-12-28)10h05mA");
  d.resumen = {QStringLiteral("Estereo-test"), QStringLiteral("A: "), QStringLiteral("B: "), QStringLiteral("C: ")};
  d.ajustes = {Valor::Texto(QStringLiteral("500")), Valor::Numero(200), Valor::Texto(QStringLiteral("3")),
               Valor::Texto(QStringLiteral("1")), Valor::Texto(QStringLiteral("20")), Valor::Texto(QStringLiteral("0,65")),
               Valor::Texto(QStringLiteral("110"))};
  d.comun = {Valor::Texto(QStringLiteral("14.33")), Valor::Numero(50), Valor::Texto(QStringLiteral("500")),
             Valor::Texto(QStringLiteral("64.69")), Valor::Booleano(false), Valor::Texto(QStringLiteral("1"))};
  d.angulos = AngulosNiveles(20);
  d.conteos[0] = {1, 0};
  d.conteos[1] = {1, 0};
  d.conteos[2] = {2, 1};
  d.conteos[9] = {1, 0};
  return d;
}

TEST(ResultadosEstereo, ElFormatoActualByteAByteYDeVuelta) {
  const FormatoEstereo formato;
  EXPECT_EQ(formato.BytesDe(Datos()), kActual);
  const auto leido = formato.LeeDatos(kActual);
  ASSERT_TRUE(leido);
  EXPECT_TRUE(leido->actual);
  EXPECT_FALSE(leido->ajustesViejos());
  // The "%" belongs to the file, not to the name: reading drops it and writing adds it again.
  EXPECT_EQ(leido->nombre, QStringLiteral("P1(2026-12-28)10h05mA"));
  EXPECT_EQ(leido->conteos, Datos().conteos);
  EXPECT_EQ(leido->angulos, Datos().angulos);
  EXPECT_EQ(formato.BytesDe(*leido), kActual);
  // Saved before any test ended: no summary lines.
  DatosEstereo vacio = Datos();
  // With no summary the count is 0 and the settings line follows directly.
  vacio.resumen.clear();
  EXPECT_TRUE(formato.BytesDe(vacio).startsWith("\"P1\",\"P1(2026-12-28)10h05mA%\",0\r\n\"500\","));
}

TEST(ResultadosEstereo, LasDosVariantesViejasSeDistinguenCadaUnaPorSuLado) {
  const FormatoEstereo formato;
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    bool actual;
    bool ajustesViejos;
  };
  // Old level lines hold right and wrong only, and either may be empty: "," reads as {0, 0} and
  // "2," as {2, 0}.
  const QByteArray cuentasViejas = "1,0\r\n,\r\n2,\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,0\r\n";
  const Caso casos[] = {
      {"no %", "\"P1\",\"P1(2020-01-01)10h05m\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
               "\"500\",200,\"3\",\"1\",\"20\",\"0.65\",\"110\"\r\n14.33,50,500,40,#FALSE#,1\r\n" + cuentasViejas,
       false, false},
      {"boolean", "\"P1\",\"P1(2020-01-01)10h05m%\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
                  "\"300\",0,\"4\",\"2\",1,0,#TRUE#\r\n14.33,50,300,40,#FALSE#,1\r\n" + kNiveles,
       true, true},
      {"both", "\"P1\",\"P1(2020-01-01)10h05m\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
               "\"300\",0,\"4\",\"2\",1,0,#FALSE#\r\n14.33,50,300,40,#FALSE#,1\r\n" + cuentasViejas,
       false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto d = formato.LeeDatos(c.bytes);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->actual, c.actual);
    EXPECT_EQ(d->ajustesViejos(), c.ajustesViejos);
    if (!c.actual) {
      // The file has no angles, so they are taken as 20 to 200 in steps of 20.
      EXPECT_EQ(d->angulos, AngulosNiveles(20));
      // Empty counts read as 0.
      EXPECT_EQ(d->conteos[1], (Conteo{0, 0}));
      EXPECT_EQ(d->conteos[2], (Conteo{2, 0}));
    }
  }
}

TEST(ResultadosEstereo, UnFicheroDanadoNoSeLee) {
  const FormatoEstereo formato;
  // Cutting 8 bytes leaves just the "2" of the last level line. A summary count of 5 would take
  // the settings line as summary and shift all that follows. Each replacement works on a copy,
  // because replace changes the array in place.
  const QByteArray casos[] = {
      "",
      kActual.left(kActual.size() - 8),
      QByteArray(kActual).replace("60,2,1", "60,x,1"),
      QByteArray(kActual).replace("60,2,1", "60,-2,1"),
      QByteArray(kActual).replace("%\",4", "%\",5"),
      QByteArray(kActual).replace("%\",4", "%\",-1"),
  };
  for (const QByteArray& b : casos) EXPECT_FALSE(formato.LeeDatos(b)) << b.toStdString();
}

TEST(ResultadosEstereo, LaReescrituraDaElFormatoActualConSusPropiosValores) {
  // The function supplies the title and labels from which the rewrite composes the summary; the
  // file's own "T", "a", "b" and "c" are dropped.
  const FormatoEstereo formato([] { return TextosResumen{QStringLiteral("Estereo-test"), {"A: ", "B: ", "C: "}}; });
  auto f = formato.Lee("\"Otro\",\"Otro(2020-01-01)10h05m\",4\r\n\"T\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"
                       "\"300\",0,\"4\",\"2\",1,0,#FALSE#\r\n14.33,50,300,40,#FALSE#,1\r\n"
                       "1,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n0,0\r\n1,2\r\n");
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("Otro(2020-01-01)10h05m"));
  // The settings still end in a boolean, yet the file no longer counts as old: only the level
  // layout decides that.
  EXPECT_FALSE(formato.EsViejo(*f));
  // The summary shows levels 0 and 9, the only ones with answers: angles 20 and 200, right 1 and
  // 1, wrong 0 and 2. The level lines gain their angles, and both settings lines stay as they
  // were.
  EXPECT_EQ(formato.Bytes(*f), QByteArray("\"Otro\",\"Otro(2020-01-01)10h05m%\",4\r\n\"Estereo-test\"\r\n"
                                          "\"A:   20 200\"\r\n\"B:    1   1\"\r\n\"C:    0   2\"\r\n"
                                          "\"300\",0,\"4\",\"2\",1,0,#FALSE#\r\n14.33,50,300,40,#FALSE#,1\r\n"
                                          "20,1,0\r\n40,0,0\r\n60,0,0\r\n80,0,0\r\n100,0,0\r\n120,0,0\r\n140,0,0\r\n"
                                          "160,0,0\r\n180,0,0\r\n200,1,2\r\n"));
}

TEST(ResultadosEstereo, ElGraficoTomaLasDosSeries) {
  const FormatoEstereo formato;
  const auto f = formato.Lee(QByteArray(kActual).replace("20,1,0\r\n40", "20,1,1\r\n40"));
  ASSERT_TRUE(f);
  const auto s = formato.Sesion(*f, QStringLiteral("P1(2026-12-28)10h05mA"));
  ASSERT_TRUE(s);
  // The label takes the date and time out of the name, dropping the patient before the parenthesis
  // and the "A" after the time.
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-12-28 - 10h05m"));
  // Level 0 had a wrong answer: without errors 40, with one right 20.
  EXPECT_EQ(s->valores, (std::vector<double>{40, 20}));
}

}  // namespace
}  // namespace zev::estereo
