// The counting results file: written "v2.6" byte for byte, read in the
// three layouts, and brought to "v2.6" by the format pass.

#include "FormatoCuenta.h"

#include "FicheroPrefe.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Builds whole results files as bytes from a few fragments and checks what LeeDatosCuenta,
// BytesCuenta, ColoresDeFichero and FormatoCuenta make of them. A file is a name line, the summary
// lines it counts, these two common lines, the output of Valores and, in the tagged layouts, a
// colour block. Colours in those blocks are 100 * mode + index, so a misplaced value shows where
// it came from. The tests vary the name line, the P10 line and the colour block to select a
// layout.
const QByteArray kCabeza =
    "\"14.33\",50,\"40\",\"48\",#FALSE#,\"1\"\r\n"
    "\"10\",14,\"3\",\"13\",6,16,\"20\",\"20\",\"4\",0\r\n";

// P10 to P18 fill the first line and P19 to P27 the second, where p26 is the eighth value; the six
// figures of the series close the text.
QByteArray Valores(const QByteArray& p10a18, const QByteArray& p26) {
  return p10a18 + "\r\n15,\"010\",1,\"10\",0,\"01\",2," + p26 + ",0\r\n7,7,3,5,30,3\r\n";
}

QByteArray TreintaYSeis() {
  QByteArray b;
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 12; ++i) b += QByteArray::number(100 * m + i) + "\r\n";
  return b;
}

// One line a mode with nine values each, so indexes 9 to 11 are not in the file and have to be
// derived.
QByteArray VeintisieteEnNueve() {
  QByteArray b;
  for (int m = 0; m < 3; ++m) {
    for (int i = 0; i < 9; ++i) b += (i ? "," : "") + QByteArray::number(100 * m + i);
    b += "\r\n";
  }
  return b;
}

const QByteArray kP10v26 = "\"v2.6\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
const QByteArray kP10v25 = "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";

QByteArray FicheroV26() {
  return "\"P1\",\"v2.6P1(2026-03-04)10h05m\",2\r\n\"Cuenta Caracteres:\"\r\n\"  Arial 20 3 lineas\"\r\n" + kCabeza +
         Valores(kP10v26, "0") + TreintaYSeis();
}

TEST(FormatoCuenta, V26SeLeeYSeEscribeIgual) {
  const auto d = LeeDatosCuenta(FicheroV26());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::V26);
  // The tag is cut from the name on reading and has to come back on writing, or the byte
  // comparison below fails.
  EXPECT_EQ(d->nombre, QStringLiteral("P1(2026-03-04)10h05m"));
  EXPECT_EQ(d->resumen.size(), 2);
  EXPECT_EQ(d->serie.aciertos, 7);
  EXPECT_EQ(d->colores[2][11], 211);
  EXPECT_EQ(BytesCuenta(*d), FicheroV26());
}

TEST(FormatoCuenta, LaEtiquetaV26ManaSobreP10) {
  QByteArray f = FicheroV26();
  f.replace(kP10v26, kP10v25);
  const auto d = LeeDatosCuenta(f);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::V26);
  // Index 10 exists only in the block of twelve values a mode, so 110 shows that the colours too
  // were read as v2.6 although P10 says v2.5.
  EXPECT_EQ(d->colores[1][10], 110);
}

// A file of the marking split: 27 colour values; each frame takes its
// mode's text colour.
TEST(FormatoCuenta, V25DeLaParticionDaMarcosDelTexto) {
  // The quoted name is the tag v2.5 followed by a name that starts with the ID 7, not a version
  // 2.57.
  const QByteArray f = "\"7\",\"v2.57(2020-01-01)10h00m\",0\r\n" + kCabeza + Valores(kP10v25, "1") + VeintisieteEnNueve();
  const auto d = LeeDatosCuenta(f);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::V25);
  const TablaColores t = ColoresDeFichero(*d, ColoresDefecto());
  for (int m = 0; m < 3; ++m) {
    for (int i = 0; i < 9; ++i) EXPECT_EQ(t[m][i], 100 * m + i);
    // Indexes 9 to 11 repeat 3 to 5 of the same mode: 103, 104 and 105 for mode 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t[m][9 + i], 100 * m + 3 + i);
  }
  // Twelve bytes less take the line end, 208, 207 and two digits of 206; 25 values remain, and the
  // short block rejects the whole file.
  EXPECT_FALSE(LeeDatosCuenta(f.left(f.size() - 12)));
}

// The oldest layout keeps the colours of its own mode in P10..P18.
TEST(FormatoCuenta, SinEtiquetaSoloCambiaElModoDelFichero) {
  const QByteArray f = "\"7\",\"7(2019-01-01)10h00m\",0\r\n" + kCabeza + Valores("1,2,3,4,5,6,7,8,9", "2");
  const auto d = LeeDatosCuenta(f);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::Antigua);
  const TablaColores enUso = ColoresDefecto();
  const TablaColores t = ColoresDeFichero(*d, enUso);
  EXPECT_EQ(t[0], enUso[0]);
  EXPECT_EQ(t[1], enUso[1]);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(t[2][i], i + 1);
  EXPECT_EQ(t[2][9], enUso[2][9]);
}

TEST(FormatoCuenta, FaltaUnCampoNoHayFichero) {
  const QByteArray f = FicheroV26();
  // The cuts fall just after the tag in the name line, just after the last summary line, and
  // inside the line of P19 to P27.
  for (int corte : {10, 80, 200}) EXPECT_FALSE(LeeDatosCuenta(f.left(corte))) << corte;
  QByteArray texto = f;
  texto.replace("7,7,3,5,30,3", "7,\"x\",3,5,30,3");
  EXPECT_FALSE(LeeDatosCuenta(texto));
}

// The pass: every file comes back "v2.6" under its own name and ID,
// screens = right + wrong, the summary rebuilt (one line without answers).
TEST(FormatoCuenta, ElPasoDejaV26ConSuResumen) {
  const FormatoCuenta formato(
      [](const DatosCuenta& d) {
        QStringList r{QStringLiteral("Cuenta Caracteres:")};
        if (d.serie.aciertos + d.serie.fallos > 0) r << QStringLiteral("  a") << QStringLiteral("  b") << QStringLiteral("  c");
        return r;
      },
      [] { return ColoresDefecto(); });
  const QByteArray viejo = "\"7\",\"v2.57(2020-01-01)10h00m\",0\r\n" + kCabeza + Valores(kP10v25, "1") + VeintisieteEnNueve();
  auto f = formato.Lee(viejo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("7(2020-01-01)10h00m"));
  const auto d = LeeDatosCuenta(formato.Bytes(*f));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->disposicion, DisposicionCuenta::V26);
  EXPECT_EQ(d->id, QStringLiteral("7"));
  EXPECT_EQ(d->nombre, QStringLiteral("7(2020-01-01)10h00m"));
  // The series line holds 7 right and 3 wrong, which gives the 10 screens.
  EXPECT_EQ(d->serie.pantallas, 10);
  EXPECT_FLOAT_EQ(d->serie.tiempoMedio, 3);
  EXPECT_EQ(d->resumen.size(), 4);
  EXPECT_EQ(d->colores[1][9], 103);
  EXPECT_EQ(d->comun[2].texto(), QStringLiteral("40"));
  EXPECT_FALSE(formato.EsViejo(*formato.Lee(formato.Bytes(*f))));

  QByteArray sinRespuestas = viejo;
  sinRespuestas.replace("7,7,3,5,30,3", "0,0,0,0,0,0");
  auto g = formato.Lee(sinRespuestas);
  ASSERT_TRUE(g);
  formato.AFormatoActual(*g, QStringLiteral("7(2020-01-01)10h00m"));
  EXPECT_EQ(FormatoCuenta::DatosDe(*g).resumen.size(), 1);
}

}  // namespace
}  // namespace zev
