// The tangram's results file byte for byte in both decimal signs, the
// damaged files it refuses, the settings it gives back, and the figure
// report and figure tallies made from a patient's files.

#include "InformeTangram.h"
#include "ResultadosTangram.h"

#include "SignosPrueba.h"

#include <gtest/gtest.h>

namespace zev::tangram {
namespace {

// Three figures presented in group 2: two solved in 40 s and 80 s, the
// third's solution shown after 25 s; sound on, eye 2, centre mode off.
const QByteArray kFichero =
    "\"P-3\",\"P-3(2026-12-28)10h05m\",2\r\n"
    "\"Tangram. Color normal\"\r\n"
    "\"  Tiempo: 2:25 (m:s)  Resueltas: 2 / 3  Tiempo medio: 1:00 (m:s)\"\r\n"
    "5,100,2,3,0,1,\"120\"\r\n"
    "16777215,255,0,8421504,65280\r\n"
    "145,3,2,-25,120,3\r\n"
    "2,1,40\r\n"
    "2,2,80\r\n"
    "2,3,-25\r\n";

// The counters agree with the list: 145 is 40 + 80 + 25 seconds in all, 3 figures were presented
// and 2 solved, -25 is the last time and 120 is 40 + 80, the solved times alone. A negative time
// marks a figure whose solution was shown. The list's length is the sixth number of the file's
// counters line, so a change here needs the same change in kFichero.
CorridaTangram Corrida() {
  return {145, 3, 2, -25, 120, {{2, 1, 40}, {2, 2, 80}, {2, 3, -25}}};
}

ResultadoTangram Compuesto() {
  const AjustesCorrida a{5, 100, 2, 3, 0, 1, 2, 0};
  // The times are keyed by group and figure, so a figure has one time here however often the run's
  // list names it.
  std::map<std::pair<int, int>, double> tiempos{{{2, 1}, 40}, {{2, 2}, 80}, {{2, 3}, -25}};
  return ComponeResultado(QStringLiteral("P-3"), QStringLiteral("P-3(2026-12-28)10h05m"),
                          {QStringLiteral("Tangram. Color normal"),
                           QStringLiteral("  Tiempo: 2:25 (m:s)  Resueltas: 2 / 3  Tiempo medio: 1:00 (m:s)")},
                          a, {16777215, 255, 0, 8421504, 65280}, Corrida(), tiempos);
}

// The callers keep the pointer in a local for as long as they use the reference, which owns
// nothing.
const ResultadoTangram& Datos(const std::unique_ptr<FicheroLeido>& f) { return FormatoTangram::DatosDe(*f); }

TEST(ResultadosTangram, ARunWrittenAndAFileReadBackByteForByteInBothDecimalSigns) {
  FormatoTangram formato;
  const FormatoResultados& f = formato;
  // Commas separate the file's fields, so a comma as decimal sign must change neither the bytes
  // written nor the values read.
  for (QChar signo : {QChar(u'.'), QChar(u',')}) {
    // Set before both the write and the read, so that the two run under the same sign.
    prueba::Signos s(signo);
    // The format takes a function that yields the run, and Corrida() below hands over what it
    // composes.
    formato.FijaCorrida([] { return Compuesto(); });
    EXPECT_EQ(f.Bytes(*f.Corrida()), kFichero) << signo.toLatin1();
    // Reads the fixed bytes and not those just written, so a writer and a reader wrong in the same
    // way can't agree with each other.
    const auto leido = f.Lee(kFichero);
    ASSERT_TRUE(leido) << signo.toLatin1();
    EXPECT_EQ(f.Bytes(*leido), kFichero);
    EXPECT_EQ(Datos(leido).corrida(), Corrida());
    EXPECT_EQ(Datos(leido).ajustesCorrida(), (AjustesCorrida{5, 100, 2, 3, 0, 1, 2, 0}));
    EXPECT_EQ(Datos(leido).coloresRGB()[4], 65280);
  }
  EXPECT_FALSE(f.EsViejo(*f.Lee(kFichero)));
  // No session comes back even when asked with the very name stored in the file's first line.
  EXPECT_FALSE(f.Sesion(*f.Lee(kFichero), QStringLiteral("P-3(2026-12-28)10h05m")));
}

// A figure presented twice in one run shows its latest time on both lines,
// in the file written and in the run read back.
TEST(ResultadosTangram, AFigureListedTwiceTakesItsLatestTime) {
  // The list keeps both times, 40 and 30, while the map passed below holds just the latest, 30.
  // The lines written must follow the map.
  CorridaTangram c{100, 2, 2, 30, 70, {{4, 7, 40}, {4, 7, 30}}};
  const ResultadoTangram r = ComponeResultado(QStringLiteral("A"), QStringLiteral("A(2026-12-28)10h05m"), {}, {},
                                              {}, c, {{{4, 7}, 30}});
  FormatoTangram formato;
  formato.FijaCorrida([&] { return r; });
  const FormatoResultados& f = formato;
  const QByteArray bytes = f.Bytes(*f.Corrida());
  EXPECT_TRUE(bytes.endsWith("4,7,30\r\n4,7,30\r\n")) << bytes.constData();
  // Puts the earlier time back on the first line, so that the reader itself has to carry the later
  // 30 over to it.
  QByteArray distintos = bytes;
  distintos.replace("4,7,30\r\n4,7,30", "4,7,40\r\n4,7,30");
  const auto leido = f.Lee(distintos);
  ASSERT_TRUE(leido);
  EXPECT_EQ(Datos(leido).corrida().lista, (std::vector<LineaFigura>{{4, 7, 30}, {4, 7, 30}}));
}

TEST(ResultadosTangram, TheSettingsAsTheProgramTakesThemFromAFile) {
  const struct {
    const char* linea4;
    // In order: minutes, piece size, group, figure, colour mode, sound, eye and centre mode. The
    // last three come from the quoted digits by position: "120" is sound 1, eye 2, centre 0. A
    // missing eye is 0 and a missing centre mode is 1, so "1" gives 1, 0, 1 and "01" gives 0, 1,
    // 1.
    AjustesCorrida esperado;
    const char* caso;
  } casos[] = {
      {"5,100,0,3,0,1,\"120\"", {5, 100, 2, 3, 0, 1, 2, 0}, "group 0: the last figure line's group and figure"},
      {"5,100,2,0,0,1,\"120\"", {5, 100, 2, 3, 0, 1, 2, 0}, "figure 0 likewise"},
      {"5,100,2,3,0,1,\"1\"", {5, 100, 2, 3, 0, 1, 0, 1}, "one digit: eye 0, centre mode 1"},
      {"5,100,2,3,0,1,\"01\"", {5, 100, 2, 3, 0, 0, 1, 1}, "two digits: centre mode 1"},
      {"5,66.5,2,3,0,1,\"120\"", {5, 66, 2, 3, 0, 1, 2, 0}, "the piece size rounded half to even"},
      {"5,100,2,3,2,1,\"120\"", {5, 100, 2, 3, 2, 1, 2, 0}, "a run in phototherapy keeps its mode"},
      {"5,100,2,3,3,1,\"120\"", {5, 100, 2, 3, 0, 1, 2, 0}, "a number that names no mode is the normal one"},
  };
  const FormatoTangram formato;
  for (const auto& c : casos) {
    QByteArray b = kFichero;
    // The figure lines stay as they are; the rows with group 0 or figure 0 take 2 and 3 from the
    // last of them, "2,3,-25".
    b.replace("5,100,2,3,0,1,\"120\"", c.linea4);
    const auto leido = static_cast<const FormatoResultados&>(formato).Lee(b);
    ASSERT_TRUE(leido) << c.caso;
    EXPECT_EQ(Datos(leido).ajustesCorrida(), c.esperado) << c.caso;
  }
  QByteArray sinLineas = kFichero;
  // The counters must go to zero along with the lines, since their last number has to match how
  // many figure lines follow. With no line to fall back on, group 0 and figure 0 become 1 and 1.
  sinLineas.replace("145,3,2,-25,120,3\r\n2,1,40\r\n2,2,80\r\n2,3,-25\r\n", "0,0,0,0,0,0\r\n");
  sinLineas.replace("5,100,2,3,", "5,100,0,0,");
  const auto vacio = static_cast<const FormatoResultados&>(formato).Lee(sinLineas);
  ASSERT_TRUE(vacio);
  EXPECT_EQ(Datos(vacio).ajustesCorrida().grupo, 1);
  EXPECT_EQ(Datos(vacio).ajustesCorrida().figura, 1);
}

TEST(ResultadosTangram, ADamagedFileIsRefused) {
  const struct {
    const char* que;
    const char* por;
    const char* caso;
  } casos[] = {
      {"m\",2\r\n", "m\",3\r\n", "a summary line missing"},
      {"m\",2\r\n", "m\",\"2\"\r\n", "a summary count that is a text"},
      {"5,100,2,", "5,100,17,", "group 17"},
      {"5,100,", "\"cinco\",100,", "a working time that is no number"},
      {",\"120\"", ",\"1a0\"", "option digits that are not digits"},
      {",\"120\"", ",\"\"", "no option digits"},
      {"8421504,65280", "8421504,65280.5", "a colour that is no whole number"},
      {"145,3,2,-25,120,3", "145,3,2,-25,120,4", "a figure line missing"},
      {"145,3,2,-25,120,3", "145,3,2,-25,120,-1", "a negative line count"},
      {"2,1,40", "0,1,40", "a figure line of group 0"},
      {"2,2,80", "2,2,\"ochenta\"", "a time that is no number"},
      {"2,3,-25\r\n", "2,3,\"-25\r\n", "a quote never closed"},
  };
  const FormatoTangram formato;
  const FormatoResultados& f = formato;
  for (const auto& c : casos) {
    QByteArray b = kFichero;
    // A row whose text isn't in the file would leave it undamaged, and the failure would then look
    // like the reader's.
    ASSERT_TRUE(b.contains(c.que)) << c.caso;
    b.replace(c.que, c.por);
    EXPECT_FALSE(f.Lee(b)) << c.caso;
  }
  // Cuts from the empty file upwards and stops short of the last three bytes: without them the
  // file would end in "2,3,-2", which still has the form of a complete figure line.
  for (qsizetype corte = 0; corte < kFichero.size() - 3; corte += 5)
    EXPECT_FALSE(f.Lee(kFichero.left(corte))) << "cut at " << corte;
}

// The format pass names the file and composes its summary from its own
// records, keeping everything else.
TEST(ResultadosTangram, TheRewriteKeepsTheFileAndNamesIt) {
  FormatoTangram formato;
  // The composer returns two lines, as many as the file already had, so the count in the first
  // line stays 2.
  formato.FijaResumen([](const ResultadoTangram& r) {
    return QStringList{QStringLiteral("T"), QStringLiteral("%1 / %2").arg(r.corrida().resueltas).arg(r.corrida().presentadas)};
  });
  const FormatoResultados& f = formato;
  auto leido = f.Lee(kFichero);
  ASSERT_TRUE(leido);
  // Changes the object in place; the name passed here replaces the one read from the file.
  f.AFormatoActual(*leido, QStringLiteral("P-3(2026-12-28)10h06m"));
  QByteArray esperado = kFichero;
  esperado.replace("\"P-3(2026-12-28)10h05m\"", "\"P-3(2026-12-28)10h06m\"");
  esperado.replace("\"Tangram. Color normal\"\r\n\"  Tiempo: 2:25 (m:s)  Resueltas: 2 / 3  Tiempo medio: 1:00 (m:s)\"",
                   "\"T\"\r\n\"2 / 3\"");
  EXPECT_EQ(f.Bytes(*leido), esperado);
}

std::vector<EntradaInforme> Entradas(int n, const QString& fecha) {
  std::vector<EntradaInforme> e;
  // The figure number grows with k, so no two entries are equal and none is dropped as a repeat;
  // the page counts below depend on that.
  for (int k = 0; k < n; ++k) e.push_back({fecha, QString::number(1 + k % 16), QString::number(1 + k), QStringLiteral("40")});
  return e;
}

TEST(InformeTangram, EntriesOnceNewestFirstInColumns) {
  const FormatoTangram formato;
  const auto leido = static_cast<const FormatoResultados&>(formato).Lee(kFichero);
  ASSERT_TRUE(leido);
  // The date shown comes from the name passed here, 2023-12-30, and not from the one inside the
  // file.
  std::vector<EntradaInforme> entradas = EntradasInforme(Datos(leido), QStringLiteral("P-3(2023-12-30)09h00m"));
  // The same file's lines again, and the lines of a later file.
  const std::vector<EntradaInforme> otra = entradas;
  // Inserting a vector's own range into itself is not allowed, hence the copy. Of the seven
  // entries that result, four are distinct.
  entradas.insert(entradas.end(), otra.begin(), otra.end());
  // Added last but listed first, because its date is the newest.
  entradas.push_back({QStringLiteral("2024-01-05"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("75.6")});
  const InformeTangram informe = CompilaInforme(
      entradas, {QStringLiteral("Informe de figuras"), QStringLiteral("Fecha  Grupo  Figura  Tiempo"),
                 QStringLiteral("P-3"), QStringLiteral("2026-12-28")});
  ASSERT_EQ(informe.cabecera.size(), 3);
  EXPECT_EQ(informe.cabecera[0], QString(16, u' ') + QStringLiteral("Informe de figuras"));
  EXPECT_EQ(informe.cabecera[1], QStringLiteral("ID: P-3") + QString(29, u' ') + QStringLiteral("2026-12-28"));
  // 7 characters of ID, 29 spaces and 10 of date.
  EXPECT_EQ(informe.cabecera[1].size(), 46);
  EXPECT_EQ(informe.lineas, (QStringList{
                                "  1  2024-01-05     3       12          1:16",
                                "  2  2023-12-30     2        1          0:40",
                                "  3  2023-12-30     2        2          1:20",
                                "  4  2023-12-30     2        3            --",
                            }));
  EXPECT_EQ(informe.paginas, 1);
}

TEST(InformeTangram, FortyLinesAPageAndNoEmptyLastPage) {
  const TextosInforme t{QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("2026-12-28")};
  const struct {
    int entradas, paginas, enLaUltima;
  } casos[] = {{0, 1, 0}, {1, 1, 1}, {40, 1, 40}, {41, 2, 1}, {80, 2, 40}, {85, 3, 5}};
  // An empty report still has one page, and an exact multiple of 40 opens no further one: 80
  // entries make 2 pages, 85 make 3 with 5 lines on the last.
  for (const auto& c : casos) {
    const InformeTangram i = CompilaInforme(Entradas(c.entradas, QStringLiteral("2024-05-01")), t);
    EXPECT_EQ(i.paginas, c.paginas) << c.entradas;
    EXPECT_EQ(LineasDePagina(i, i.paginas).size(), c.enLaUltima) << c.entradas;
    // Pages count from 1; a number outside the range gives no lines.
    EXPECT_TRUE(LineasDePagina(i, i.paginas + 1).isEmpty());
    EXPECT_TRUE(LineasDePagina(i, 0).isEmpty());
  }
  const InformeTangram i = CompilaInforme(Entradas(85, QStringLiteral("2024-05-01")), t);
  // Line numbers run on across pages: two full pages hold 80, so the third starts at 81.
  EXPECT_TRUE(LineasDePagina(i, 3).first().startsWith(QStringLiteral(" 81  ")));
}

TEST(InformeTangram, TimesAsTheReportShowsThem) {
  const struct {
    const char* tiempo;
    const char* visto;
  } casos[] = {{"75.6", "1:16"}, {"40", "0:40"}, {"119.6", "2:00"}, {"-25", "--"}, {"", "--"}, {"3600", "60:00"}};
  // Seconds are rounded before they are split into minutes: 119.6 becomes 120 and shows 2:00, not
  // 1:60. Minutes don't roll over into hours, and a negative or empty time shows as dashes.
  for (const auto& c : casos) EXPECT_EQ(TiempoInforme(QString::fromLatin1(c.tiempo)), QString::fromLatin1(c.visto)) << c.tiempo;
}

// A figure's time over the patient's files is the mean of its solved
// times; " X " only when it was never solved.
TEST(InformeTangram, FigureTalliesOverThePatientsFiles) {
  const FormatoTangram formato;
  const FormatoResultados& f = formato;
  QByteArray otro = kFichero;
  // Figure 1 then has 40 and 60, mean 50; figure 2 has 80 and an unsolved -10, which stays out of
  // the mean; figure 3 is unsolved in both files. The counters line is left alone, as its line
  // count still holds.
  otro.replace("2,1,40\r\n2,2,80\r\n2,3,-25", "2,1,60\r\n2,2,-10\r\n2,3,-5");
  const auto a = f.Lee(kFichero);
  const auto b = f.Lee(otro);
  ASSERT_TRUE(a && b);
  const auto tally = TallyFiguras({Datos(a), Datos(b)});
  EXPECT_EQ(TextoTally(tally.at({2, 1})), "0:50");
  EXPECT_EQ(TextoTally(tally.at({2, 2})), "1:20");
  EXPECT_EQ(TextoTally(tally.at({2, 3})), " X ");
  // Unsolved presentations count as records, which tells " X " from the empty text of a tally with
  // none.
  EXPECT_EQ(tally.at({2, 3}).registros, 2);
  EXPECT_FALSE(tally.count({1, 1}));
  EXPECT_EQ(TextoTally({}), "");
}

}  // namespace
}  // namespace zev::tangram
