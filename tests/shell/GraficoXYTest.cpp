// The XY chart: its scale rules, a chart laid out as a forced-vergence
// curve (axes through the origin, marks, a straight series) painted where
// its axes put the values, the smoothing, and the print of a chart screen.

#include "GraficoXY.h"
#include "ImprimeGrafico.h"

#include "Impresion.h"
#include "PdfPrueba.h"

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace zev {
namespace {

TEST(GraficoXY, EjesYReglasDeEscala) {
  const EjeXY x = EjeEntre(-22, 22, 0, 8800);
  EXPECT_DOUBLE_EQ(x.Tw(-22), 0);
  EXPECT_DOUBLE_EQ(x.Tw(0), 4400);
  EXPECT_DOUBLE_EQ(x.Tw(22), 8800);
  const EjeXY y = EjeEntre(1.2, -1.2, 0, 6000);  // values run up
  EXPECT_DOUBLE_EQ(y.Tw(1.2), 0);
  EXPECT_NEAR(y.Tw(-0.6), 4500, 1e-9);
  EXPECT_DOUBLE_EQ(EjeEntre(3, 3, 100, 900).Tw(50), 100);

  const double potencias[] = {-6, 2.5, 1e9, std::nan("")};
  const RangoXY r = RangoEnsanchado({-4, 1}, potencias, 100);
  EXPECT_EQ(r.menor, -6);
  EXPECT_EQ(r.mayor, 2.5);
  const RangoXY estrecho = RangoEnsanchado({-4, 1}, std::span<const double>(potencias, 0), 100);
  EXPECT_EQ(estrecho.menor, -4);
  EXPECT_EQ(estrecho.mayor, 1);

  const EscalonXY dioptrias[] = {{0.6, 1}, {1, 1.2}};
  const EscalonXY minutos[] = {{20, 30}, {30, 35}};
  const struct {
    std::vector<double> valores;
    const EscalonXY* escalones;
    double base;
    double mitad;
  } casos[] = {
      {{0.5, -0.7}, dioptrias, 0.6, 1},   {{0.4, -0.6}, dioptrias, 0.6, 0.6}, {{1.1}, dioptrias, 0.6, 1.2},
      {{-1.1, 0.2}, dioptrias, 0.6, 1.2}, {{}, dioptrias, 0.6, 0.6},         {{25}, minutos, 20, 30},
      {{-31}, minutos, 20, 35},
  };
  for (const auto& c : casos)
    EXPECT_EQ(MitadPorEscalones(c.base, std::span<const EscalonXY>(c.escalones, 2), c.valores), c.mitad)
        << c.valores.size();

  EXPECT_EQ(MarcasPorPasos(-4, 0.5, 4), (std::vector<double>{-4, -3.5, -3, -2.5, -2}));
  // Past the steps allowed only every second mark stands.
  EXPECT_EQ(MarcasPorPasos(-6, 0.5, 14, 12).size(), 8u);
  EXPECT_EQ(MarcasPorPasos(-6, 0.5, 14, 12).back(), 1);
  EXPECT_EQ(MarcasPorPasos(0, 0.3, 3), (std::vector<double>{0, 0.3, 0.6, 0.3 * 3}));
}

TEST(GraficoXY, BezierPasaPorLosPuntosYDibujaCadaTramo) {
  EXPECT_TRUE(Bezier({}).empty());
  // A single value is its point; a repeated one stays on it.
  EXPECT_EQ(Bezier({{5, 5}}), std::vector<QPointF>{QPointF(5, 5)});
  for (const QPointF& q : Bezier({{5, 5}, {5, 5}})) EXPECT_EQ(q, QPointF(5, 5));
  const std::vector<QPointF> dos = Bezier({{0, 0}, {1000, 500}});
  ASSERT_EQ(dos.size(), 101u);
  EXPECT_EQ(dos.front(), QPointF(0, 0));
  EXPECT_NEAR(dos.back().x(), 1000, 1e-9);
  EXPECT_NEAR(dos.back().y(), 500, 1e-9);
  const std::vector<QPointF> puntos = {{0, 0}, {1000, 300}, {2000, 1000}, {3000, 800}};
  const std::vector<QPointF> curva = Bezier(puntos);
  ASSERT_EQ(curva.size(), 301u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(curva[100 * i].x(), puntos[i].x(), 1e-9) << i;
    EXPECT_NEAR(curva[100 * i].y(), puntos[i].y(), 1e-9) << i;
  }
  // Neither end swings outside the points' span.
  for (const QPointF& q : curva) {
    EXPECT_GE(q.x(), -1e-9);
    EXPECT_LE(q.x(), 3000 + 1e-9);
  }
  // Smooth at an inner point: the directions in and out nearly agree.
  const QPointF entra = curva[100] - curva[99];
  const QPointF sale = curva[101] - curva[100];
  EXPECT_NEAR(std::atan2(entra.y(), entra.x()), std::atan2(sale.y(), sale.x()), 0.05);
}

const QColor kAzul(0, 0, 255);

// Disparity against forced prism: prisms -20..20 with a margin of 2 on
// either side, the disparity -T..T by the largest value with a margin of
// two tenths of T, both axes through the origin with their marks, and the
// points joined in blue.
GraficoXY Vergencia(const MedidaTexto& medida, QSize caja, const std::vector<QPointF>& puntos) {
  std::vector<double> disparidades;
  for (const QPointF& p : puntos) disparidades.push_back(p.y());
  const EscalonXY escalones[] = {{0.6, 1}, {1, 1.2}};
  const double t = MitadPorEscalones(0.6, escalones, disparidades);
  const double dy = 2 * t / 20, tx = 0.8, ty = 2 * t / 50;
  const double paso = std::max(0.1, std::round(t / 3 * 10) / 10);
  GraficoXY g;
  g.cajaTw = caja;
  g.x = EjeEntre(-22, 22, 0, caja.width());
  g.y = EjeEntre(t + 2 * dy, -t - 2 * dy, 0, caja.height());
  g.elementos.push_back(LineaXY{g.Tw({0, -t}), g.Tw({0, t}), Qt::black, 15});
  MarcasXY disparidad;
  disparidad.eje = MarcasXY::Eje::Y;
  for (double v : MarcasPorPasos(0, paso, static_cast<int>(t / paso + 1e-9))) {
    disparidad.marcas.push_back({v, QString::number(v)});
    if (v > 0) disparidad.marcas.push_back({-v, QString::number(v)});
  }
  disparidad.lineaDesdeTw = g.x.Tw(-tx);
  disparidad.lineaHastaTw = g.x.Tw(tx);
  disparidad.rotuloEnTw = g.x.Tw(tx);
  disparidad.rotuloDesplazaTw = ty * g.y.twipsPorUnidad;
  disparidad.ancla = AnclaTexto::Izquierda;
  g.elementos.push_back(disparidad);
  g.elementos.push_back(LineaXY{g.Tw({-20, 0}), g.Tw({20, 0}), Qt::black, 15});
  MarcasXY prisma;
  for (double v : {-20.0, -10.0, 10.0, 20.0}) prisma.marcas.push_back({v, QString::number(std::abs(v))});
  prisma.lineaDesdeTw = g.y.Tw(-ty);
  prisma.lineaHastaTw = g.y.Tw(ty);
  prisma.rotuloEnTw = g.y.Tw(-2 * ty);
  g.elementos.push_back(prisma);
  const QString titulo = QStringLiteral("Disparidad (D prism)");
  const double ancho = medida.AnchoTw(titulo, LetraXY{QStringLiteral("Arial"), 14, true});
  g.elementos.push_back(
      TextoXY{titulo, QPointF(0, caja.height() / 2.0 + ancho / 2), {QStringLiteral("Arial"), 14, true}, Qt::black,
              AnclaTexto::Izquierda, 90});
  g.elementos.push_back(SerieXY{puntos, kAzul, 45, SerieXY::Trazo::Recto});
  return g;
}

TEST(GraficoXY, LaSeriePintaDondeDicenLosEjes) {
  const QSize caja(9000, 9000);
  const std::vector<QPointF> puntos = {{-4, 0.4}, {0, 0.1}, {4, -0.4}};
  QImage img = ImagenParaGrafico(caja, 15);
  ASSERT_EQ(img.size(), QSize(600, 600));
  const GraficoXY g = Vergencia(MedidaTexto(&img, 1.0 / 15), caja, puntos);
  {
    QPainter p(&img);
    DibujaGraficoXY(p, 1.0 / 15, g);
  }
  // The disparity axis runs -0.6..0.6 in the 9000 twips, with two tenths
  // of 0.6 more at the top and at the bottom.
  EXPECT_NEAR(g.y.Tw(0.72), 0, 1e-9);
  EXPECT_NEAR(g.y.Tw(0), 4500, 1e-9);
  const auto pixel = [&](QPointF valor) {
    const QPointF tw = g.Tw(valor);
    return QColor(img.pixel(static_cast<int>(tw.x() / 15), static_cast<int>(tw.y() / 15)));
  };
  // A one-pixel line: black at the value or a pixel beside it.
  const auto linea = [&](QPointF valor) {
    const QPointF tw = g.Tw(valor);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (img.pixel(static_cast<int>(tw.x() / 15) + dx, static_cast<int>(tw.y() / 15) + dy) == qRgb(0, 0, 0))
          return true;
    return false;
  };
  for (const QPointF& p : puntos) EXPECT_EQ(pixel(p), kAzul) << p.x();
  EXPECT_EQ(pixel((puntos[0] + puntos[1]) / 2), kAzul);
  EXPECT_EQ(pixel((puntos[1] + puntos[2]) / 2), kAzul);
  EXPECT_TRUE(linea({0, 0.5}));     // the disparity axis
  EXPECT_TRUE(linea({-15, 0}));     // the prism axis
  EXPECT_TRUE(linea({10, 0.01}));   // a prism mark across it
  EXPECT_FALSE(linea({15, 0.01}));
  EXPECT_TRUE(linea({0.5, 0.4}));   // a disparity mark
  EXPECT_FALSE(linea({0.5, 0.3}));
  EXPECT_EQ(pixel({-10, 0.4}), QColor(Qt::white));
}

// A series of one value is a dot four line widths across, where a line of
// one point would be a speck no one sees.
TEST(GraficoXY, UnaSerieDeUnSoloValorEsUnPuntoVisible) {
  const QSize caja(9000, 9000);
  QImage img = ImagenParaGrafico(caja, 15);
  const GraficoXY g = Vergencia(MedidaTexto(&img, 1.0 / 15), caja, {{5, 0.3}});
  {
    QPainter p(&img);
    DibujaGraficoXY(p, 1.0 / 15, g);
  }
  const QPointF centro = g.Tw({5, 0.3}) / 15;
  int ancho = 0;
  for (int x = 0; x < img.width(); ++x) ancho += QColor(img.pixel(x, static_cast<int>(centro.y()))) == kAzul ? 1 : 0;
  EXPECT_GE(ancho, 4 * 45 / 15 - 2);
  EXPECT_EQ(QColor(img.pixel(static_cast<int>(centro.x()), static_cast<int>(centro.y()))), kAzul);
}

TEST(GraficoXY, TextosYMarcasEnUnaPagina) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("grafico.pdf");
  {
    QPdfWriter escritor(pdf);
    escritor.setResolution(1200);
    QPainter pintor(&escritor);
    DibujaGraficoXY(pintor, 1200.0 / 1440,
                    Vergencia(MedidaTexto(&escritor, 1200.0 / 1440), QSize(9000, 9000), {{-4, 0.5}, {4, -0.7}}));
  }
  const QString texto = prueba::TextoPdf(pdf, false);
  // T is 1 for -0.7: marks every 0.3 up to 0.9 either way.
  for (const char* t : {"0.3", "0.6", "0.9", "10", "20", "Disparidad (D prism)"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
  EXPECT_FALSE(texto.contains("1.2"));
}

// The screen as it shows, on a landscape page, without its print button,
// which shows again after; a control that was hidden stays hidden.
TEST(GraficoXY, ImprimeLaPantallaSinSusBotones) {
  QWidget ventana;
  ventana.resize(640, 360);
  ventana.setStyleSheet(QStringLiteral("background: white"));
  auto* caja = new QLabel(&ventana);
  caja->setGeometry(40, 40, 400, 280);
  caja->setStyleSheet(QStringLiteral("background: rgb(255, 0, 0)"));
  auto* imprime = new QPushButton(QStringLiteral("Imprime"), &ventana);
  imprime->setGeometry(460, 40, 160, 160);
  imprime->setStyleSheet(QStringLiteral("background: rgb(0, 255, 0)"));
  auto* cierra = new QPushButton(QStringLiteral("Cierra"), &ventana);
  ventana.show();
  cierra->hide();

  prueba::ImpresoraPdf pdf(QStringLiteral("pantalla.pdf"));
  const Resultado r = ImprimeGrafico(&ventana, {imprime, cierra}, QStringLiteral("chart"));
  pdf.Retira();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  EXPECT_TRUE(imprime->isVisible());
  EXPECT_FALSE(cierra->isVisible());

  const QString info = pdf.Info();
  const QRegularExpressionMatch tam = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
  ASSERT_TRUE(tam.hasMatch()) << info.toStdString();
  EXPECT_GT(tam.captured(1).toDouble(), tam.captured(2).toDouble());
  const QImage pagina = pdf.Pagina(30);
  ASSERT_FALSE(pagina.isNull());
  int rojos = 0, verdes = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) {
      const QColor c(pagina.pixel(x, y));
      rojos += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      verdes += c.green() > 200 && c.red() < 60 && c.blue() < 60;
    }
  EXPECT_GT(rojos, 100);
  EXPECT_EQ(verdes, 0);
}

}  // namespace
}  // namespace zev
