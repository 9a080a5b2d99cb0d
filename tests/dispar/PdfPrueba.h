#pragma once

// A print sent to a PDF file in place of the printer, and its one page
// read back as a picture: the print tests look at what the page shows.

#include "Impresion.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace zev::prueba {

struct PaginaPdf {
  int paginas = 0;
  QImage imagen;
  // Pixels near pure blue, and pixels that are not white.
  int Azules() const {
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) {
        const QRgb c = imagen.pixel(x, y);
        n += qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
      }
    return n;
  }
};

inline QString SalidaDe(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs `imprime` with a PDF printer installed and returns its page at
// 80 dots per inch.
inline PaginaPdf ImprimeEnPdf(const std::function<void()>& imprime) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(pdf);
  Impresion::InstalaImpresora(&impresora);
  imprime();
  Impresion::InstalaImpresora(nullptr);
  PaginaPdf p;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(SalidaDe(QStringLiteral("pdfinfo"), {pdf}));
  if (m.hasMatch()) p.paginas = m.captured(1).toInt();
  SalidaDe(QStringLiteral("pdftoppm"), {"-r", "80", "-png", "-singlefile", pdf, dir.filePath(QStringLiteral("pagina"))});
  p.imagen = QImage(dir.filePath(QStringLiteral("pagina.png")));
  return p;
}

}  // namespace zev::prueba
