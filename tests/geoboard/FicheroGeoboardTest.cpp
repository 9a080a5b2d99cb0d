// The results file: a run written and read back byte for byte, damaged
// files refused whole, and the rewrite of a folder keeping each file's own
// ID, name, settings and records while composing its summary again.

#include "FicheroGeoboard.h"

#include "Registro.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

// A file that cannot be opened comes back as an empty array, just as an empty file does, so a
// missing file shows up as a failed comparison or a refused read in the caller.
QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored totals disagree with the attempts: the times add up to 95 + 40 + 20 = 155, two are
// solved and the errors are 3, yet the fields hold 300, 10, 0 and 0. Writing and reading must
// carry them unchanged, and the rewrite test needs them stale to tell a recomputed figure from a
// copied one.
FicheroGeoboard Ejemplo() {
  FicheroGeoboard f;
  f.id = QStringLiteral("7");
  f.nombre = QStringLiteral("7(2026-12-28)10h05m1");
  f.resumen = {QStringLiteral("Geoboard 16X14"), QStringLiteral("  viejo")};
  f.textos = {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("1"),
              QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("0")};
  f.ajustes = {16, 14, 100, 3, 100, 0, 2};
  f.colores = ColoresDefecto();
  f.total = 300;
  f.media = 10;
  f.resueltos = 0;
  f.errores = 0;
  f.intentos = {{12, 95, true, 1, QStringLiteral("PA"), QStringLiteral("1T1R")},
                {3, 40, false, 2, QStringLiteral(""), QStringLiteral("0")},
                {4, 20, true, 0, QStringLiteral("S"), QStringLiteral("2L")}};
  return f;
}

TEST(FicheroGeoboard, SeEscribeYSeLeeIgual) {
  const FicheroGeoboard f = Ejemplo();
  const QByteArray b = BytesFicheroGeoboard(f);
  // Header, 2 summary lines, settings texts and values, 19, 20 colours,
  // totals and 3 attempts: 30 lines.
  EXPECT_EQ(b.count("\r\n"), 30);
  EXPECT_TRUE(b.startsWith("\"7\",\"7(2026-12-28)10h05m1\",2\r\n\"Geoboard 16X14\"\r\n"));
  EXPECT_TRUE(b.contains("\r\n\"5\",\"10\",\"1\",\"12\",\"1\",\"0\"\r\n16,14,100,3,100,0,2\r\n19\r\n"));
  // The third total, 3, is the number of attempts, taken from the list since the sample sets no
  // such field.
  EXPECT_TRUE(b.endsWith("\r\n300,10,3,0,0\r\n12,95,#TRUE#,1,\"PA\",\"1T1R\"\r\n3,40,#FALSE#,2,\"\",\"0\"\r\n"
                         "4,20,#TRUE#,0,\"S\",\"2L\"\r\n"));
  const auto leido = LeeFicheroGeoboard(b);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, f);
  EXPECT_EQ(BytesFicheroGeoboard(*leido), b);
}

TEST(FicheroGeoboard, UnFicheroDanadoNoSeLee) {
  const QByteArray b = BytesFicheroGeoboard(Ejemplo());
  // Splitting at the line feed leaves the carriage return on each piece. Indexes are 0 the header,
  // 1 and 2 the summary, 3 the texts, 4 the settings, 5 the colour count, 6 to 25 the colours, 26
  // the totals and 27 to 29 the attempts.
  const QList<QByteArray> lineas = b.split('\n');
  // Works on a copy, so each case differs from the good file in one line; the carriage return is
  // put back so that the line ending is not what gets refused.
  const auto cambia = [&](int linea, const QByteArray& texto) {
    QList<QByteArray> l = lineas;
    l[linea] = texto + '\r';
    return l.join('\n');
  };
  const struct {
    QByteArray bytes;
    const char* por;
  } casos[] = {{b.left(b.size() - 30), "cut in the last attempt"},
               {b.left(b.indexOf("19\r\n")), "cut before the colours"},
               {cambia(5, "18"), "another colour count"},
               {cambia(6, "256,0,0"), "a channel past 255"},
               {cambia(4, "51,14,100,3,100,0,2"), "51 columns"},
               {cambia(4, "16,14,100,3,100,0,3"), "eye 3"},
               {cambia(26, "300,10,101,0,0"), "101 attempts"},
               {cambia(26, "300,10,4,0,0"), "an attempt missing"},
               {cambia(27, "x,95,#TRUE#,1,\"PA\",\"1T1R\""), "a figure that is no number"},
               {cambia(0, "\"7\",\"n\",\"dos\""), "a summary count that is no number"},
               {QByteArray(), "empty"}};
  for (const auto& c : casos) EXPECT_FALSE(LeeFicheroGeoboard(c.bytes)) << c.por;
}

TEST(FicheroGeoboard, LaReescrituraConservaCadaFicheroYRehaceSuResumen) {
  QTemporaryDir dir;
  const QString carpeta = dir.path();
  FicheroGeoboard a = Ejemplo();
  FicheroGeoboard b = Ejemplo();
  b.id = QStringLiteral("9");
  // The name inside this file differs from the name it is saved under; after the rewrite it must
  // be the file's.
  b.nombre = QStringLiteral("otro nombre");
  b.ajustes[0] = 20;
  b.intentos.clear();
  const QStringList nombres{QStringLiteral("7(2026-12-28)10h05m1"), QStringLiteral("9(2026-12-27)09h00m1"),
                            QStringLiteral("8(2026-12-26)09h00m1")};
  ASSERT_TRUE(GuardaBytes(carpeta + u'/' + nombres[0], BytesFicheroGeoboard(a)));
  ASSERT_TRUE(GuardaBytes(carpeta + u'/' + nombres[1], BytesFicheroGeoboard(b)));
  // The header promises two summary lines and the file ends there, so it counts as unreadable and
  // must keep its bytes.
  ASSERT_TRUE(GuardaBytes(carpeta + u'/' + nombres[2], "\"8\",\"x\",2\r\n"));
  FormatoGeoboard formato;
  formato.FijaCaptions([] { return QStringList{"Working Time", "Solved", "Time Average"}; });
  const InformeFormato r = PasaAFormatoActual(formato, carpeta, nombres, Reescritura::Todos);
  EXPECT_EQ(r.reescritos.size(), 2);
  EXPECT_EQ(r.ilegibles, QStringList{nombres[2]});
  const auto leeA = LeeFicheroGeoboard(Bytes(carpeta + u'/' + nombres[0]));
  ASSERT_TRUE(leeA);
  EXPECT_EQ(leeA->id, "7");
  EXPECT_EQ(leeA->nombre, nombres[0]);
  EXPECT_EQ(leeA->intentos, a.intentos);
  EXPECT_EQ(leeA->textos, a.textos);
  // Solved and errors recounted, the mean recomputed, the total kept (it
  // exceeds the attempts' 155 s).
  EXPECT_EQ(leeA->resueltos, 2);
  // 1 + 2 + 0 errors, those of the unsolved attempt included.
  EXPECT_EQ(leeA->errores, 3);
  EXPECT_DOUBLE_EQ(leeA->total, 300);
  EXPECT_NEAR(leeA->media, 155.0 / 3, 1e-4);
  // 300 s reads 5:00, and the mean of 51.67 s is rounded to 0:52.
  EXPECT_EQ(leeA->resumen,
            (QStringList{"Geoboard 16X14", "  Working Time: 5:00 Solved: 2/3  Time Average: 0:52"}));
  const auto leeB = LeeFicheroGeoboard(Bytes(carpeta + u'/' + nombres[1]));
  ASSERT_TRUE(leeB);
  EXPECT_EQ(leeB->id, "9");
  EXPECT_EQ(leeB->nombre, nombres[1]);
  // Without attempts the second summary line is empty but still written; the 20 comes from this
  // file's own settings.
  EXPECT_EQ(leeB->resumen, (QStringList{"Geoboard 20X14", ""}));
  EXPECT_EQ(Bytes(carpeta + u'/' + nombres[2]), "\"8\",\"x\",2\r\n");
  // An empty list rewrites nothing.
  EXPECT_TRUE(PasaAFormatoActual(formato, carpeta, {}, Reescritura::Todos).reescritos.isEmpty());
}

}  // namespace
}  // namespace zev::geoboard
