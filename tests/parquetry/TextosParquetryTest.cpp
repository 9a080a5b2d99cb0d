// The parquetry's groups from the tables and from the figure folder's
// group file, the figures each group holds, the built-in texts and the
// toggles' tips.

#include "TextosParquetry.h"

#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::parquetry {
namespace {

// Checks the group lists, figure counts, built-in texts and toggle tips against fixed expected
// values. Each test stands alone and builds its own input: a language table filled by hand, a
// group file given as bytes, or a temporary folder tree. Table lines are numbered from 1 while the
// list counts from 0, so line n is set at index n - 1.
TEST(TextosParquetry, LosGruposDeLasTablas) {
  QStringList idioma(kLineasIdioma);
  idioma[560 - 1] = QStringLiteral("Cero");
  idioma[561 - 1] = QStringLiteral("Piezas");
  for (int linea = 562; linea <= 565; ++linea) idioma[linea - 1] = QStringLiteral("L%1").arg(linea);
  const GruposParquetry g = GruposDeTablas(TextosEjercicio({}, idioma, 0));
  EXPECT_EQ(g.numero, 9);
  EXPECT_EQ(g.nombres, (QStringList{"Cero", "2 Piezas", "3 Piezas", "4 Piezas", "5 Piezas", "6 Piezas", "7 Piezas",
                                    "L562", "L563", "L564", "L565"}));
  EXPECT_EQ(g.carpetas.size(), 10);
  EXPECT_EQ(g.carpetas[0], "P0");
  EXPECT_EQ(g.carpetas[9], "P9");
}

TEST(TextosParquetry, ElFicheroDeGrupos) {
  // The first line is the number of groups, then each row holds the name in language 0, the folder
  // and the name in language 1. Rows fill the lists from index 1, so the second row is read at
  // index 2.
  const auto g = LeeGrupos("2\r\n\"Casas\",\"P1\",\"Houses\"\r\n\"Barcos\",\"Otra\",\"Boats\"\r\n");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->numero, 2);
  EXPECT_EQ(g->carpetas[2], "Otra");
  EXPECT_EQ(NombresEnLengua(*g, 0)[1], "Casas");
  EXPECT_EQ(NombresEnLengua(*g, 1)[2], "Boats");
  // A file that does not read whole, or names a folder outside the
  // figure folder, is damaged.
  for (const char* danado : {"", "0\r\n", "11\r\n", "2.5\r\n\"a\",\"P1\",\"a\"\r\n",
                             "2\r\n\"Casas\",\"P1\",\"Houses\"\r\n\"Barcos\",\"P2\"\r\n",
                             "1\r\n\"a\",\"../P1\",\"a\"\r\n", "1\r\n\"a\",\"P1/x\",\"a\"\r\n",
                             "1\r\n\"a\",\"..\",\"a\"\r\n", "1\r\n\"a\",\"\",\"a\"\r\n", "1\r\n\"a\",\"C:\",\"a\"\r\n"})
    EXPECT_FALSE(LeeGrupos(danado)) << danado;
}

// A group holds the run F1, F2, ... up to the first number missing; other
// files are not figures; folders are found whatever their case.
TEST(TextosParquetry, LasFigurasDeCadaGrupo) {
  QTemporaryDir dir;
  const QString raiz = dir.path();
  const auto crea = [&](const QString& ruta) {
    // Opening a file for writing does not create its folder, so the path is made first.
    QDir().mkpath(QFileInfo(raiz + u'/' + ruta).path());
    QFile f(raiz + u'/' + ruta);
    // A failed assertion here returns from the lambda only; the test itself goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  for (const char* f : {"p1/F1", "p1/f2", "p1/F3", "p1/F5", "p1/Notas", "P3/F2"}) crea(QString::fromLatin1(f));
  GruposParquetry g;
  g.numero = 3;
  g.carpetas = {"P0", "P1", "P2", "P3"};
  // The counts start at group 1, without P0. P1 finds p1 and stops at 3 because F4 is missing, P2
  // has no folder, and P3 has F2 but no F1, so both give 0.
  EXPECT_EQ(CuentaFiguras(raiz, g), (std::vector<int>{3, 0, 0}));
}

TEST(TextosParquetry, LosTextosPropiosLlevanCadaLinea) {
  for (int lengua : {0, 1}) {
    const TextosEjercicio t = TextosIncorporadosParquetry(lengua);
    EXPECT_EQ(t.LineasIdioma(), kLineasIdioma);
    EXPECT_EQ(t.LineasGeneral(), kLineasGeneral);
    EXPECT_EQ(t.General(145), "Parquetry");
    // The length check above would pass with blank lines, so the lines listed here must also hold
    // text in both languages.
    for (int linea : {2, 32, 33, 34, 35, 36, 38, 39, 40, 41, 47, 48, 51, 52, 65, 66, 67, 68, 70, 71, 74, 75, 88, 89,
                      90, 91, 92, 93, 94, 98, 99, 100, 101, 102, 103, 121, 129, 143, 144, 145, 152, 166, 171, 176,
                      180, 181, 182, 258, 325, 332, 335, 336, 337, 353, 364, 366, 367, 372, 494, 544, 545, 547, 548,
                      549, 550, 551, 552, 553, 554, 555, 556, 557, 558, 559})
      EXPECT_FALSE(t.Idioma(linea).isEmpty()) << lengua << " " << linea;
  }
  EXPECT_EQ(TextosIncorporadosParquetry(1).Idioma(367).left(5), "Wrong");
}

TEST(TextosParquetry, LosTipsDeLosConmutadores) {
  const TextosOpciones propios = TextosDeOpciones(TextosIncorporadosParquetry(1), true);
  EXPECT_EQ(propios.sonido[0], " No sound ");
  EXPECT_EQ(propios.silueta[1], " Silhouette ");
  EXPECT_EQ(propios.mesa[0], " Computer ");
  EXPECT_EQ(propios.mesa[1], " Board ");
  EXPECT_EQ(propios.juego[1], "Board game is used");
  // From the tables each line is taken as it is.
  QStringList idioma(kLineasIdioma);
  idioma[548 - 1] = QStringLiteral("Ordenador");
  idioma[550 - 1] = QStringLiteral("Silueta");
  const TextosOpciones tablas = TextosDeOpciones(TextosEjercicio({}, idioma, 0), false);
  EXPECT_EQ(tablas.mesa[0], "Ordenador");
  EXPECT_EQ(tablas.juego[0], "Ordenador");
  EXPECT_EQ(tablas.silueta[1], "Silueta");
}

TEST(TextosParquetry, ElResumenSeAlineaALaDerecha) {
  // Each text is filled with blanks on the left to 10 characters: Tiempo has 6 and gets 4,
  // Resueltas has 9 and gets 1.
  EXPECT_EQ(AlineaResumen({"Tiempo", "Resueltas", "Promedio"}),
            (std::array<QString, 3>{"    Tiempo", " Resueltas", "  Promedio"}));
  EXPECT_EQ(NombreTransformacion(3), "Rot -90");
  EXPECT_EQ(NombreTransformacion(6), "Random");
}

}  // namespace
}  // namespace zev::parquetry
