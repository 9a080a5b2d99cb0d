// The acuity results files written and read back byte for byte, the rewrite
// into the current layout, the progress points and the session summary.

#include "FicherosAV.h"
#include "FormatoAV.h"
#include "ResumenSesion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

// Builds acuity results in memory, turns them into file bytes and compares these with literal
// text, then reads the bytes back in two stages. LeeFicheroAV checks the structure and keeps the
// values as texts; InterpretaFicheroAV turns those texts into numbers, given the decimal signs of
// the reading machine. The progress and rewrite tests work on whole folders, so they go through a
// fixture that owns a temporary directory and saves files into it. The session summary is a
// separate, smaller format with its own writer and reader, tested last.
const SignosDecimales kPunto{u'.', u','};
const SignosDecimales kComa{u',', u'.'};

// Lets the expected texts be written with plain line feeds. The literal must not hold "\r\n"
// already, since its "\n" would be replaced again and give "\r\r\n".
QByteArray Crlf(const char* texto) { return QByteArray(texto).replace("\n", "\r\n"); }

// Two contrast rows, key first and then the acuities in the order O.D., O.I., A.O. In the file the
// key moves to the end: {0.5, {0.5, 0.4, 0}} is written "0.50","0.40","0.00","0.50". The power
// series stays empty and is written as a bare count of 0.
TablaMedidas TablaDosFilas() {
  TablaMedidas t;
  t.series[0].filas = {{1, {0.8, 0.63, 1}}, {0.5, {0.5, 0.4, 0}}};
  return t;
}

// The name given here ends up in the header behind the prefix "v2.5", so the
// "v2.57(2026-12-21)10h30m" expected below is "v2.5" followed by a name that starts with patient
// 7.
FicheroAV FicheroEjemplo(const SignosDecimales& s) {
  const ComunAV comun = ComponeComunAV(14.33, 52, 500, 102.5, false, s);
  return ComponeFicheroAV("7", "7(2026-12-21)10h30m", {"T", "H", "a", "b"}, comun, TablaDosFilas(), 2, s);
}

// A fatal assertion leaves just the function it stands in, so after a failed open the calling test
// still goes on. The bytes reach the disk when f is destroyed on return.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty one; the callers compare
// with non-empty bytes, so both cases fail there.
QByteArray LeeBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FicherosAV, DiseñoEscritoByteAByteConAmbosSignos) {
  // The same session in both decimal signs. Whole numbers such as "52" and "500" carry no sign and
  // are equal in both files.
  const struct {
    SignosDecimales signos;
    const char* esperado;
  } casos[] = {
      {kPunto, "\"7\",\"v2.57(2026-12-21)10h30m\",4\n\"T\"\n\"H\"\n\"a\"\n\"b\"\n"
               "\"14.33\",\"52\",\"500\",\"102.5\",#FALSE#\n2\n"
               "\"0.80\",\"0.63\",\"1.00\",\"1.00\"\n\"0.50\",\"0.40\",\"0.00\",\"0.50\"\n0\n"},
      {kComa, "\"7\",\"v2.57(2026-12-21)10h30m\",4\n\"T\"\n\"H\"\n\"a\"\n\"b\"\n"
              "\"14,33\",\"52\",\"500\",\"102,5\",#FALSE#\n2\n"
              "\"0,80\",\"0,63\",\"1,00\",\"1,00\"\n\"0,50\",\"0,40\",\"0,00\",\"0,50\"\n0\n"},
  };
  for (const auto& c : casos) {
    const FicheroAV f = FicheroEjemplo(c.signos);
    EXPECT_EQ(BytesFicheroAV(f), Crlf(c.esperado)) << c.signos.local.toLatin1();
    const auto leido = LeeFicheroAV(BytesFicheroAV(f));
    ASSERT_TRUE(leido);
    EXPECT_EQ(*leido, f);
    // Either machine reads the other's file to the same values.
    for (const SignosDecimales& lector : {kPunto, kComa}) {
      const LecturaAV l = InterpretaFicheroAV(*leido, lector);
      // Stops the test before the rows are indexed if the count line was misread.
      ASSERT_EQ(l.tabla.series[0].filas.size(), 2u);
      EXPECT_FLOAT_EQ(l.tabla.series[0].filas[0].av[1], 0.63f);
      EXPECT_FLOAT_EQ(l.tabla.series[0].filas[1].clave, 0.5f);
      EXPECT_TRUE(l.tabla.series[1].filas.empty());
      EXPECT_EQ(l.serie, TipoSerie::Contraste);
      EXPECT_FALSE(l.vistaTodos);
      EXPECT_FLOAT_EQ(l.distanciaCm, 500);
    }
  }
}

// A file with rows in the power series alone, written with commas and read with points. The
// distance has a fraction so that a sign taken wrongly would change it: 62.5 has to come back as
// 62.5.
TEST(FicherosAV, SerieDePotenciaLaHaceActualYLaDistanciaPasaPorRdecimal) {
  TablaMedidas t;
  t.series[1].filas = {{-0.5, {0.9, 0, 0}}, {0, {1, 1, 1.2}}};
  const ComunAV comun = ComponeComunAV(14.33, 52, 62.5, 102, true, kComa);
  const FicheroAV f = ComponeFicheroAV("7", "n", {"T", "H"}, comun, t, 3, kComa);
  // The 3 passed to ComponeFicheroAV sets the decimals of the acuities; the key keeps two, so 0.9
  // becomes "0,900" while -0.5 becomes "-0,50".
  EXPECT_EQ(f.series[1][0], (TextosFila{"0,900", "0,000", "0,000", "-0,50"}));
  const LecturaAV l = InterpretaFicheroAV(*LeeFicheroAV(BytesFicheroAV(f)), kPunto);
  // Rows in the power series make it the current one; in the previous test that series was empty
  // and contrast was current.
  EXPECT_EQ(l.serie, TipoSerie::Potencia);
  EXPECT_TRUE(l.vistaTodos);
  EXPECT_FLOAT_EQ(l.distanciaCm, 62.5f);
  EXPECT_TRUE(l.fichero.comun.pulgadas);
  EXPECT_FLOAT_EQ(l.tabla.series[1].filas[1].av[2], 1.2f);
}

TEST(FicherosAV, FicheroAntiguoLeeSusFilasTrasLaLineaComun) {
  // Five text lines, no count lines: three contrast rows, some written as
  // bare numbers.
  const QByteArray antiguo = Crlf(
      "\"7\",\"7(2001-01-01)09h00m\",5\n\"T\"\n\"H\"\n\"1\"\n\"2\"\n\"3\"\n"
      "\"14.33\",\"30\",\"300\",\"40\",#FALSE#\n"
      "\"0.80\",\"0.63\",\"1.00\",\"1.00\"\n.5,.4,0,.5\n\"x\",\"0.2\",\"0.3\",\"0.25\"\n");
  const auto f = LeeFicheroAV(antiguo);
  ASSERT_TRUE(f);
  // The header is the bare name without the "v2.5" prefix, and that marks the older layout. With
  // no counts to go by, the rows run from the common line to the end of the file and all land in
  // the contrast series.
  EXPECT_FALSE(f->FormatoActual());
  const LecturaAV l = InterpretaFicheroAV(*f, kPunto);
  ASSERT_EQ(l.tabla.series[0].filas.size(), 3u);
  EXPECT_TRUE(l.tabla.series[1].filas.empty());
  EXPECT_TRUE(l.vistaTodos);
  EXPECT_FLOAT_EQ(l.tabla.series[0].filas[1].av[0], 0.5f);
  EXPECT_FLOAT_EQ(l.tabla.series[0].filas[2].av[0], 0);  // not a number reads as 0
  EXPECT_FLOAT_EQ(l.tabla.series[0].filas[2].clave, 0.25f);
}

TEST(FicherosAV, FicheroCortadoOAjenoNoSeLee) {
  // The header announces the text lines and a count precedes each series, so a cut file promises
  // more than it holds. The loop below stops before the final line end, which starts at size - 2.
  const QByteArray entero = BytesFicheroAV(FicheroEjemplo(kPunto));
  // Cut at every line end except the last one, and inside a quoted text.
  for (qsizetype fin = entero.indexOf("\r\n"); fin >= 0 && fin < entero.size() - 2; fin = entero.indexOf("\r\n", fin + 1))
    EXPECT_FALSE(LeeFicheroAV(entero.left(fin))) << fin;
  // Ends the data at "0. with the closing quote gone.
  EXPECT_FALSE(LeeFicheroAV(entero.left(entero.indexOf("0.63") + 2)));
  // A negative number of text lines is refused.
  EXPECT_FALSE(LeeFicheroAV("\"ID\",\"v2.5x\",-1\r\n"));
  // Counts and line lengths agree here; the file is refused because the fifth value of the common
  // line is 7 and not #TRUE# or #FALSE#.
  EXPECT_FALSE(LeeFicheroAV(Crlf("\"7\",\"v2.5x\",0\n\"14.33\",\"30\",\"300\",\"40\",7\n0\n0\n")));
}

TEST(FicherosAV, LineasDeTextoDelPanel) {
  TextosPanel t{"Agudeza visual", "C = 0.5", "Potencia", {"O.D.", "O.I.", "A.O."},
                {{"-0.50", "0.80", "0.63", "1.00"}, {"10.00", "1.20", "", "0.05"}}};
  const QStringList l = LineasResultados(t);
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0], "Agudeza visual   C = 0.5");
  // The column title and the keys are centred in the first 18 characters, and O.D. starts right
  // after them. Potencia has 8 letters, so 5 blanks go on either side.
  EXPECT_EQ(l[1], "     Potencia     O.D.    O.I.    A.O.");
  EXPECT_EQ(l[2], "       -0.50      0.80    0.63    1.00");
  // An empty acuity still takes its 8 characters, which keeps 0.05 under A.O.
  EXPECT_EQ(l[3], "       10.00      1.20            0.05");
  // At 29 characters this title is wider than its 18. It is not cut, so it pushes the eye titles
  // to the right and no gap is left before O.D.
  t.columna = "Una cabecera de columna larga";
  EXPECT_EQ(LineasResultados(t)[1], "Una cabecera de columna largaO.D.    O.I.    A.O.");
}

struct FilasPrueba {
  std::vector<FilaMedida> contraste, potencia;
};

// Makes a reading directly, without bytes. The header prefix is what tells PuntoDe whether the
// layout is the current one, so `actual` changes nothing else.
LecturaAV Lectura(const FilasPrueba& f, bool actual = true) {
  LecturaAV l;
  l.fichero.cabecera = actual ? "v2.5n" : "n";
  l.tabla.series[0].filas = f.contraste;
  l.tabla.series[1].filas = f.potencia;
  return l;
}

TEST(FicherosAV, PuntoDeProgreso) {
  // The order of choice is the last row of contrast 1, then the first row of power 0, then no
  // point. Rows of contrast 1 with 0.6 and 0.7 give 0.7, whereas rows of power 0 with 0.9 and 0.4
  // give 0.9. An older file never gets as far as the power rows.
  const struct {
    const char* caso;
    FilasPrueba filas;
    bool actual;
    std::optional<double> avOD;
  } casos[] = {
      {"contraste 1 gana", {{{0.5, {0.3, 0, 0}}, {1, {0.8, 0.7, 0.9}}}, {{0, {0.1, 0, 0}}}}, true, 0.8},
      {"el último de contraste 1", {{{1, {0.6, 0, 0}}, {1, {0.7, 0, 0}}}, {}}, true, 0.7},
      {"potencia 0, la primera", {{{0.5, {0.3, 0, 0}}}, {{-0.5, {0.2, 0, 0}}, {0, {0.9, 0, 0}}, {0, {0.4, 0, 0}}, {0.5, {0.1, 0, 0}}}}, true, 0.9},
      {"ninguna", {{{0.5, {0.3, 0, 0}}}, {{0.5, {0.2, 0, 0}}}}, true, std::nullopt},
      {"antiguo: sin potencia", {{{0.5, {0.3, 0, 0}}}, {{0, {0.9, 0, 0}}}}, false, std::nullopt},
  };
  for (const auto& c : casos) {
    const auto p = PuntoDe(Lectura(c.filas, c.actual), "7(2026-03-01)09h05mA");
    // Once both agree on having a value, the test of p below also covers the dereference of
    // c.avOD.
    ASSERT_EQ(p.has_value(), c.avOD.has_value()) << c.caso;
    if (p) {
      EXPECT_DOUBLE_EQ(p->valores[0], *c.avOD) << c.caso;
      // The label is cut out of the file name: the patient in front and the letter after the
      // minutes are dropped, and a blank leads.
      EXPECT_EQ(p->etiqueta, " 2026-03-01 - 09h05m");
    }
  }
}

class CarpetaAV : public ::testing::Test {
 protected:
  QString Ruta(const QString& nombre) const { return m_dir.path() + "/" + nombre; }
  void Graba(const QString& nombre, const TablaMedidas& t, const QString& cabecera = {}) {
    FicheroAV f = ComponeFicheroAV("7", nombre, {"T", "Contraste"}, ComponeComunAV(14.33, 30, 300, 40, false, kPunto), t, 2, kPunto);
    // Replaces the header after composing, to get a file whose inner name differs from its name on
    // disk.
    if (!cabecera.isEmpty()) f.cabecera = cabecera;
    ASSERT_TRUE(GrabaResultadosAV(m_dir.path(), nombre, f));
  }
  QTemporaryDir m_dir;
};

TablaMedidas ConContraste1(double od) {
  TablaMedidas t;
  t.series[0].filas = {{1, {od, 0.5, 0.6}}};
  return t;
}

TEST_F(CarpetaAV, ProgresoDeLosMasNuevosDelMasViejoAlMasNuevo) {
  // The search list gives the newest first.
  const QStringList nombres = {"7(2026-03-04)10h00m", "7(2026-03-03)10h00m", "7(2026-03-02)10h00m", "7(2026-03-01)10h00m"};
  // Two files with a point enclose one that is valid but has no rows and one whose header promises
  // 9 missing lines. Both middle ones are left out of the sessions, but just the damaged one is
  // reported as unreadable.
  Graba(nombres[0], ConContraste1(0.9));
  Graba(nombres[1], TablaMedidas{});
  Escribe(Ruta(nombres[2]), "\"7\",\"v2.5\",9\r\n");
  Graba(nombres[3], ConContraste1(0.4));
  const Progreso p = LeeProgresoAV(m_dir.path(), nombres, FormatoAV(kPunto));
  ASSERT_EQ(p.sesiones.size(), 2u);
  EXPECT_FLOAT_EQ(p.sesiones[0].valores[0], 0.4f);
  EXPECT_EQ(p.sesiones[1].etiqueta, " 2026-03-04 - 10h00m");
  EXPECT_EQ(p.ilegibles, QStringList{nombres[2]});
  EXPECT_EQ(p.tipo, TipoSerie::Contraste);

  QStringList cuarenta;
  // Names run from month 40 down to 01, newest first, with i / 100 as the O.D. acuity. Months
  // above 12 do no harm, since the names are not checked against the calendar.
  for (int i = 0; i < 40; ++i) {
    const QString nombre = QStringLiteral("8(2026-%1-01)10h00m").arg(40 - i, 2, 10, QLatin1Char('0'));
    Graba(nombre, ConContraste1(i / 100.0));
    cuarenta << nombre;
  }
  const Progreso muchos = LeeProgresoAV(m_dir.path(), cuarenta, FormatoAV(kPunto));
  // The newest 31 are kept, i from 0 to 30, and then turned round: the front is i = 30 with 0.30
  // and the back is i = 0. An acuity of 0 still makes a point.
  ASSERT_EQ(muchos.sesiones.size(), 31u);
  EXPECT_FLOAT_EQ(muchos.sesiones.front().valores[0], 0.30f);
  EXPECT_DOUBLE_EQ(muchos.sesiones.back().valores[0], 0.0);
}

TEST_F(CarpetaAV, ReescrituraLlevaCadaFicheroAlDisenoActualSinPerderNada) {
  const QByteArray antiguo = Crlf(
      "\"9\",\"9(2001-01-01)09h00m\",3\n\"T\"\n\"Contraste\"\n\"r\"\n"
      "\"14,33\",\"30\",\"250\",\"40\",#TRUE#\n\"0,812\",\"0,63\",\"1,00\",\"1,00\"\n");
  const QByteArray danado = Crlf("\"7\",\"v2.5x\",2\n\"T\"\n");
  Escribe(Ruta("9(2001-01-01)09h00m"), antiguo);
  Escribe(Ruta("7(2026-01-01)09h00m"), danado);
  // Already in the current layout, but its header names another file; the rewrite has to put the
  // real file name there.
  Graba("7(2026-01-02)09h00m", ConContraste1(0.7), "v2.5otro nombre");

  const InformeFormato informe = PasaAFormatoActual(
      FormatoAV(), m_dir.path(),
      {"9(2001-01-01)09h00m", "7(2026-01-01)09h00m", "7(2026-01-02)09h00m", "../fuera", "no existe"},
      Reescritura::Todos);
  EXPECT_EQ(informe.reescritos, (QStringList{"9(2001-01-01)09h00m", "7(2026-01-02)09h00m"}));
  // A name that leads out of the folder and a file that does not exist are reported together with
  // the damaged one. `fallos` is a separate list and stays empty.
  EXPECT_EQ(informe.ilegibles, (QStringList{"7(2026-01-01)09h00m", "../fuera", "no existe"}));
  EXPECT_TRUE(informe.fallos.isEmpty());

  // The texts are carried over as they stand: "0,812" keeps its comma and its third decimal. What
  // is added is the header prefix, the count 1 before the row and the 0 of the empty power series.
  EXPECT_EQ(LeeBytes(Ruta("9(2001-01-01)09h00m")),
            Crlf("\"9\",\"v2.59(2001-01-01)09h00m\",3\n\"T\"\n\"Contraste\"\n\"r\"\n"
                 "\"14,33\",\"30\",\"250\",\"40\",#TRUE#\n1\n\"0,812\",\"0,63\",\"1,00\",\"1,00\"\n0\n"));
  // An unreadable file is left exactly as it was.
  EXPECT_EQ(LeeBytes(Ruta("7(2026-01-01)09h00m")), danado);
  EXPECT_TRUE(LeeBytes(Ruta("7(2026-01-02)09h00m")).startsWith("\"7\",\"v2.57(2026-01-02)09h00m\",2\r\n"));
  // A second pass changes nothing.
  const QByteArray primera = LeeBytes(Ruta("9(2001-01-01)09h00m"));
  PasaAFormatoActual(FormatoAV(), m_dir.path(), {"9(2001-01-01)09h00m"}, Reescritura::Todos);
  EXPECT_EQ(LeeBytes(Ruta("9(2001-01-01)09h00m")), primera);
}

TEST(ResumenSesion, ResumenDelAutoTestByteAByte) {
  const ResumenSesion cabecera{"7", "2026-12-21", "B2", "A", {}};
  const std::array<QString, 3> ojos = {"O.D.", "O.I.", "A.O."};
  // Acuities go in as O.D., O.I., A.O., but A.O. is written first. Numbers below 1 lose their
  // leading zero, so 0.8 becomes .8.
  const auto r = ResumenAutoTest(cabecera, {0.8, 0.63, 1}, ojos, 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(BytesResumen(*r), Crlf("\"7\",\"2026-12-21\",\"B2\",\"A\"\n3\n\"A.V.(A.O.)\",1\n"
                                   "\"A.V.(O.D.)\",.8\n\"A.V.(O.I.)\",.63\n"));
  EXPECT_EQ(LeeResumen(BytesResumen(*r)), r);
  // The last argument chooses the wording of the label. A.O. is 0 here and still has its line, as
  // O.D. is found at index 1.
  EXPECT_EQ(ResumenAutoTest(cabecera, {0.8, 0, 0}, ojos, 1)->lineas[1].etiqueta, "V.A.(O.D.)");
  // With no acuity at all there is nothing to summarise, and no summary is made.
  EXPECT_FALSE(ResumenAutoTest(cabecera, {0, 0, 0}, ojos, 0));
  EXPECT_EQ(NombreResumen(*r, QTime(9, 5), kEtiquetaResumenAV), "7(2026-12-21)09h05mAViB2");
  // The count says 3 but one line follows, so the text is refused whole.
  EXPECT_FALSE(LeeResumen(Crlf("\"7\",\"2026-12-21\",\"B2\",\"A\"\n3\n\"A.V.(A.O.)\",1\n")));
}

TEST(ResumenSesion, GrabaCreaLaCarpetaYRechazaNombresInseguros) {
  QTemporaryDir raiz;
  ResumenSesion r{"7", "2026-12-21", "B2", "", {{"x", 0.5}}};
  QString ruta;
  ASSERT_TRUE(GrabaResumen(raiz.path(), r, QTime(10, 30), "AVi", &ruta));
  EXPECT_EQ(ruta, raiz.path() + "/Standard/7(2026-12-21)10h30mAViB2");
  EXPECT_EQ(LeeResumen(LeeBytes(ruta)), r);
  // The first pair is spelled out because it alone fixes the element type for the braced ones
  // after it. A path separator in the id or in the code and an empty id are each refused.
  for (const auto& [id, codigo] : {std::pair{"../7", "B2"}, {"7", "B/2"}, {"", "B2"}}) {
    r.id = id;
    r.codigo = codigo;
    EXPECT_FALSE(GrabaResumen(raiz.path(), r, QTime(10, 30), "AVi")) << id << codigo;
  }
  // The one file is that of the valid call above; the refused calls left none in this folder.
  EXPECT_EQ(QDir(raiz.path() + "/Standard").entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace zev::av
