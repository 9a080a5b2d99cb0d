/*
 * Tests the path of the interface texts from a tab-separated source to an installed table.
 * LeeRegistro turns numbered lines with a Spanish and an English field into a TablaTextos, or into
 * a message saying where the source is wrong; BytesTabla then writes one column of that table as
 * Windows-1252 bytes.
 */
#include <gtest/gtest.h>

#include "RegistroTextos.h"

namespace zev {
namespace {

LecturaRegistro Lee(const char* fuente) { return LeeRegistro(QByteArray(fuente), QStringLiteral("x.tsv")); }

TEST(LeeRegistro, NumeraLasLineasConservaLosBlancosYDejaVaciosLosHuecos) {
  const auto lectura =
      Lee("# comment\n"
          "#cuenta 5\n"
          "\n"
          "2\t uno \tone \r\n"
          "4\tcuatro\t\n");
  ASSERT_TRUE(lectura.resultado) << qPrintable(lectura.resultado.mensaje);
  const TablaTextos& t = lectura.tabla;
  EXPECT_EQ(t.Cuenta(), 5);
  EXPECT_EQ(t.Texto(1, Columna::Espanol), QString());
  EXPECT_EQ(t.Texto(2, Columna::Espanol), QStringLiteral(" uno "));
  EXPECT_EQ(t.Texto(2, Columna::Ingles), QStringLiteral("one "));
  EXPECT_EQ(t.Texto(4, Columna::Espanol), QStringLiteral("cuatro"));
  EXPECT_EQ(t.Texto(4, Columna::Ingles), QString());
  EXPECT_EQ(t.Texto(5, Columna::Ingles), QString());
}

TEST(LeeRegistro, LaCuentaEsLaMayorEntreLaDirectivaYLaUltimaLinea) {
  EXPECT_EQ(Lee("#cuenta 2\n7\ta\tb\n").tabla.Cuenta(), 7);
  // The directive may also come after the lines it counts.
  EXPECT_EQ(Lee("7\ta\tb\n#cuenta 9\n").tabla.Cuenta(), 9);
  EXPECT_EQ(Lee("#cuenta 1\n").tabla.Cuenta(), 1);
}

TEST(LeeRegistro, RechazaLoQueUnFicheroInstaladoNoPuedeGuardar) {
  const struct {
    const char* fuente;
    const char* mensaje;
  } casos[] = {
      {"1\tPulse \"Incluye\"\tPress\n", "x.tsv:1: text of line 1: holds a double quote"},
      {"# c\n2\tbien\tsay \"x\"\n", "x.tsv:2: text of line 2: holds a double quote"},
      {"1\tflecha \xE2\x86\x92\tarrow\n", "Windows-1252"},
      {"1\ta\x01\tb\n", "control character"},
      {"1\tsolo\n", "found 2 fields"},
      {"1\ta\tb\tc\n", "found 4 fields"},
      {"uno\ta\tb\n", "line number \"uno\""},
      {"0\ta\tb\n", "line number \"0\""},
      {"3\ta\tb\n3\tc\td\n", "x.tsv:2: line 3 is given twice"},
      {"#cuenta diez\n", "#cuenta needs a whole number"},
      {"#cuenta 3\n#cuenta 4\n", "a second #cuenta"},
      {"1\t\xFF\tb\n", "not valid UTF-8"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fuente);
    const auto lectura = Lee(caso.fuente);
    EXPECT_FALSE(lectura.resultado);
    EXPECT_TRUE(lectura.resultado.mensaje.contains(QString::fromUtf8(caso.mensaje)))
        << qPrintable(lectura.resultado.mensaje);
    // A refused source leaves no partial table, even when good lines came before the bad one.
    EXPECT_EQ(lectura.tabla.Cuenta(), 0);
  }
}

TEST(BytesTabla, EscribeLaCuentaYCadaTextoEntreComillasEnWindows1252) {
  TablaTextos tabla;
  // Curly quotes are allowed inside a text, unlike the straight one that delimits it, and become
  // the single bytes 93 and 94. The empty English text still gets its pair of quotes, so later
  // lines keep their numbers.
  tabla.lineas = {{QStringLiteral("A\u00F1o"), QStringLiteral("Year")},
                  {QStringLiteral("pulse \u201CGuarda\u201D "), QStringLiteral("")}};
  EXPECT_EQ(BytesTabla(tabla, Columna::Espanol), QByteArray("2\r\n\"A\xF1o\"\r\n\"pulse \x93Guarda\x94 \"\r\n"));
  EXPECT_EQ(BytesTabla(tabla, Columna::Ingles), QByteArray("2\r\n\"Year\"\r\n\"\"\r\n"));
}

}  // namespace
}  // namespace zev
