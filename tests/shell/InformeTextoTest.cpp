// The text report's print: each line on its row of the page's grid, and
// the lines beyond the page on further pages.

#include "InformeTexto.h"
#include "PdfPrueba.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(InformeTexto, LasLineasSiguenEnOtraPagina) {
  QTemporaryDir dir;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(dir.filePath(QStringLiteral("informe.pdf")));
  QStringList lineas{QStringLiteral("Titulo"), QStringLiteral("ID"), QStringLiteral("Cabecera")};
  // 55 rows a page (5 to 59): 60 lines take two pages.
  for (int k = 3; k < 60; ++k) lineas << QStringLiteral("fila %1").arg(k, 2, 10, QLatin1Char('0'));
  ASSERT_TRUE(ImprimeInformeTexto(lineas, {}, QStringLiteral("prueba"), &pdf));
  const QStringList paginas = prueba::TextoPdf(pdf.outputFileName()).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(paginas.size(), 2);
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("fila 54")));
  EXPECT_FALSE(paginas[0].contains(QStringLiteral("fila 55")));
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("fila 55")));
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("fila 59")));
}

}  // namespace
}  // namespace zev
