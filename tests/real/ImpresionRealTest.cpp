// The real printing layer against a CUPS daemon whose default queue writes
// PDF files: the pages that come out, the job's title, and a queue that
// refuses or holds the job reported as such.

#include "Impresion.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace zev::real {
namespace {

// Only the standard output comes back, so a program that cannot start shows as an empty text. The
// wait ends after 20 seconds.
QString Ejecuta(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page as a grey picture at 20 dots an inch.
QImage Pagina(const QString& pdf) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("pagina"));
  // With -singlefile the picture is named after the base with no page number, which the load below
  // relies on.
  Ejecuta(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
  // The picture is in memory before the temporary folder goes. If no file was made the result is a
  // null image, which the tests assert on.
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The share of dark dots in a part of the page.
double Tinta(const QImage& pagina, const QRect& zona) {
  // The zone must be non-empty and lie inside the page. QRect's bottom and right are its last row
  // and column, hence the inclusive loops.
  int oscuros = 0;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x) oscuros += qGray(pagina.pixel(x, y)) < 128;
  return static_cast<double>(oscuros) / (zona.width() * zona.height());
}

struct Trabajo {
  // Stays 0 when the server lists no job, as CUPS numbers them from 1.
  int id = 0;
  QString titulo;
};

// Takes the highest number as the newest job, among those of any queue, user and state. It must be
// called right after printing, before another job comes in. The title is copied before the list is
// freed.
Trabajo UltimoTrabajo() {
  cups_job_t* trabajos = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, nullptr, 0, CUPS_WHICHJOBS_ALL);
  Trabajo ultimo;
  for (int i = 0; i < n; ++i)
    if (trabajos[i].id > ultimo.id) ultimo = {trabajos[i].id, QString::fromUtf8(trabajos[i].title)};
  cupsFreeJobs(n, trabajos);
  return ultimo;
}

// SetUp finds the default queue and TearDown puts it back in order, so that a queue closed or
// filled by one test does not reach the next.
class ImpresionReal : public ::testing::Test {
 protected:
  // Runs before the first SetUp, so the server is already chosen when CUPS is asked for its
  // default queue.
  static void SetUpTestSuite() {
    if (qEnvironmentVariableIsSet("ZEV_CUPS_SERVER")) qputenv("CUPS_SERVER", qgetenv("ZEV_CUPS_SERVER"));
  }
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("ZEV_CUPS_SERVER") || !qEnvironmentVariableIsSet("ZEV_CUPS_PDF"))
      GTEST_SKIP() << "no print queue (ZEV_CUPS_SERVER, ZEV_CUPS_PDF)";
    m_cola = QString::fromUtf8(cupsGetDefault2(CUPS_HTTP_DEFAULT));
    ASSERT_FALSE(m_cola.isEmpty());
  }
  void TearDown() override {
    // gtest calls TearDown after a skip too; the name is then empty and there is no queue to
    // restore.
    if (m_cola.isEmpty()) return;
    Ejecuta(QStringLiteral("cupsaccept"), {m_cola});
    Ejecuta(QStringLiteral("cupsenable"), {m_cola});
    Ejecuta(QStringLiteral("cancel"), {QStringLiteral("-a"), m_cola});
  }

  // The PDF the queue wrote for the job once the job is done; empty when
  // none came out. Job numbers start again with a fresh daemon, so only a
  // file written since the test began counts.
  QString SalidaDe(int trabajo) {
    QElapsedTimer reloj;
    reloj.start();
    // Asks ten times a second, for up to 30 seconds, as the queue works on its own after the job
    // is sent.
    while (reloj.elapsed() < 30000) {
      if (Hecho(trabajo)) {
        QDir carpeta(qEnvironmentVariable("ZEV_CUPS_PDF"));
        // The newest file comes first. The underscore keeps numbers apart: job 7 does not match a
        // name ending in job_17.pdf.
        for (const QFileInfo& f : carpeta.entryInfoList({QStringLiteral("*job_%1.pdf").arg(trabajo)}, QDir::Files, QDir::Time))
          if (f.lastModified() >= m_inicio) return f.filePath();
        // The job is over and left no new file, so waiting longer would bring nothing.
        return {};
      }
      QThread::msleep(100);
    }
    return {};
  }

  // CUPS also lists cancelled and aborted jobs as completed, so true means that the job has ended,
  // not that it printed.
  static bool Hecho(int trabajo) {
    cups_job_t* trabajos = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    bool hecho = false;
    for (int i = 0; i < n; ++i) hecho = hecho || trabajos[i].id == trabajo;
    cupsFreeJobs(n, trabajos);
    return hecho;
  }

  // Set as the fixture is built, before anything is printed. The second taken off lets a file time
  // rounded down to the second still count.
  QDateTime m_inicio = QDateTime::currentDateTime().addSecs(-1);
  QString m_cola;
};

TEST_F(ImpresionReal, UnaListaSaleEnA4VerticalConSuTexto) {
  Impresion impresion(Orientacion::Vertical, QStringLiteral("patient list"));
  ASSERT_TRUE(impresion.Abierta());
  impresion.FijaFuente(QStringLiteral("Courier New"), 10, false);
  impresion.Imprime(QStringLiteral("        ID        Nombre       Tests"));
  impresion.Imprime(QStringLiteral("          A1        Ana          12"));
  const Resultado r = impresion.Termina();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const Trabajo t = UltimoTrabajo();
  EXPECT_EQ(t.titulo, QStringLiteral("test_real – patient list"));
  const QString pdf = SalidaDe(t.id);
  ASSERT_FALSE(pdf.isEmpty());
  const QString info = Ejecuta(QStringLiteral("pdfinfo"), {pdf});
  // The line break in the pattern keeps 1 from matching the start of 10 or 12.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
      << info.toStdString();
  // The two lines stand at the top of the page, nothing below.
  const QImage pagina = Pagina(pdf);
  ASSERT_FALSE(pagina.isNull());
  // At 20 dots an inch an A4 page is about 166 by 234, so its top tenth has some 3800 dots and two
  // dark ones are enough.
  EXPECT_GT(Tinta(pagina, QRect(0, 0, pagina.width(), pagina.height() / 10)), 0.0005);
  EXPECT_EQ(Tinta(pagina, QRect(0, pagina.height() / 10, pagina.width(), pagina.height() * 9 / 10)), 0);
}

TEST_F(ImpresionReal, UnaPantallaSaleApaisadaEnUnaPagina) {
  QImage pantalla(1020, 764, QImage::Format_RGB32);
  pantalla.fill(Qt::white);
  // The painter is a temporary that ends with this statement, so the picture is finished and free
  // before it is printed.
  QPainter(&pantalla).fillRect(0, 0, 510, 764, Qt::black);
  const Resultado r = ImprimeImagenPagina(pantalla, Orientacion::Apaisada, QStringLiteral("results A1"));
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const Trabajo t = UltimoTrabajo();
  EXPECT_EQ(t.titulo, QStringLiteral("test_real – results A1"));
  const QString pdf = SalidaDe(t.id);
  ASSERT_FALSE(pdf.isEmpty());
  const QString info = Ejecuta(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)"))))
      << info.toStdString();
  // Landscape on the A4 sheet, stretched over it: the picture's black left
  // half fills one whole half of the sheet's length.
  const QImage pagina = Pagina(pdf);
  ASSERT_FALSE(pagina.isNull());
  // The 8 dots left out on each side keep the sheet's edges and the border between the halves out
  // of the measure.
  const double arriba = Tinta(pagina, QRect(8, 8, pagina.width() - 16, pagina.height() / 2 - 16));
  const double abajo = Tinta(pagina, QRect(8, pagina.height() / 2 + 8, pagina.width() - 16, pagina.height() / 2 - 16));
  // The black half may come out at either end, depending on which way the page was turned, so the
  // darker and the lighter half are compared rather than top and bottom.
  EXPECT_GT(std::max(arriba, abajo), 0.95);
  EXPECT_LT(std::min(arriba, abajo), 0.05);
}

// Each row closes the queue in one way, prints, and expects a failure whose message holds the
// given word: a queue that rejects refuses the job, and a disabled one takes it but holds it.
TEST_F(ImpresionReal, UnaColaQueRechazaOQueRetieneNoDaPorImpreso) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"cupsreject", "cupsaccept", "rechazado"},
      {"cupsdisable", "cupsenable", "retenido"},
  };
  for (const auto& [cierra, abre, palabra] : casos) {
    SCOPED_TRACE(cierra);
    Ejecuta(QString::fromLatin1(cierra), {m_cola});
    Impresion impresion(Orientacion::Vertical, QStringLiteral("doctor list"));
    impresion.Imprime(QStringLiteral("Doctores"));
    const Resultado r = impresion.Termina();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensaje.contains(QString::fromLatin1(palabra))) << r.mensaje.toStdString();
    // The queue is opened again and emptied before the next row; otherwise a queue still rejecting
    // would hide the held case.
    Ejecuta(QString::fromLatin1(abre), {m_cola});
    Ejecuta(QStringLiteral("cancel"), {QStringLiteral("-a"), m_cola});
  }
}

}  // namespace
}  // namespace zev::real
