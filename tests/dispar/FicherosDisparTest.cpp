// The results files of the fixation disparity test: both layouts byte for
// byte, read back, the curve points' counts of each layout, damaged files,
// the base texts and the progress chart's signed disparity.

#include "FicherosDispar.h"

#include "PrefeDispar.h"

#include <gtest/gtest.h>

namespace zev::dispar {
namespace {

// Feeds hand-written files to FormatoDispar and compares the fields read, and the bytes written
// back, with the literals. These three lines are common to the flat series and the curve, which
// differ in what follows: one result line, or a result line, a line with two point counts and the
// points. The damaged and current-layout curve files are made by cutting or replacing text in the
// constants, so a changed literal can leave a replacement without effect. This constant has to
// stay above the two that are built from it, since they are initialised in order of definition.
const QByteArray kValores =
    "\"250\",\"50\",\"5\",\"10\",\"2.5\",\"50\",\"40\",\"106\",100,70\r\n"
    "\"20\",\"20\",\"20\",\"200\",\"0\",\"0\",\"0\",\"200\",\"0\"\r\n"
    "0,0,1,2,0,1,14,28,160\r\n";

// The result line carries the horizontal sum, count and mean in its first, third and fifth places
// (-12.34 over 10 readings is -1.234) and the horizontal base code in the seventh.
const QByteArray kPlano =
    "\"P-7\",\"/r/Dispar/P-7(2026-03-05)09h04m\",2\r\n"
    "\"Disparidad de Fijación\"\r\n"
    "\"  Horizontal = 1.23 B Int  10 medidas\"\r\n"
    "14.33,50,250,40,#FALSE#,1\r\n" +
    kValores + "-12.34,0,10,0,-1.234,0,1,0\r\n";

const QByteArray kCurvaVieja =
    "\"P-7\",\"\",1\r\n\"Disparidad de Fijación\"\r\n14.33,50,250,40,#FALSE#,0\r\n" + kValores +
    "0,0,0,0,0,0,-1,0\r\n2,0\r\n-4,.25\r\n0,.5\r\n4,1\r\n";

TEST(FicherosDispar, UnaSeriePlanaByteAByte) {
  FormatoDispar formato;
  const auto f = formato.Lee(kPlano);
  ASSERT_TRUE(f);
  const ResultadoDispar& r = FormatoDispar::DatosDe(*f);
  EXPECT_FALSE(formato.EsViejo(*f));
  EXPECT_EQ(r.resumen.size(), 2);
  EXPECT_EQ(r.totalH, 10);
  EXPECT_DOUBLE_EQ(r.mediaH, -1.234);
  EXPECT_EQ(r.baseH, 1);
  EXPECT_EQ(r.p[1].texto(), QStringLiteral("10"));
  EXPECT_TRUE(r.puntosH.empty());
  EXPECT_EQ(formato.Bytes(*f), kPlano);
}

// The older layout: an empty path, and counts one less than the lines of
// points; written again in the current layout with its own values.
TEST(FicherosDispar, ElFormatoViejoYSuPaso) {
  FormatoDispar formato;
  // The folder and the summary builder are set before the pass, which takes from them the path and
  // the summary lines of the new file.
  formato.FijaCarpeta(QStringLiteral("/r/Dispar"));
  formato.FijaResumen([](const ResultadoDispar& r) { return QStringList{r.id + QStringLiteral(" nuevo")}; });
  auto f = formato.Lee(kCurvaVieja);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  const ResultadoDispar& r = FormatoDispar::DatosDe(*f);
  ASSERT_EQ(r.puntosH.size(), 3u);
  EXPECT_EQ(r.puntosH[0], (PuntoCurva{-4, 0.25}));
  EXPECT_TRUE(r.puntosV.empty());
  formato.AFormatoActual(*f, QStringLiteral("P-7(2026-03-05)09h04m"));
  const QByteArray nuevo = formato.Bytes(*f);
  EXPECT_TRUE(nuevo.startsWith("\"P-7\",\"/r/Dispar/P-7(2026-03-05)09h04m\",1\r\n\"P-7 nuevo\"\r\n")) << nuevo.toStdString();
  // The count goes from 2 to 3 while the points stay the same; left at 2, the current layout would
  // lose the last one.
  EXPECT_TRUE(nuevo.endsWith("0,0,0,0,0,0,-1,0\r\n3,0\r\n-4,.25\r\n0,.5\r\n4,1\r\n")) << nuevo.toStdString();
  // Read again, the current layout's counts are the points.
  const auto otra = formato.Lee(nuevo);
  ASSERT_TRUE(otra);
  EXPECT_EQ(FormatoDispar::DatosDe(*otra).puntosH, r.puntosH);
  EXPECT_EQ(formato.Bytes(*otra), nuevo);
}

TEST(FicherosDispar, CurvaActualConAmbosEjes) {
  QByteArray actual = kCurvaVieja;
  // A path that is not empty marks the current layout, so the 3,1 below means exactly three
  // horizontal lines and then one vertical.
  actual.replace("\"P-7\",\"\",1", "\"P-7\",\"x\",1");
  actual.replace("2,0\r\n-4,.25\r\n0,.5\r\n4,1\r\n", "3,1\r\n-4,.25\r\n0,.5\r\n4,1\r\n2,-.5\r\n");
  FormatoDispar formato;
  const auto f = formato.Lee(actual);
  ASSERT_TRUE(f);
  EXPECT_EQ(FormatoDispar::DatosDe(*f).puntosH.size(), 3u);
  EXPECT_EQ(FormatoDispar::DatosDe(*f).puntosV, (std::vector<PuntoCurva>{{2, -0.5}}));
  EXPECT_EQ(formato.Bytes(*f), actual);
}

TEST(FicherosDispar, UnFicheroDanadoNoSeLee) {
  FormatoDispar formato;
  // In turn: no result line at all, a result line that stops after four of its eight values, and a
  // curve whose count promises three points with two left.
  const QByteArray sinResultado = kPlano.left(kPlano.indexOf("-12.34"));
  const QByteArray resultadoCorto = kPlano.left(kPlano.indexOf(",-1.234"));
  const QByteArray sinPuntos = kCurvaVieja.left(kCurvaVieja.indexOf("4,1\r\n"));
  QByteArray muchos = kCurvaVieja;
  // A count of 500 with only three lines of points behind it must be refused too.
  muchos.replace("\r\n2,0\r\n", "\r\n500,0\r\n");
  for (const QByteArray& b : {QByteArray(), sinResultado, resultadoCorto, sinPuntos, muchos})
    EXPECT_FALSE(formato.Lee(b)) << b.toStdString();
}

TEST(FicherosDispar, BaseYDisparidadConSigno) {
  struct Caso {
    double media, codigo;
    const char* horizontal;
    const char* vertical;
    double conSigno;
  };
  // Code 0 gives the Ext and Sup words and code 1 Int and Inf; code -1 or a mean of zero gives no
  // word. The last column is the disparity for the progress chart, where 1.5 with code 1 becomes
  // -1.5.
  for (const Caso& c : std::initializer_list<Caso>{{-1.5, 0, "B Ext", "B Sup", 1.5},
                                                   {1.5, 1, "B Int", "B Inf", -1.5},
                                                   {0.5, -1, "", "", -0.5},
                                                   {0, 0, "", "", 0}}) {
    EXPECT_EQ(TextoBase(c.media, c.codigo, true), QString::fromLatin1(c.horizontal)) << c.media;
    EXPECT_EQ(TextoBase(c.media, c.codigo, false), QString::fromLatin1(c.vertical)) << c.media;
    EXPECT_DOUBLE_EQ(DisparidadConSigno(c.media, c.codigo), c.conSigno) << c.media;
  }
  FormatoDispar formato;
  const auto f = formato.Lee(kPlano);
  ASSERT_TRUE(f);
  const auto s = formato.Sesion(*f, QStringLiteral("P-7(2026-03-05)09h04m"));
  ASSERT_TRUE(s);
  // The mean -1.234 with code 1 stays negative, just as 1.5 with code 1 does in the table, so
  // turning the sign of the mean round is not enough. The second value is the vertical axis, which
  // has no readings here.
  EXPECT_EQ(s->valores, (std::vector<double>{-1.234, 0}));
}

}  // namespace
}  // namespace zev::dispar
