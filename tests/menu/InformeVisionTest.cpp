// The report board's text: the block of each results file, the pages that
// never cut a block, the bold and indent of the lines, and the printed page.

#include "InformeVision.h"

#include "Impresion.h"
#include "PdfPrueba.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Checks report text from the results file to the printed page. Small files written to a temporary
// folder go through AnadeBloque, and the lines it appends are compared whole. Synthetic reports
// from Bloques are then split by PaginaInforme and read back with LineasDePagina, which gives the
// page limits, indent and bold. The last test prints one such page to a PDF and searches its
// extracted text.
const NombresMemoria kNombres = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};

struct CasoBloque {
  const char* nombre;
  const char* contenido;  // the file, "" for no file at all
  int programa;
  ModoInforme modo;
  std::vector<QString> lineas;
};

class Bloque : public ::testing::TestWithParam<CasoBloque> {};

TEST_P(Bloque, CabezaDelFichero) {
  const CasoBloque c = GetParam();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("P1(2024-05-03)10h00m"));
  // Empty contents leave the file uncreated, and then not even the block's opening empty line may
  // be added.
  if (*c.contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes reach the disk when f is destroyed at the end of this scope, before AnadeBloque
    // reads the path.
    f.write(c.contenido);
  }
  QStringList lineas;
  AnadeBloque(lineas, {ruta, QStringLiteral("2024-05-03 - "), c.programa}, QStringLiteral("Titulo"),
              QStringLiteral("Carpeta"), kNombres, c.modo);
  EXPECT_EQ(lineas, QStringList(c.lineas.begin(), c.lineas.end())) << c.nombre;
}

constexpr auto P = ModoInforme::Prueba;
constexpr auto S = ModoInforme::Sesion;
constexpr const char* kMemoria = "\"P1\",\"f\",1\r\n\"Memoria\"\r\n1,2,3,4,5,6\r\n1,2,3,4,5\r\n\"5\",\"%1\",\"0\",\"0\",\"0\"\r\n";

std::string Memoria(const char* codigo) { return QString::fromLatin1(kMemoria).arg(codigo).toStdString(); }
// The cases keep only the c_str() pointers, so these strings must stay at namespace scope,
// unmodified and defined before the instantiation.
const std::string kMemoria31 = Memoria("31");
const std::string kMemoria91 = Memoria("91");

// A count of -3 reads three lines like 3. An empty first line falls back to the title and keeps
// the date, while a zero or non-numeric count leaves the folder name alone, undated. Code 31 gives
// N3, so its first digit picks the name; for 91 the 9 becomes 7 in one mode and adds no name in
// the other.
INSTANTIATE_TEST_SUITE_P(
    Menu, Bloque,
    ::testing::Values(
        CasoBloque{"summary lines", "\"P1\",\"f\",3\r\n\"Agudeza\"\r\n\"\"\r\n\"OD 1.0\"\r\n", 0, P,
                   {"", "2024-05-03 - Agudeza", "OD 1.0"}},
        CasoBloque{"a negative count", "\"P1\",\"f\",-3\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n", 0, P,
                   {"", "2024-05-03 - A", "B", "C"}},
        CasoBloque{"an empty first line", "\"P1\",\"f\",2\r\n\"\"\r\n\"B\"\r\n", 0, P, {"", "2024-05-03 - Titulo", "B"}},
        CasoBloque{"no count", "\"P1\",\"f\",\"x\"\r\n\"A\"\r\n", 0, P, {"", "Carpeta"}},
        CasoBloque{"count 0", "\"P1\",\"f\",0\r\n", 0, P, {"", "Carpeta"}},
        CasoBloque{"a line like a page marker", "\"P1\",\"f\",2\r\n\"A\"\r\n\"P1\"\r\n", 0, P,
                   {"", "2024-05-03 - A", "P1"}},
        CasoBloque{"shorter than its count", "\"P1\",\"f\",5\r\n\"A\"\r\n\"B\"\r\n", 0, P, {"", "2024-05-03 - A", "B"}},
        CasoBloque{"no file", "", 0, P, {}},
        CasoBloque{"memory: the content code names it", kMemoria31.c_str(), 10, P, {"", "2024-05-03 - Memoria. N3"}},
        CasoBloque{"memory by test: above 7 is 7", kMemoria91.c_str(), 10, P, {"", "2024-05-03 - Memoria. N7"}},
        CasoBloque{"memory by date: above 7 names nothing", kMemoria91.c_str(), 10, S, {"", "2024-05-03 - Memoria"}}));

// n blocks of k lines each (the opening empty line included).
Informe Bloques(int n, int k) {
  Informe informe;
  for (int b = 0; b < n; ++b) {
    informe.lineas << QString();
    for (int i = 1; i < k; ++i) informe.lineas << QStringLiteral("b%1 l%2").arg(b).arg(i);
  }
  // Pages are worked out from the complete list, so this comes after the last line is added.
  PaginaInforme(informe);
  return informe;
}

struct CasoPaginas {
  int bloques;
  int lineas;
  int paginas;
};

class Paginas : public ::testing::TestWithParam<CasoPaginas> {};

TEST_P(Paginas, NuncaCortanUnBloque) {
  const CasoPaginas c = GetParam();
  const Informe informe = Bloques(c.bloques, c.lineas);
  EXPECT_EQ(informe.Paginas(), c.paginas);
  QStringList vistas;
  for (int a = 1; a <= informe.Paginas(); ++a) {
    const auto lineas = LineasDePagina(informe, a);
    EXPECT_LE(static_cast<int>(lineas.size()), kLineasPagina);
    // Stops the test here, since lineas[0] is read below.
    ASSERT_FALSE(lineas.empty());
    // Every page after the first starts with a block's first line.
    if (a > 1) {
      EXPECT_TRUE(lineas[0].texto.trimmed().endsWith(QStringLiteral(" l1"))) << a;
    }
    for (const LineaInforme& l : lineas)
      if (!l.texto.trimmed().isEmpty()) vistas << l.texto.trimmed();
  }
  // Each block has one empty line, which vistas skips, so 40 blocks of 3 must yield 80 texts: a
  // lost or repeated line changes the total.
  EXPECT_EQ(vistas.size(), c.bloques * (c.lineas - 1));
  EXPECT_TRUE(LineasDePagina(informe, informe.Paginas() + 1).empty());
}

// The empty line between blocks counts with the block before it. With 40 blocks of 3, page 1 holds
// 1 + 19 * 3 = 58 lines, as another block would make 61; page 2 takes 20 blocks, and the last one
// needs a third page. Exactly 20 blocks fit in 60 because no empty line follows the last.
INSTANTIATE_TEST_SUITE_P(Menu, Paginas,
                         ::testing::Values(CasoPaginas{20, 3, 1}, CasoPaginas{21, 3, 2}, CasoPaginas{40, 3, 3},
                                           CasoPaginas{7, 9, 2}, CasoPaginas{1, 1, 1}));

TEST(Paginas, UnBloqueMasLargoQueUnaPaginaSeCorta) {
  const Informe informe = Bloques(1, 130);
  EXPECT_EQ(informe.Paginas(), 3);
  EXPECT_EQ(LineasDePagina(informe, 1).size(), 60u);
  EXPECT_EQ(LineasDePagina(informe, 3).back().texto.trimmed(), QStringLiteral("b0 l129"));
}

TEST(LineasDePagina, PrimeraDeBloqueEnNegritaConDosBlancos) {
  const Informe informe = Bloques(2, 3);
  const auto l = LineasDePagina(informe, 1);
  ASSERT_EQ(l.size(), 6u);
  // The empty line before b1 is indented and plain like the rest of b0; only the report's very
  // first empty line is bold.
  const std::vector<std::pair<const char*, bool>> esperado = {{"  ", true},          {"  b0 l1", true},
                                                              {"    b0 l2", false},  {"    ", false},
                                                              {"  b1 l1", true},     {"    b1 l2", false}};
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].texto, QString::fromLatin1(esperado[i].first)) << i;
    EXPECT_EQ(l[i].negrita, esperado[i].second) << i;
  }
  EXPECT_EQ(RotuloPagina(2, 3), QStringLiteral("2/3"));
}

TEST(ImprimeInforme, UnaPaginaConCabeceraYLineas) {
  QTemporaryDir dir;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(dir.filePath(QStringLiteral("informe.pdf")));
  const Informe informe = Bloques(30, 3);
  QImage escudo(40, 20, QImage::Format_RGB32);
  // A QImage built from a size has uninitialised pixels, so it is filled before use.
  escudo.fill(Qt::blue);
  Impresion impresion(&pdf);
  const Resultado r = ImprimeInforme(impresion, {escudo, QStringLiteral("Clinica Sol"), QStringLiteral("P1"),
                                                 QStringLiteral("2024-05-03"), RotuloPagina(2, 2)},
                                     LineasDePagina(informe, 2));
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QString texto = prueba::TextoPdf(dir.filePath(QStringLiteral("informe.pdf")));
  EXPECT_EQ(texto.count(u'\f'), 1) << texto.toStdString();
  for (const char* parte : {"Clinica Sol", "ID: P1", "ZEVVision", "2024-05-03", "2/2", "b29 l2"})
    EXPECT_TRUE(texto.contains(QLatin1String(parte))) << parte << "\n" << texto.toStdString();
  // Block 0 is on page 1 and block 29 on page 2, so its absence shows that only the lines handed
  // over were printed.
  EXPECT_FALSE(texto.contains(QStringLiteral("b0 l1")));
}

}  // namespace
}  // namespace zev
