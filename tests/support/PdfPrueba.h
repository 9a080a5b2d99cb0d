#pragma once

// A print sent to a PDF file in place of the printer, and the file read
// back: its page count and size (pdfinfo), its text (pdftotext) and its
// pages as pictures (pdftoppm). The print tests check what the page shows.

#include "Impresion.h"

#include <QDir>
#include <QImage>
#include <QList>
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

// The text of every page of a PDF, pages parted by form feeds, laid out
// as printed (-layout) or in reading order.
inline QString TextoPdf(const QString& ruta, bool disposicion = true) {
  QStringList args;
  if (disposicion) args << QStringLiteral("-layout");
  args << ruta << QStringLiteral("-");
  return SalidaDe(QStringLiteral("pdftotext"), args);
}

// A PDF printer installed in place of the real one from construction until
// Retira() or destruction; the file stays readable while the object lives.
class ImpresoraPdf {
 public:
  explicit ImpresoraPdf(const QString& nombre = QStringLiteral("impreso.pdf"),
                        QPrinter::PrinterMode modo = QPrinter::HighResolution)
      : m_impresora(modo), m_ruta(m_dir.filePath(nombre)) {
    m_impresora.setOutputFormat(QPrinter::PdfFormat);
    m_impresora.setOutputFileName(m_ruta);
    Impresion::InstalaImpresora(&m_impresora);
  }
  ~ImpresoraPdf() { Retira(); }
  ImpresoraPdf(const ImpresoraPdf&) = delete;
  ImpresoraPdf& operator=(const ImpresoraPdf&) = delete;

  void Retira() {
    if (!m_instalada) return;
    Impresion::InstalaImpresora(nullptr);
    m_instalada = false;
  }
  QPrinter& impresora() { return m_impresora; }
  QString Ruta() const { return m_ruta; }
  QString Carpeta() const { return m_dir.path(); }

  // What pdfinfo says of the file, and the page count it gives (0 when none).
  QString Info() const { return SalidaDe(QStringLiteral("pdfinfo"), {m_ruta}); }
  int Paginas() const {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  }
  QString Texto(bool disposicion = true) const { return TextoPdf(m_ruta, disposicion); }
  // The first page at `ppp` dots per inch; a null picture when there is none.
  QImage Pagina(int ppp) const {
    const QString base = m_dir.filePath(QStringLiteral("pagina%1").arg(ppp));
    SalidaDe(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), m_ruta, base});
    return QImage(base + QStringLiteral(".png"));
  }
  // Every page at `ppp` dots per inch, in order.
  QList<QImage> Imagenes(int ppp) const {
    const QString carpeta = m_dir.filePath(QStringLiteral("paginas%1").arg(ppp));
    QDir().mkpath(carpeta);
    SalidaDe(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-png"), m_ruta, carpeta + QStringLiteral("/p")});
    QList<QImage> paginas;
    const QStringList nombres = QDir(carpeta).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    for (const QString& n : nombres) paginas.append(QImage(carpeta + u'/' + n));
    return paginas;
  }

 private:
  QTemporaryDir m_dir;
  QPrinter m_impresora;
  QString m_ruta;
  bool m_instalada = true;
};

// Runs `imprime` with a PDF printer installed and returns its page at
// 80 dots per inch.
inline PaginaPdf ImprimeEnPdf(const std::function<void()>& imprime) {
  ImpresoraPdf pdf(QStringLiteral("pagina.pdf"));
  imprime();
  pdf.Retira();
  PaginaPdf p;
  p.paginas = pdf.Paginas();
  p.imagen = pdf.Pagina(80);
  return p;
}

}  // namespace zev::prueba
