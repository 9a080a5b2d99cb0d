#pragma once

// A text report of fixed-pitch rows on an upright page: a header of a few
// lines, the rows split into pages of a set number, a page counter when
// there are several. Shown on the window as a page of A4 proportions
// ("Pizarra") with its print button, and printed one page at a time. What
// differs between programs is a DescripcionInforme: rows a page and the
// unit grid, font and places of the page on the screen and on paper, and
// whether the page has a page button of its own.

#include "Resultado.h"

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace zev {

class EtiquetaClic;

// Where a page's lines stand, in the units of a grid laid over the page.
struct RejillaInforme {
  double ancho = 50;  // units across the page
  double alto = 50;   // units down the page
  double x = 4;       // left of every line
  double yCabecera = 2;
  double pasoCabecera = 2;
  double yFilas = 7;  // the first row
  double pasoFilas = 1;
  QPointF contador{40, 48};
  QString fuente = QStringLiteral("Courier New");
  double puntos = 12;
  // A line at the foot (a legend), in a smaller size; none while 0.
  QPointF pie{};
  double puntosPie = 0;
};

struct DescripcionInforme {
  int filasPagina = 40;
  RejillaInforme pantalla;
  RejillaInforme papel{60, 60, 17, 5, 1, 8, 1, {50, 57}, QStringLiteral("Courier New"), 11};
  // A page button at the page's right edge under the print button (off by
  // default): it reads "p/P", steps to the next page and from the last
  // back to the first, and hides while the report has a single page.
  bool botonPagina = false;
};

// The report's text and the page on show, from 1.
struct TextoInforme {
  QStringList cabecera;
  QStringList filas;
  int pagina = 1;
  // The foot line of every page, where the grid places one.
  QString pie{};

  int Paginas(int filasPagina) const;
  QStringList FilasDePagina(int filasPagina) const;
  // "2/3"; empty with one page or none.
  QString Contador(int filasPagina) const;
};

class PaginaInforme : public QWidget {
  Q_OBJECT
 public:
  PaginaInforme(DescripcionInforme descripcion, QWidget* padre);

  const DescripcionInforme& descripcion() const { return m_descripcion; }
  const TextoInforme& texto() const { return m_texto; }
  // A new report, on its first page, placed and shown.
  void Muestra(TextoInforme texto);
  // The report button's step over a report on show: the next page, or the
  // report hidden after its last. False when it was hidden.
  bool PasaPagina();
  // At (120, 120) twips of the window, as high as the window less 240 and
  // of A4 proportions, the print button in its top right corner with its
  // tip under it.
  void Coloca();
  EtiquetaClic* CmdPrintReport() const { return m_cmdPrint; }
  QLabel* TipPrint() const { return m_tip; }
  // The page on show on the printer, upright; the outcome the user must see.
  Resultado Imprime(const QString& que) const;

  // The page button (DescripcionInforme::botonPagina; nullptr without it),
  // its tip, and its picture, under the caption "p/P".
  EtiquetaClic* CmdPagina() const { return m_cmdPagina; }
  QLabel* TipPagina() const { return m_tipPagina; }
  void FijaImagenPagina(const QPixmap& imagen);
  // The page button's step: the next page, the first after the last.
  void PaginaSiguiente();

 signals:
  // A click on the page (not on its print button).
  void Pulsada();
  void ImprimePulsado();
  // The pointer over the page, or over the print button (whose tip then
  // shows alone).
  void PunteroEncima();
  void PunteroEnImprime();
  // The page button was pressed (the form steps the page).
  void PaginaPulsada();
  void PunteroEnPagina();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  DescripcionInforme m_descripcion;
  TextoInforme m_texto;
  EtiquetaClic* m_cmdPrint = nullptr;
  QLabel* m_tip = nullptr;
  EtiquetaClic* m_cmdPagina = nullptr;
  QLabel* m_tipPagina = nullptr;
  QPixmap m_imagenPagina;
  void MuestraBotonPagina();
};

}  // namespace zev
