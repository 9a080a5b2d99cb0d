// The results file of the equal and different groups exercises read into
// values, composed, rewritten and charted; and the files the administrator
// splits from an older combined folder, read with the exercises' reader.

#include "ResultadosIguales.h"

#include "Fuentes.h"
#include "MigracionCaracteres.h"
#include "Texto1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::iguales {
namespace {

// Every line, the last included, ends in CR LF and the text is encoded as Windows-1252, so
// accented labels such as Símbolos compare byte for byte with what the format writes.
QByteArray Lineas(const QStringList& lineas) { return CodificaWindows1252(lineas.join(QStringLiteral("\r\n")) + "\r\n"); }

QStringList Fichero(const QString& datos, const QString& ajustes7, const QString& ajustes14) {
  return {"\"P1\",\"P1(2026-03-04)10h00m\",1", "\"Iguales:\"", "\"14.33\",100,\"50\",\"34.5\",#FALSE#,\"1\"",
          datos, ajustes7, ajustes14, "3,2,1,6.5,2.166667", "0,0,0,0,0", "2,0,2,3,1.5",
          "0,0,128,240,240,180,180,180,255", "86,86,86,180,82,82,70,140,140", "180,10,40,255,255,102,0,204,102"};
}

// Empty both when the lines cannot be read and when their values cannot be converted, so a refusal
// seen through this helper does not tell which step made it.
std::optional<ValoresFichero> Valores(const QStringList& l) {
  const auto f = LeeFicheroIgualdad(Lineas(l));
  return f ? ValoresDeFichero(*f) : std::nullopt;
}

// Bare whole numbers, quoted texts, the real distance of the split and a
// comma for the point read alike; only the italic value may be no number.
TEST(ResultadosIguales, LosAjustesSeLeenComoTextoYSeConvierten) {
  const auto base = Valores(Fichero("50,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1"));
  ASSERT_TRUE(base);
  EXPECT_EQ(base->ajustes[kGrupos], 25);
  EXPECT_EQ(base->ajustes[kLetra], 2);
  EXPECT_EQ(base->ajustes[kNivel], 1);
  // The expected mean goes through float because the value read has single precision; the plain
  // double 2.166667 would not compare equal.
  EXPECT_EQ(base->series[0], (Serie{3, 2, 1, 6.5, static_cast<double>(2.166667f)}));
  EXPECT_EQ(base->series[2].fallos, 2);
  EXPECT_EQ(base->colores[0][2], 128);
  struct Caso {
    QString datos, a7, a14;
    double distancia;
    int italica;
  };
  // Each case varies only the spelling of the base file. A distance of 50.5 is kept in datos,
  // while the whole-number setting is 50 in all four. An italic value that is no number reads as 0
  // instead of refusing the file.
  const Caso iguales[] = {
      {"\"50\",\"10\",\"25\",\"3\",\"20\",\"100\",\"200\"", "\"1\",\"2\",\"0\",\"1\",\"0\",\"1\",\"1\"",
       "\"3\",\"1\",\"2\",\"1\",\"0\",\"0\",\"1\"", 50, 1},
      {"50.5,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1", 50.5, 1},
      {"\"50,5\",10,25,3,20,100,200", "1,2,0,\"x\",0,1,1", "3,1,2,1,0,0,1", 50.5, 0},
      {"\" 50 \",10,25,3,20,100,200", "1,2,0,\"0\",0,1,1", "3,1,2,1,0,0,1", 50, 0},
  };
  for (const Caso& c : iguales) {
    const auto v = Valores(Fichero(c.datos, c.a7, c.a14));
    ASSERT_TRUE(v) << c.datos.toStdString();
    EXPECT_EQ(v->datos[kDistancia], c.distancia);
    EXPECT_EQ(v->ajustes[kDistancia], 50);
    EXPECT_EQ(v->ajustes[kItalica], c.italica);
    // Indices 0 and 10 are left out because the distance and the italic setting have their own
    // expected values, checked just above.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
      EXPECT_EQ(v->ajustes[k], base->ajustes[k]) << k;
  }
  // One bad value is enough to lose the whole file: a text for the number of groups, an empty
  // quoted setting, or 99999 as the last setting.
  for (const QStringList& l :
       {Fichero("50,10,\"x\",3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1"),
        Fichero("50,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,\"\",1,0,0,1"),
        Fichero("50,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,99999")}) {
    EXPECT_FALSE(Valores(l)) << l.join('|').toStdString();
  }
  QStringList colorMalo = Fichero("50,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1");
  colorMalo[9] = "0,0,300,240,240,180,180,180,255";
  EXPECT_FALSE(Valores(colorMalo));
}

// The label for the characters carries an unclosed "(max", yet the reports below expect
// "Caracteres por grupo: 3", so the composer has to drop that tail. The comma in signo is the
// decimal sign of the mean times.
TextosResumen Textos() {
  TextosResumen t;
  t.titulo = QStringLiteral("Grupos iguales");
  t.grupos = QStringLiteral("Grupos");
  t.caracteres = QStringLiteral("Caracteres por grupo (max");
  t.tipos = {QStringLiteral("Letras"), QStringLiteral("Números"), QStringLiteral("Símbolos")};
  t.aciertos = QStringLiteral("Aciertos");
  t.fallos = QStringLiteral("Fallos");
  t.tiempo = QStringLiteral("Tiempo medio");
  t.signo = u',';
  return t;
}

// With all series at zero the report is just the title and the settings line. Once symbols have
// three answers, mid(2) skips those two lines and leaves a single one for symbols, with nothing
// for letters or numbers.
TEST(ResultadosIguales, ElInformeTieneUnaLineaPorTipoConRespuestas) {
  std::array<int, kAjustes> a{};
  a[kTamano] = 20;
  a[kGrupos] = 25;
  a[kCaracteres] = 3;
  Series s{};
  EXPECT_EQ(ComponeInforme(Textos(), QStringLiteral("Arial"), a, s),
            (QStringList{"Grupos iguales:", "  Arial 20  Grupos: 25  Caracteres por grupo: 3"}));
  s[2] = {3, 1, 2, 4.5, 1.5};
  s[1] = {0, 0, 0, 0, 0};
  EXPECT_EQ(ComponeInforme(Textos(), QStringLiteral("Arial"), a, s).mid(2),
            (QStringList{"  Símbolos: Aciertos = 1  Fallos = 2  Tiempo medio = 1,50 s"}));
}

// The rewrite keeps every value of the file, italic included, quotes the
// settings and composes the summary again; a rewritten file is current.
TEST(ResultadosIguales, LaReescrituraConservaLosValoresDelFichero) {
  // The second function turns a letter index into a font name. The file stores letter 2, which is
  // why the rewritten summary says Fuente2.
  FormatoIguales formato([] { return Textos(); }, [](int k) { return QStringLiteral("Fuente%1").arg(k); });
  const QByteArray guardado = Lineas(Fichero("50.5,10,25,3,20,100,200", "1,2,0,1,0,1,1", "3,1,2,1,0,0,1"));
  auto f = formato.Lee(guardado);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  // Changes f in place. The expected first line keeps the session name of the file, not the "otro"
  // passed here, and its version goes from 1 to 4.
  formato.AFormatoActual(*f, QStringLiteral("otro"));
  const QByteArray escrito = formato.Bytes(*f);
  EXPECT_TRUE(escrito.startsWith(Lineas({"\"P1\",\"P1(2026-03-04)10h00m\",4", "\"Grupos iguales:\"",
                                         "\"  Fuente2 20  Grupos: 25  Caracteres por grupo: 3\"",
                                         "\"  Letras: Aciertos = 2  Fallos = 1  Tiempo medio = 2,17 s\"",
                                         "\"  Símbolos: Aciertos = 0  Fallos = 2  Tiempo medio = 1,50 s\"",
                                         "\"14.33\",100,\"50\",\"34.5\",#FALSE#,\"1\"",
                                         "\"50.5\",\"10\",\"25\",\"3\",\"20\",\"100\",\"200\"",
                                         "\"1\",\"2\",\"0\",\"1\",\"0\",\"1\",\"1\""})))
      << escrito.toStdString();
  // The settings passed as empty strings do not matter, since mid(6) keeps only the series and
  // colour lines. These must come out byte for byte as they were.
  EXPECT_TRUE(escrito.endsWith(Lineas(Fichero("", "", "").mid(6))));
  const auto antes = ValoresDeFichero(*LeeFicheroIgualdad(guardado));
  const auto despues = ValoresDeFichero(*LeeFicheroIgualdad(escrito));
  EXPECT_EQ(despues->ajustes, antes->ajustes);
  EXPECT_EQ(despues->datos, antes->datos);
  EXPECT_EQ(despues->series, antes->series);
  auto otra = formato.Lee(escrito);
  EXPECT_FALSE(formato.EsViejo(*otra));
}

// A session without answers gives nothing to chart. Otherwise each type has two values, the
// percentage right and the mean time, with NaN where it has no answers. Numbers, type 1, fill
// positions 2 and 3: 2 of 3 right is 66.67 and 7/3 seconds is 2.33, both already rounded to two
// decimals.
TEST(ResultadosIguales, LaSesionDaCadaTipoConRespuestas) {
  ValoresFichero v{};
  EXPECT_FALSE(SesionIguales(v, QStringLiteral("P1(2026-03-04)10h05m")));
  v.series[1] = {3, 2, 1, 7, 7.0 / 3};
  const auto s = SesionIguales(v, QStringLiteral("P1(2026-03-04)10h05m"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2026-03-04 - 10h05m"));
  ASSERT_EQ(s->valores.size(), 6u);
  EXPECT_TRUE(std::isnan(s->valores[0]) && std::isnan(s->valores[1]) && std::isnan(s->valores[4]));
  EXPECT_DOUBLE_EQ(s->valores[2], 66.67);
  EXPECT_DOUBLE_EQ(s->valores[3], 2.33);
}

// An older combined file split by the administrator reads in both
// exercises with its results, settings and colours.
TEST(ResultadosIguales, LosFicherosDeLaMigracionSeLeenEnLosEjercicios) {
  QTemporaryDir dir;
  const QString res = dir.path() + QStringLiteral("/Resul");
  QDir().mkpath(res + QStringLiteral("/IgualCar"));
  GrabaFuentes(dir.path() + QStringLiteral("/Fuentes"), FuentesIniciales());
  QFile viejo(res + QStringLiteral("/IgualCar/C7(2023-01-02)09h00m"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  // The six series lines alternate between the exercises, type by type: the first, third and fifth
  // go to Distintos, the others to Iguales. Their figures differ so that a swapped line would
  // show.
  viejo.write(Lineas({"\"C7\",\"v2.5C7(2023-01-02)09h00m\",2", "\"s1\"", "\"s2\"", "14.33,180,50.5,30,#FALSE#,1",
                      "10,0,0,0,25,3,20,100,200,0", "\"v2.5\",4,0,0,0,0,0,0,0",
                      "3,\"110\",\"012\",\"01\",\"1\",3,\"12\",\"12\",\"1\"", "1,10,1,20,2", "2,20,2,40,4",
                      "0,0,0,0,0", "3,30,3,60,6", "5,50,5,100,10", "6,60,6,120,12.5", "1,2,3,4,5,6,7,8,9",
                      "11,12,13,14,15,16,17,18,19", "21,22,23,24,25,26,27,28,29"}));
  // Closing flushes the file to disk before the split reads it.
  viejo.close();
  AjustesMigracion a;
  a.resultados = res;
  a.ficheroFuentes = dir.path() + QStringLiteral("/Fuentes");
  ASSERT_TRUE(CreaResultadosCaracteres(a).Bien());
  FormatoIguales formato([] { return Textos(); }, [](int) { return QString(); });
  struct Caso {
    const char* carpeta;
    Series series;
  };
  const Caso casos[] = {
      {"Distintos", {{{1, 10, 1, 20, 2}, {0, 0, 0, 0, 0}, {5, 50, 5, 100, 10}}}},
      {"Iguales", {{{2, 20, 2, 40, 4}, {3, 30, 3, 60, 6}, {6, 60, 6, 120, 12.5}}}},
  };
  for (const Caso& c : casos) {
    const auto f = LeeFichero(formato, res + u'/' + QLatin1String(c.carpeta), QStringLiteral("C7(2023-01-02)09h00m"));
    ASSERT_TRUE(f) << c.carpeta;
    const auto v = ValoresDeFichero(FormatoIguales::DatosDe(*f));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->series, c.series) << c.carpeta;
    // The distance of 50.5 comes from the common line of the old file; the other six come from the
    // line after it, without its zeros.
    EXPECT_EQ(v->datos, (std::array<double, kDatos>{50.5, 10, 25, 3, 20, 100, 200}));
    EXPECT_EQ(v->ajustes[kAyudas], 4);
    EXPECT_EQ(v->ajustes[kLetra], 3);
    // The old style text "110" holds one digit each for bold, italic and capital.
    EXPECT_EQ(v->ajustes[kNegrita], 1);
    EXPECT_EQ(v->ajustes[kItalica], 1);
    EXPECT_EQ(v->ajustes[kCapital], 0);
    EXPECT_EQ(v->ajustes[kTipo], 0);
    EXPECT_EQ(v->ajustes[kModoColor], 1);
    EXPECT_EQ(v->ajustes[kOjo], 2);
    EXPECT_EQ(v->colores[1], (std::array<int, 9>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
  }
}

}  // namespace
}  // namespace zev::iguales
