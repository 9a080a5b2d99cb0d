// The group tachistoscope's results file byte for byte in both of its
// lengths and in the older layout, files that do not read whole, and the
// results panel and summary computed from the counts.

#include "ResultadosZodivu.h"

#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev::zodivu {
namespace {

// These lines agree with kCuentas, so a summary computed again from the counts gives the same
// text: 7 of 10 groups is 70%, 55 of 70 characters is 78.57, written 79%, and 23.456 s over 10
// groups is 2.35.
const QByteArray kResumen =
    "\"Central Tachistoscope\"\r\n"
    "\"     Right Groups = 7 (70%)\"\r\n"
    "\" Right Characters = 55 (79%)\"\r\n"
    "\"     Average Time = 2.35 s. Repeat 2\"\r\n";
const QByteArray kComun = "\"14.33\",100,\"300\",\"34.5\",#FALSE#,\"1\"\r\n";
const QByteArray kP1a9 = "\"10\",\"0.1\",\"5\",\"15\",\"15\",\"18\",\"2\",\"300\",\"\",\"Arial\"\r\n";
const QByteArray kCuentas =
    "55,70,7,10,23.456,2.35,2\r\n"
    "\"7\",\"55\",\"2.35\",\"2\",\"79%\",\"70%\"\r\n"
    "#FALSE#\r\n";
// One line for each colour mode, nine numbers a line; colores[2][8] is the last number of the last
// line.
const QByteArray kColores =
    "0,0,192,255,255,255,200,200,200\r\n"
    "86,86,86,180,82,82,70,140,140\r\n"
    "180,10,40,255,255,102,188,0,255\r\n";
// Six rows of four numbers, which belong only in a file whose P20 is "4".
const QByteArray kFuentes =
    "7,55,2.35,2\r\n1.5,3,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,1\r\n";

// The 4 in the first line announces the four lines of kResumen, so both must change together. The
// font rows stand between the counts and the colours. Without them the file has 1 + 4 + 4 + 3 + 3
// = 15 lines, with them 21.
QByteArray Actual(const QByteArray& p19a27, const QByteArray& fuentes = {}) {
  return "\"77\",\"v2.577(2026-12-27)10h05m\",4\r\n" + kResumen + kComun + kP1a9 +
         "\"v2.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + p19a27 + kCuentas + fuentes + kColores;
}

const std::array<QString, 4> kCaptions = {QStringLiteral("Right Groups"), QStringLiteral("Right Characters"),
                                          QStringLiteral("Average Time"), QStringLiteral("Repeat")};

// Counts line ends, so a last line without "\r\n" would not be counted.
int Lineas(const QByteArray& b) { return static_cast<int>(b.count("\r\n")); }

TEST(ResultadosZodivu, LasDosLongitudesSeLeenYSeEscribenIgual) {
  const struct {
    const char* que;
    QByteArray bytes;
    int lineas;
    bool fuentes;
  } casos[] = {
      {"numeros", Actual("\"1\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"01\",\"3\"\r\n"), 15, false},
      {"palabras", Actual("\"0\",\"4\",\"1\",\"0\",\"1\",\"0\",\"1\",\"20\",\"7\"\r\n", kFuentes), 21, true},
  };
  for (const auto& c : casos) {
    const auto d = LeeResultadosZodivu(c.bytes);
    ASSERT_TRUE(d) << c.que;
    EXPECT_EQ(Lineas(c.bytes), c.lineas) << c.que;
    EXPECT_TRUE(d->formatoActual) << c.que;
    // The "v2.5" in front of the name in the first line marks the layout and is not part of the
    // name that is read.
    EXPECT_EQ(d->nombre, QStringLiteral("77(2026-12-27)10h05m")) << c.que;
    EXPECT_EQ(d->resumen.size(), 4) << c.que;
    EXPECT_EQ(d->caracteresBien, 55) << c.que;
    EXPECT_EQ(d->caracteresMostrados, 70) << c.que;
    EXPECT_EQ(d->gruposBien, 7) << c.que;
    EXPECT_EQ(d->gruposMostrados, 10) << c.que;
    EXPECT_NEAR(d->tiempoTotal, 23.456, 1e-5) << c.que;
    EXPECT_EQ(d->repeticiones, 2) << c.que;
    EXPECT_EQ(d->p[0].texto(), QStringLiteral("300")) << c.que;
    EXPECT_EQ(d->p[9].texto(), QStringLiteral("Arial")) << c.que;
    EXPECT_EQ(d->conFuentes, c.fuentes) << c.que;
    EXPECT_EQ(d->colores[2][8], 255) << c.que;
    // The strictest check: whatever the reader drops or normalises, such as the zero in "01" or
    // the quotes round a number, shows up here as a difference.
    EXPECT_EQ(BytesResultadosZodivu(*d).toStdString(), c.bytes.toStdString()) << c.que;
  }
  // Read without a check, because the ASSERT_TRUE in the loop has already ended the test if this
  // file does not read.
  const auto palabras = LeeResultadosZodivu(casos[1].bytes);
  EXPECT_DOUBLE_EQ(palabras->porFuente[1][0], 1.5);
  EXPECT_DOUBLE_EQ(palabras->porFuente[5][3], 1);
}

// An older file: no "v2.5", nine colours in P10..P18 and no colour lines.
// Without a sequence number and with the standard selection it is a
// random run of sequence 10. The format pass gives it the current layout:
// mode 0 its own colours, modes 1 and 2 the program's, the summary
// computed again; the counts and the settings stay.
TEST(ResultadosZodivu, UnFicheroViejoSeLeeYSePasaAlFormatoActual) {
  // Announces one summary line, and its name has no "v2.5" in front.
  const QByteArray viejo = "\"77\",\"77(2001-02-03)10h05m\",1\r\n\"Viejo\"\r\n" + kComun + kP1a9 +
                           "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\"\r\n"
                           "\"3\",\"2\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"\"\r\n" +
                           kCuentas;
  const auto d = LeeResultadosZodivu(viejo);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->formatoActual);
  EXPECT_EQ(d->nombre, QStringLiteral("77(2001-02-03)10h05m"));
  // The file holds "3" and an empty field here. The reader itself turns them into "1" and "10",
  // before any format pass.
  EXPECT_EQ(d->p[19].texto(), QStringLiteral("1"));
  EXPECT_EQ(d->p[27].texto(), QStringLiteral("10"));
  EXPECT_EQ(ColoresViejos(*d), (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // One component differs from the defaults, 11 in place of 86, so the test can tell the colours
  // in use from the built-in ones.
  ColoresZodivu enUso = ColoresDefecto();
  enUso[1][0] = 11;
  const FormatoZodivu formato([&] { return enUso; }, [] { return QStringLiteral("Central Tachistoscope"); },
                              [] { return kCaptions; });
  auto f = formato.Lee(viejo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("77(2001-02-03)10h05m"));
  // Built from the current layout with only the expected differences: the file's own name behind
  // "v2.5", its nine colours 1 to 9 as mode 0, and the 11 in mode 1. The title from the second
  // callback replaces "Viejo".
  QByteArray esperado = Actual("\"1\",\"2\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"10\"\r\n");
  esperado.replace("v2.577(2026-12-27)10h05m", "v2.577(2001-02-03)10h05m");
  esperado.replace("0,0,192,255,255,255,200,200,200", "1,2,3,4,5,6,7,8,9");
  esperado.replace("86,86,86,180", "11,86,86,180");
  EXPECT_EQ(formato.Bytes(*f).toStdString(), esperado.toStdString());
  EXPECT_FALSE(formato.EsViejo(*formato.Lee(esperado)));
}

TEST(ResultadosZodivu, UnFicheroQueNoSeLeeEnteroSeRechaza) {
  const QByteArray bueno = Actual("\"1\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\",\"01\",\"3\"\r\n");
  // A pattern that is not found leaves the file as it was, which the ASSERT_NE in the loop
  // catches.
  auto cambia = [&](const char* de, const char* a) {
    QByteArray b = bueno;
    b.replace(de, a);
    return b;
  };
  // Each case spoils the same good file. Cutting 12 bytes takes ",188,0,255" and its line end, so
  // the last colour line keeps six of its nine numbers.
  const struct {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"doce lineas de resumen", cambia(",4\r\n", ",12\r\n")},
      {"cuenta no numerica", cambia("55,70,7,10", "55,x,7,10")},
      {"mas aciertos que grupos", cambia("55,70,7,10", "55,70,11,10")},
      {"tiempo negativo", cambia("23.456", "-1")},
      {"termina antes", bueno.left(bueno.size() - 12)},
      {"sobra un campo", bueno + "1\r\n"},
      {"palabras sin sus filas", cambia("\"1\",\"1\",\"0\",\"1\"", "\"1\",\"4\",\"0\",\"1\"")},
      {"color viejo fuera de rango", cambia("\"v2.577", "\"77").replace("\"v2.5\",\"\",\"\"", "\"300\",\"1\",\"1\"")},
  };
  // If the good file did not read, the rejections below would prove nothing.
  ASSERT_TRUE(LeeResultadosZodivu(bueno));
  for (const auto& c : casos) {
    ASSERT_NE(c.bytes, bueno) << c.que;
    EXPECT_FALSE(LeeResultadosZodivu(c.bytes)) << c.que;
  }
}

TEST(ResultadosZodivu, ElPanelYElResumenSalenDeLasCuentas) {
  // Groups come first here, 7 of 10 and then 55 of 70, while the counts line of the file starts
  // with the characters.
  const PanelZodivu p = CalculaPanel({7, 10, 55, 70, 23.456, 2}, QStringLiteral("T"), kCaptions);
  EXPECT_EQ(p.resul, (std::array<QString, 4>{QStringLiteral("7"), QStringLiteral("55"),
                                             QStringLiteral("2") + SignosActuales().local + QStringLiteral("35"),
                                             QStringLiteral("2")}));
  EXPECT_EQ(p.porcentajeGrupos, QStringLiteral("70%"));
  EXPECT_EQ(p.porcentajeCaracteres, QStringLiteral("79%"));
  // The mean is already rounded to two decimals: 23.456 / 10 = 2.3456 would not pass as 2.35.
  EXPECT_FLOAT_EQ(p.tiempoMedio, 2.35f);
  ASSERT_EQ(p.resumen.size(), 4);
  EXPECT_EQ(p.resumen[0], QStringLiteral("T"));
  // Captions are padded on the left to 17 columns, so the equals signs line up.
  EXPECT_EQ(p.resumen[1], QStringLiteral("     Right Groups = 7 (70%)"));
  EXPECT_EQ(p.resumen[2], QStringLiteral(" Right Characters = 55 (79%)"));
  // 25 characters reach just past the hundredths when the decimal sign is a single character.
  EXPECT_EQ(p.resumen[3].left(25), QStringLiteral("     Average Time = 2") + SignosActuales().local + QStringLiteral("35 "));
  EXPECT_TRUE(p.resumen[3].endsWith(QStringLiteral(" s. Repeat 2")));
  // Halves go to the even neighbour.
  const struct {
    // 12.5, 37.5 and 62.5 become 12, 38 and 62; rounding halves up would give 13 and 63.
    int bien, grupos;
    const char* porcentaje;
  } mitades[] = {{1, 8, "12%"}, {3, 8, "38%"}, {5, 8, "62%"}};
  for (const auto& m : mitades)
    EXPECT_EQ(CalculaPanel({m.bien, m.grupos, 0, 0, 0, 0}, {}, kCaptions).porcentajeGrupos,
              QString::fromLatin1(m.porcentaje));
  // No group shown: empty values, and the summary with the captions alone.
  const PanelZodivu vacio = CalculaPanel({}, QStringLiteral("T"), kCaptions);
  EXPECT_TRUE(vacio.resul[0].isEmpty());
  EXPECT_TRUE(vacio.porcentajeGrupos.isEmpty());
  // Two spaces remain because the empty value stands between "= " and " (".
  EXPECT_EQ(vacio.resumen[1], QStringLiteral("     Right Groups =  ()"));
}

}  // namespace
}  // namespace zev::zodivu
