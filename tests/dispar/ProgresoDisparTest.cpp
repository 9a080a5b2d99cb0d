// The fixation disparity test's progress chart, opened from the toolbar
// over results files of the patient: its two series, the signed values in
// the list, the whole-number scale around 0 with its "0", the painted
// line, the list that keeps two sessions chosen, and the prints of the
// chart and of the whole screen.

#include "FormDispar.h"
#include "PdfPrueba.h"
#include "PruebaAnaglifo.h"

#include "GraficoProgreso.h"
#include "PanelMensaje.h"
#include "TextosEjercicio.h"

#include "EtiquetaClic.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zev {
namespace {

struct Sesion {
  const char* fecha;
  const char* mediaH;  // stored unsigned, the base code giving the sign
  int baseH;
  const char* mediaV;
  int baseV;
};

// A plain series file of P-7 with the given means and base codes.
void EscribeSesion(const QString& carpeta, const Sesion& s) {
  const QString nombre = QStringLiteral("P-7(%1)09h04m").arg(QLatin1String(s.fecha));
  const QByteArray bytes = "\"P-7\",\"/r/Dispar/" + nombre.toLatin1() +
                           "\",1\r\n\"Disparidad de Fijación\"\r\n"
                           "14.33,50,250,40,#FALSE#,1\r\n"
                           "\"250\",\"50\",\"5\",\"10\",\"2.5\",\"50\",\"40\",\"106\",100,70\r\n"
                           "\"20\",\"20\",\"20\",\"200\",\"0\",\"0\",\"0\",\"200\",\"0\"\r\n"
                           "0,0,1,2,0,1,14,28,160\r\n"
                           "0,0,10,10," +
                           QByteArray(s.mediaH) + ',' + s.mediaV + ',' + QByteArray::number(s.baseH) + ',' +
                           QByteArray::number(s.baseV) + "\r\n";
  QDir().mkpath(carpeta);
  QFile f(QDir(carpeta).filePath(nombre));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class ProgresoDispar : public prueba::PruebaAnaglifo<FormDispar> {
 protected:
  void Escribe(std::initializer_list<Sesion> sesiones) {
    for (const Sesion& s : sesiones) EscribeSesion(QDir(inst.Resultados()).filePath("Dispar"), s);
  }
  void AbreGrafico() {
    QWidget* boton = f().BotonBarra(Boton::Progreso);
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
  }
  PanelProgreso* g() { return f().FrmProgreso(); }
  void PulsaFila(int fila) {
    QListWidget* lista = g()->ListProg();
    const QRect r = lista->visualItemRect(lista->item(fila));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
  }
  std::vector<bool> Elegidas() {
    std::vector<bool> e;
    for (const SesionProgreso& s : g()->sesiones()) e.push_back(s.elegida);
    return e;
  }
  // Some pixel within a pixel of p is near the colour (the line is drawn
  // antialiased).
  static bool Pintado(const QImage& imagen, QPointF p, QColor color) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const QColor c = imagen.pixelColor(qRound(p.x()) + dx, qRound(p.y()) + dy);
        if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                std::abs(c.blue() - color.blue()) < 60)
          return true;
      }
    return false;
  }
};

TEST_F(ProgresoDispar, ElBotonAbreLaDisparidadConSignoDeCadaSesion) {
  // Base out (code 0) plus, base in (code 1) minus: 0.5, 1.2, -0.3
  // horizontal; a code of -1 multiplies as written.
  Escribe({{"2026-03-01", "0.5", 0, "0.25", 0},
           {"2026-03-02", "1.2", 0, "2.5", -1},
           {"2026-03-03", "0.3", 1, "0", 0}});
  Arranca();
  AbreGrafico();
  ASSERT_TRUE(g()->isVisible());
  const TextosEjercicio& t = f().textos();
  EXPECT_EQ(g()->ChkHorizontal()->text(), t.Idioma(277).trimmed());
  EXPECT_EQ(g()->ChkVertical()->text(), t.Idioma(278).trimmed());
  EXPECT_TRUE(g()->ChkHorizontal()->isChecked());
  EXPECT_FALSE(g()->ChkVertical()->isChecked());
  EXPECT_EQ(g()->LblFicheros(1)->text(), QStringLiteral("Disp H"));
  EXPECT_EQ(g()->LblFicheros(2)->text(), QStringLiteral("Disp V"));
  ASSERT_EQ(g()->ListProg()->count(), 3);
  std::vector<double> h;
  for (const SesionProgreso& s : g()->sesiones()) h.push_back(s.valores[0]);
  EXPECT_EQ(h, (std::vector<double>{0.5, 1.2, -0.3}));
  EXPECT_EQ(g()->ListProg()->item(0)->text(), QStringLiteral("\u2022  2026-03-01 - 09h04m    0.50    0.25"));
  EXPECT_EQ(g()->ListProg()->item(2)->text(), QStringLiteral("\u2022  2026-03-03 - 09h04m   -0.30    0.00"));
  // Top 2, bottom -1: the "0" two thirds of the way down.
  EXPECT_EQ(g()->tope(), 2);
  EXPECT_EQ(g()->fondo(), -1);
  EXPECT_EQ(g()->LabelV(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(g()->LabelV(0)->text(), QStringLiteral("-1"));
  QWidget* pizarra = g()->findChild<QWidget*>(QStringLiteral("Pizarra"));
  ASSERT_TRUE(pizarra);
  EXPECT_TRUE(g()->LabelCero()->isVisible());
  EXPECT_EQ(g()->LabelCero()->y() - g()->LabelV(1)->y(), pizarra->height() * 2 / 3);
  // The horizontal line through its three points, in its colour.
  const QImage imagen = pizarra->grab().toImage();
  const double w = pizarra->width() - 1;
  const double alto = pizarra->height() - 1;
  const QColor azul(0, 0, 192);
  EXPECT_TRUE(Pintado(imagen, {1, alto * (2 - 0.5) / 3}, azul));
  EXPECT_TRUE(Pintado(imagen, {w / 2, alto * (2 - 1.2) / 3}, azul));
  EXPECT_TRUE(Pintado(imagen, {w - 1, alto * (2 + 0.3) / 3}, azul));
  // The vertical option widens the scale to the vertical values.
  QTest::mouseClick(g()->ChkVertical(), Qt::LeftButton, {}, QPoint(6, g()->ChkVertical()->height() / 2));
  EXPECT_TRUE(g()->ChkVertical()->isChecked());
  EXPECT_FALSE(g()->ChkHorizontal()->isChecked());
  EXPECT_EQ(g()->tope(), 2);
  EXPECT_EQ(g()->fondo(), -3);
  // Its close puts the run back.
  QTest::mouseClick(g()->CmdClose(), Qt::LeftButton);
  EXPECT_FALSE(g()->isVisible());
}

// Clicks on the list leave at least two sessions chosen.
TEST_F(ProgresoDispar, LaListaDejaDosSesionesElegidas) {
  Escribe({{"2026-03-01", "1", 0, "0", 0},
           {"2026-03-02", "2", 0, "0", 0},
           {"2026-03-03", "3", 0, "0", 0},
           {"2026-03-04", "4", 0, "0", 0},
           {"2026-03-05", "5", 0, "0", 0}});
  Arranca();
  AbreGrafico();
  ASSERT_TRUE(g()->isVisible());
  ASSERT_EQ(g()->ListProg()->count(), 5);
  for (int fila : {0, 2, 4}) PulsaFila(fila);
  EXPECT_EQ(Elegidas(), (std::vector<bool>{false, true, false, true, false}));
  EXPECT_TRUE(g()->ListProg()->item(0)->text().startsWith(QStringLiteral("   2026-03-01")));
  EXPECT_EQ(g()->tope(), 4);
  PulsaFila(1);
  PulsaFila(3);
  EXPECT_EQ(Elegidas(), (std::vector<bool>{false, true, false, true, false}));
  PulsaFila(4);
  EXPECT_EQ(Elegidas(), (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(g()->tope(), 5);
}

// The chart on one landscape page with its blue line, its buttons back
// after; the message says the page went.
TEST_F(ProgresoDispar, ImprimeElGrafico) {
  Escribe({{"2026-03-01", "0.5", 0, "0", 0}, {"2026-03-02", "1.2", 0, "0", 0}, {"2026-03-03", "0.3", 1, "0", 0}});
  Arranca();
  AbreGrafico();
  ASSERT_TRUE(g()->isVisible());
  const prueba::PaginaPdf p = prueba::ImprimeEnPdf(
      [&] { QTest::mouseClick(g()->CmdPrintProg(), Qt::LeftButton, {}, g()->CmdPrintProg()->rect().center()); });
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(p.paginas, 1);
  ASSERT_FALSE(p.imagen.isNull());
  EXPECT_GT(p.imagen.width(), p.imagen.height());
  EXPECT_GT(p.Azules(), 10);
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().Mensaje(2));
  EXPECT_TRUE(g()->isVisible());
  EXPECT_TRUE(g()->CmdPrintProg()->isVisible());
  EXPECT_TRUE(g()->CmdClose()->isVisible());
}

// The print panel's button prints the screen as it shows, without the
// panel: the preview's red and green cross and arrow are on the page.
TEST_F(ProgresoDispar, ImprimeLaPantalla) {
  Arranca();
  QTest::mouseClick(f().BotonBarra(Boton::Imprime), Qt::LeftButton);
  ASSERT_TRUE(f().FrmImprime()->isVisible());
  const prueba::PaginaPdf p = prueba::ImprimeEnPdf([&] { f().CmdPrint_Click(); });
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'|').toStdString();
  EXPECT_FALSE(f().FrmImprime()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(1), f().Mensaje(2));
  EXPECT_EQ(p.paginas, 1);
  ASSERT_FALSE(p.imagen.isNull());
  EXPECT_GT(p.imagen.width(), p.imagen.height());
  int rojos = 0, verdes = 0;
  for (int y = 0; y < p.imagen.height(); ++y)
    for (int x = 0; x < p.imagen.width(); ++x) {
      const QRgb c = p.imagen.pixel(x, y);
      rojos += qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60;
      verdes += qGreen(c) > 150 && qRed(c) < 60 && qBlue(c) < 60;
    }
  EXPECT_GT(rojos, 0);
  EXPECT_GT(verdes, 0);
}

// Two files are too few: the shell's message, no chart.
TEST_F(ProgresoDispar, DosFicherosNoAbrenElGrafico) {
  Escribe({{"2026-03-01", "1", 0, "0", 0}, {"2026-03-02", "2", 0, "0", 0}});
  Arranca();
  AbreGrafico();
  EXPECT_FALSE(g()->isVisible());
  EXPECT_EQ(f().panelMensaje()->Linea(0), f().Mensaje(21));
}

}  // namespace
}  // namespace zev
