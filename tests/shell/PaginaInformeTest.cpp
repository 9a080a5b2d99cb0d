// The text report page: its pages of a set number of rows with the
// counter, the report button's steps, the page painted on the screen,
// and a page printed through a PDF printer.

#include "PaginaInforme.h"

#include "EtiquetaClic.h"
#include "Impresion.h"
#include "Twips.h"
#include "PdfPrueba.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

QStringList Filas(int n) {
  QStringList f;
  for (int k = 1; k <= n; ++k) f << QStringLiteral("fila %1").arg(k, 3, 10, QLatin1Char('0'));
  return f;
}

// 41 rows give two pages of 40 and 1, the third step hides; 40 rows one
// page without a counter, the second step hides; no rows, one empty page.
TEST(PaginaInforme, PaginasYContador) {
  const struct {
    int filas;
    int pasos;  // steps of the report button until it hides
    QStringList contadores;
  } casos[] = {{41, 2, {"1/2", "2/2"}}, {40, 1, {""}}, {0, 1, {""}}, {81, 3, {"1/3", "2/3", "3/3"}}};
  QWidget ventana;
  ventana.resize(800, 600);
  for (const auto& c : casos) {
    PaginaInforme pagina({}, &ventana);
    pagina.Muestra({{"cabeza"}, Filas(c.filas)});
    QStringList contadores;
    int pasos = 0;
    do {
      contadores << pagina.texto().Contador(40);
      EXPECT_LE(pagina.texto().FilasDePagina(40).size(), 40);
      ++pasos;
    } while (pagina.PasaPagina());
    EXPECT_FALSE(pagina.isVisible());
    EXPECT_EQ(pasos, c.pasos) << c.filas;
    EXPECT_EQ(contadores, c.contadores) << c.filas;
  }
  TextoInforme t{{}, Filas(41), 2};
  EXPECT_EQ(t.FilasDePagina(40), QStringList{"fila 041"});
}

// On the window the page stands at 120 twips from the corner with A4
// proportions, black text on white, the print button at its top right.
TEST(PaginaInforme, SeColocaYSePinta) {
  QWidget ventana;
  ventana.resize(1000, 760);
  ventana.show();
  PaginaInforme pagina({}, &ventana);
  pagina.Muestra({{"CABEZA"}, Filas(3)});
  EXPECT_EQ(pagina.geometry().topLeft(), QPoint(8, 8));
  EXPECT_EQ(pagina.height(), 744);
  EXPECT_EQ(pagina.width(), static_cast<int>(744 / 1.4142));
  EXPECT_EQ(pagina.CmdPrintReport()->geometry().right(), pagina.width() - 1 - APixeles(40));
  const QImage img = pagina.grab().toImage();
  int negros = 0;
  // The rows start 7 units of 50 down the page.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width() / 2; ++x)
      if (QColor(img.pixel(x, y)).lightness() < 100) {
        ++negros;
        EXPECT_GT(y, img.height() * 1.5 / 50) << x;
      }
  EXPECT_GT(negros, 50);
  bool pulsada = false;
  bool imprime = false;
  QObject::connect(&pagina, &PaginaInforme::Pulsada, [&] { pulsada = true; });
  QObject::connect(&pagina, &PaginaInforme::ImprimePulsado, [&] { imprime = true; });
  QTest::mouseClick(pagina.CmdPrintReport(), Qt::LeftButton);
  EXPECT_TRUE(imprime);
  EXPECT_FALSE(pulsada);
  QTest::mouseClick(&pagina, Qt::LeftButton, {}, QPoint(20, 300));
  EXPECT_TRUE(pulsada);
}

// The page button where the description asks for one: hidden with a single
// page, otherwise at the page's right edge reading "p/P" and cycling back
// to the first page after the last; its tip alone under the pointer.
TEST(PaginaInforme, ElBotonDePagina) {
  QWidget ventana;
  ventana.resize(1000, 760);
  ventana.show();
  EXPECT_EQ(PaginaInforme({}, &ventana).CmdPagina(), nullptr) << "none unless asked for";
  DescripcionInforme d;
  d.botonPagina = true;
  const struct {
    int filas;
    QStringList contadores;
  } casos[] = {{40, {}}, {0, {}}, {85, {"1/3", "2/3", "3/3", "1/3"}}, {41, {"1/2", "2/2", "1/2"}}};
  for (const auto& c : casos) {
    PaginaInforme pagina(d, &ventana);
    pagina.Muestra({{"cabeza"}, Filas(c.filas)});
    ASSERT_TRUE(pagina.CmdPagina());
    EXPECT_EQ(pagina.CmdPagina()->isVisible(), !c.contadores.isEmpty()) << c.filas;
    QStringList contadores;
    for (int k = 0; k < c.contadores.size(); ++k) {
      contadores << pagina.texto().Contador(40);
      EXPECT_EQ(pagina.CmdPagina()->accessibleName(), contadores.back());
      pagina.PaginaSiguiente();
    }
    EXPECT_EQ(contadores, c.contadores) << c.filas;
    EXPECT_TRUE(pagina.isVisible());
  }
  PaginaInforme pagina(d, &ventana);
  // A tip wider than its button stays on the page.
  pagina.TipPagina()->setText(QStringLiteral(" Página siguiente del informe "));
  pagina.Muestra({{"cabeza"}, Filas(45)});
  EXPECT_LE(pagina.TipPagina()->geometry().right(), pagina.width() - 1);
  EtiquetaClic* boton = pagina.CmdPagina();
  EXPECT_EQ(boton->geometry().right(), pagina.width() - 1);
  EXPECT_GT(boton->y(), pagina.TipPrint()->geometry().bottom());
  EXPECT_FALSE(boton->geometry().intersects(pagina.CmdPrintReport()->geometry()));
  bool pulsada = false, paginaPulsada = false;
  QObject::connect(&pagina, &PaginaInforme::Pulsada, [&] { pulsada = true; });
  QObject::connect(&pagina, &PaginaInforme::PaginaPulsada, [&] { paginaPulsada = true; });
  const auto mueve = [](QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  mueve(pagina.CmdPrintReport(), {2, 2});
  EXPECT_TRUE(pagina.TipPrint()->isVisible());
  mueve(boton, {2, 2});
  EXPECT_TRUE(pagina.TipPagina()->isVisible());
  EXPECT_FALSE(pagina.TipPrint()->isVisible());
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_TRUE(paginaPulsada);
  EXPECT_FALSE(pulsada) << "the button's press is its own";
  mueve(&pagina, {20, 300});
  EXPECT_FALSE(pagina.TipPagina()->isVisible());
}

// The page on show goes to the printer alone: the header in order, its
// rows, its counter, one upright page.
TEST(PaginaInforme, ImprimeLaPaginaEnCurso) {
  QWidget ventana;
  ventana.resize(800, 600);
  PaginaInforme pagina({}, &ventana);
  pagina.Muestra({{"Titulo", "ID: 7", "Dia Hora"}, Filas(45)});
  pagina.PasaPagina();
  prueba::ImpresoraPdf pdf(QStringLiteral("informe.pdf"));
  const Resultado r = pagina.Imprime(QStringLiteral("report"));
  pdf.Retira();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QString texto = pdf.Texto();
  EXPECT_TRUE(pdf.Info().contains(QRegularExpression("Pages:\\s+1\\b")));
  const QStringList lineas = texto.split(u'\n', Qt::SkipEmptyParts);
  QStringList limpias;
  for (const QString& l : lineas) limpias << l.trimmed();
  EXPECT_EQ(limpias.mid(0, 3), (QStringList{"Titulo", "ID: 7", "Dia Hora"})) << texto.toStdString();
  EXPECT_EQ(limpias.mid(3, 5), (QStringList{"fila 041", "fila 042", "fila 043", "fila 044", "fila 045"}));
  EXPECT_TRUE(texto.contains(QStringLiteral("2/2")));
  EXPECT_FALSE(texto.contains(QStringLiteral("fila 040")));
  // No foot line unless the grid places one.
  EXPECT_FALSE(texto.contains(QStringLiteral("Leyenda")));
}

// A foot line where the grid places one: at the foot of the printed page,
// below the counter, and painted on the screen's page.
TEST(PaginaInforme, LaLineaAlPie) {
  QWidget ventana;
  ventana.resize(1000, 760);
  ventana.show();
  DescripcionInforme d;
  d.papel.pie = {17, 59};
  d.papel.puntosPie = 9;
  d.pantalla.pie = {6, 48};
  d.pantalla.puntosPie = 7;
  PaginaInforme pagina(d, &ventana);
  TextoInforme t{{"Titulo"}, Filas(3)};
  t.pie = QStringLiteral("Leyenda del informe");
  pagina.Muestra(t);
  const QImage img = pagina.grab().toImage();
  int pie = 0;
  for (int y = static_cast<int>(img.height() * 47.5 / 50); y < img.height(); ++y)
    for (int x = 0; x < img.width() / 2; ++x)
      if (QColor(img.pixel(x, y)).lightness() < 100) ++pie;
  EXPECT_GT(pie, 10);
  prueba::ImpresoraPdf pdf(QStringLiteral("pie.pdf"));
  const Resultado r = pagina.Imprime(QStringLiteral("report"));
  pdf.Retira();
  ASSERT_TRUE(r) << r.mensaje.toStdString();
  const QStringList lineas = pdf.Texto().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lineas.isEmpty());
  QString ultima;
  for (const QString& l : lineas)
    if (!l.trimmed().isEmpty()) ultima = l.trimmed();
  EXPECT_EQ(ultima, "Leyenda del informe");
}

}  // namespace
}  // namespace zev
