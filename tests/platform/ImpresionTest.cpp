// The printing layer on a PDF printer: lines in order, pages that fill and
// go on, the printed width in user units, a picture, and a failure when no
// printer can be opened.

#include "Impresion.h"
#include "PdfPrueba.h"

#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Each test prints to a PDF in its own temporary folder and reads the file back with outside tools
// such as pdfinfo and pdfimages, which must be installed. Call Termina before Texto or Paginas,
// since they read the finished file.
class ImpresionPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pdf.setOutputFormat(QPrinter::PdfFormat);
    m_pdf.setOutputFileName(Ruta());
  }
  QString Ruta() const { return m_dir.filePath(QStringLiteral("prueba.pdf")); }
  QString Texto() { return prueba::TextoPdf(Ruta()); }
  int Paginas() {
    const QString info = prueba::SalidaDe(QStringLiteral("pdfinfo"), {Ruta()});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Without a page count in the output the result is -1, which matches no expected number.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  // Declared before the printer, so the folder is removed only after the printer is destroyed.
  QTemporaryDir m_dir;
  QPrinter m_pdf{QPrinter::HighResolution};
};

TEST_F(ImpresionPdf, LineasEnOrden) {
  Impresion i(&m_pdf);
  ASSERT_TRUE(i.Abierta());
  i.FijaFuente(QStringLiteral("Courier New"), 10);
  for (const char* linea : {"", "        Lista de pacientes          2024-05-14", "", "          A1        Ana   3"})
    i.Imprime(QString::fromLatin1(linea));
  ASSERT_TRUE(i.Termina());
  const QString texto = Texto();
  // One or more spaces are accepted, as text taken from a PDF need not keep the exact run of
  // spaces.
  const qsizetype titulo = texto.indexOf(QRegularExpression(QStringLiteral("Lista de pacientes +2024-05-14")));
  const qsizetype linea = texto.indexOf(QRegularExpression(QStringLiteral("A1 +Ana +3")));
  ASSERT_GE(titulo, 0) << texto.toStdString();
  EXPECT_GT(linea, titulo);
  EXPECT_EQ(Paginas(), 1);
}

TEST_F(ImpresionPdf, LasLineasQueNoCabenPasanDePagina) {
  Impresion i(&m_pdf);
  i.FijaFuente(QStringLiteral("Courier New"), 12);
  // The page height in twips (1440 to the inch) over the line height, with the part line dropped:
  // 14400 / 272 would give 52. The font is set first because the line height depends on it.
  const int porPagina = static_cast<int>(1440 * m_pdf.pageLayout().paintRect(QPageLayout::Inch).height() / i.AltoTexto());
  for (int n = 0; n < porPagina + 5; ++n) i.Imprime(QStringLiteral("linea %1").arg(n));
  ASSERT_TRUE(i.Termina());
  // Five lines more than fit must open one further page, not two.
  EXPECT_EQ(Paginas(), 2);
  const QString texto = Texto();
  EXPECT_TRUE(texto.contains(QStringLiteral("linea %1").arg(porPagina + 4)));
  EXPECT_TRUE(texto.contains(u'\f'));
}

TEST_F(ImpresionPdf, AnchoEnUnidadesDeLaEscala) {
  Impresion i(&m_pdf);
  i.FijaFuente(QStringLiteral("Courier New"), 10);
  const double twips = i.AnchoTexto(QStringLiteral("abcd"));
  // Courier prints 0.6 em a character: 4 x 0.6 x 10 pt = 24 pt = 480 twips.
  EXPECT_NEAR(twips, 480, 5);
  // In a fixed-width font, twice the characters take twice the width.
  EXPECT_NEAR(i.AnchoTexto(QStringLiteral("abcdabcd")), 2 * twips, 1);
  i.FijaEscala(60, 80);
  const double anchoPagina = 1440 * m_pdf.pageLayout().paintRect(QPageLayout::Inch).width();
  // The page is now 60 units wide, so the 480 twips shrink in proportion: on a page 11520 twips
  // wide they would be 2.5 units.
  EXPECT_NEAR(i.AnchoTexto(QStringLiteral("abcd")), 480 * 60 / anchoPagina, 0.05);
  i.FijaFuente(QStringLiteral("Arial"), 20, true);
  // Needs a proportional font; in Courier both words would be equally wide.
  EXPECT_GT(i.AnchoTexto(QStringLiteral("WWWW")), i.AnchoTexto(QStringLiteral("iiii")));
  ASSERT_TRUE(i.Termina());
}

TEST_F(ImpresionPdf, ImagenEnSuSitio) {
  Impresion i(&m_pdf);
  i.FijaEscala(60, 80);
  QImage logo(64, 32, QImage::Format_RGB32);
  logo.fill(Qt::red);
  i.ImprimeImagen(logo, 2, 2, 10, 5);
  i.FijaPosicion(2, 10);
  i.Imprime(QStringLiteral("Informe"));
  ASSERT_TRUE(i.Termina());
  const QString imagenes = prueba::SalidaDe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Ruta()});
  EXPECT_EQ(imagenes.count(QStringLiteral("image")), 1) << imagenes.toStdString();
  EXPECT_TRUE(Texto().contains(QStringLiteral("Informe")));
}

TEST(Impresion, SinImpresoraFallaSinRomper) {
  Impresion i(nullptr);
  // With no printer the object can still be used: Imprime does no harm, and Termina reports the
  // failure.
  EXPECT_FALSE(i.Abierta());
  i.Imprime(QStringLiteral("nada"));
  EXPECT_FALSE(i.Termina());
}

}  // namespace
}  // namespace zev
