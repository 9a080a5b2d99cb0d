/*
 * Lays out a text report on a white page and draws the page on show twice over, on the widget and
 * on the printer, from two grids that share the same header, rows, counter and foot line. Muestra
 * stores the text and goes back to page 1; PaginaSiguiente and PasaPagina then move the page
 * number, which counts from 1 and picks the rows to draw. The buttons only emit signals, so
 * turning the page or printing is left to whoever is connected. Coloca works from the parent's
 * present size and has to run again when that changes.
 */
#include "PaginaInforme.h"

#include "IconosBarra.h"

#include "EtiquetaClic.h"
#include "Impresion.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

// Height over width of an A4 page.
constexpr double kProporcionA4 = 1.4142;

// The monospace hint matters when the named family is not installed: the substitute is then looked
// for among fixed-pitch fonts, so columns made with spaces still line up.
QFont Letra(const RejillaInforme& r, bool negrita) {
  QFont f(r.fuente);
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(r.puntos);
  f.setBold(negrita);
  return f;
}

// A button's tip: dark text on a light ground, so that it reads on the
// white page.
void ColoreaTip(QLabel* tip) {
  QPalette paleta = tip->palette();
  paleta.setColor(QPalette::Window, QColor(255, 255, 225));
  paleta.setColor(QPalette::WindowText, Qt::black);
  tip->setPalette(paleta);
  tip->setAutoFillBackground(true);
  tip->setFrameShape(QFrame::Box);
}

// Centred under its button, kept inside the page.
void ColocaTip(QLabel* tip, const QWidget* boton, int anchoPagina) {
  tip->adjustSize();
  const int x = boton->x() + (boton->width() - tip->width()) / 2;
  tip->move(std::clamp(x, 0, std::max(0, anchoPagina - tip->width())), boton->geometry().bottom() + 1);
}

}  // namespace

// Rounds up: 41 rows at 40 a page give (41 + 39) / 40 = 2 pages, and 40 rows give 1. An empty
// report gives 0 pages, which callers have to allow for; a page size of 0 or less means one page
// with everything on it.
int TextoInforme::Paginas(int filasPagina) const {
  const int n = static_cast<int>(filas.size());
  return filasPagina > 0 ? (n + filasPagina - 1) / filasPagina : 1;
}

QStringList TextoInforme::FilasDePagina(int filasPagina) const {
  if (filasPagina <= 0) return filas;
  // Page 2 of 40 rows starts at row index 40. The last page may come out shorter, since mid()
  // stops at the end of the list.
  return filas.mid((pagina - 1) * filasPagina, filasPagina);
}

QString TextoInforme::Contador(int filasPagina) const {
  const int n = Paginas(filasPagina);
  return n > 1 ? QString::number(pagina) + u'/' + QString::number(n) : QString();
}

PaginaInforme::PaginaInforme(DescripcionInforme descripcion, QWidget* padre)
    : QWidget(padre), m_descripcion(std::move(descripcion)) {
  setObjectName(QStringLiteral("Pizarra"));
  // Qt no longer clears the widget before painting, so paintEvent must fill the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is held down, and the tips would stay up
  // after the pointer has left.
  setMouseTracking(true);
  m_cmdPrint = new EtiquetaClic(this);
  m_cmdPrint->setObjectName(QStringLiteral("CmdPrintReport"));
  m_cmdPrint->FijaImagen(IconoBoton(Boton::Imprime));
  connect(m_cmdPrint, &EtiquetaClic::Click, this, &PaginaInforme::ImprimePulsado);
  connect(m_cmdPrint, &EtiquetaClic::MouseMove, this, [this] {
    if (m_tipPagina) m_tipPagina->hide();
    m_tip->show();
    m_tip->raise();
    emit PunteroEnImprime();
  });
  m_tip = new QLabel(this);
  m_tip->setObjectName(QStringLiteral("TipPrintReport"));
  m_tip->setText(QStringLiteral(" Print "));
  // The tip takes no mouse events, so it cannot come between the pointer and what lies under it.
  m_tip->setAttribute(Qt::WA_TransparentForMouseEvents);
  ColoreaTip(m_tip);
  m_tip->hide();
  if (m_descripcion.botonPagina) {
    m_cmdPagina = new EtiquetaClic(this);
    m_cmdPagina->setObjectName(QStringLiteral("CmdPagina"));
    connect(m_cmdPagina, &EtiquetaClic::Click, this, &PaginaInforme::PaginaPulsada);
    connect(m_cmdPagina, &EtiquetaClic::MouseMove, this, [this] {
      m_tip->hide();
      m_tipPagina->show();
      m_tipPagina->raise();
      emit PunteroEnPagina();
    });
    m_tipPagina = new QLabel(this);
    m_tipPagina->setObjectName(QStringLiteral("TipPagina"));
    m_tipPagina->setText(QStringLiteral(" Page "));
    m_tipPagina->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColoreaTip(m_tipPagina);
    m_tipPagina->hide();
    m_cmdPagina->hide();
  }
  hide();
}

// The page number goes back to 1 before the button is drawn, because its caption is made from that
// number.
void PaginaInforme::Muestra(TextoInforme texto) {
  m_texto = std::move(texto);
  m_texto.pagina = 1;
  Coloca();
  MuestraBotonPagina();
  show();
  raise();
  update();
}

void PaginaInforme::PaginaSiguiente() {
  // An empty report counts 0 pages, hence the floor of 1. With 3 pages the steps go 1, 2, 3 and
  // back to 1.
  const int paginas = std::max(1, m_texto.Paginas(m_descripcion.filasPagina));
  m_texto.pagina = m_texto.pagina >= paginas ? 1 : m_texto.pagina + 1;
  MuestraBotonPagina();
  update();
}

void PaginaInforme::FijaImagenPagina(const QPixmap& imagen) {
  m_imagenPagina = imagen;
  MuestraBotonPagina();
}

// The caption "p/P" on the lower part of the button's picture; the button
// shows only when there is a page to go to.
void PaginaInforme::MuestraBotonPagina() {
  if (!m_cmdPagina) return;
  const QString contador = m_texto.Contador(m_descripcion.filasPagina);
  m_cmdPagina->setVisible(!contador.isEmpty());
  if (contador.isEmpty()) {
    m_tipPagina->hide();
    return;
  }
  // The caption is painted on a copy, so the stored picture stays clean for the next page number.
  QPixmap cara = m_imagenPagina.isNull() ? LienzoIcono() : m_imagenPagina;
  {
    // The inner block ends the painter before the pixmap is handed to the button.
    QPainter p(&cara);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(8, cara.height() / 4));
    p.setFont(f);
    // On a picture 48 pixels high the band starts at 30 and is 18 high, with letters of 12 pixels;
    // the ground is slightly see-through.
    const QRect banda(0, cara.height() * 5 / 8, cara.width(), cara.height() * 3 / 8);
    p.fillRect(banda, QColor(255, 255, 255, 220));
    p.setPen(Qt::black);
    p.drawText(banda, Qt::AlignCenter, contador);
  }
  m_cmdPagina->FijaImagen(cara);
  m_cmdPagina->setAccessibleName(contador);
}

bool PaginaInforme::PasaPagina() {
  // On the last page, or with an empty report, the page hides and keeps its number; Muestra is
  // what sets it back to 1.
  if (m_texto.pagina >= m_texto.Paginas(m_descripcion.filasPagina)) {
    hide();
    return false;
  }
  ++m_texto.pagina;
  update();
  return true;
}

void PaginaInforme::Coloca() {
  const QWidget* ventana = parentWidget();
  if (!ventana) return;
  // The 240 twips are the 120 above the page and as many below it. A window lower than that gives
  // a height of 0, not a negative one.
  const int alto = APixeles(std::max(0.0, ATwips(ventana->height()) - 240));
  setGeometry(APixeles(120), APixeles(120), static_cast<int>(alto / kProporcionA4), alto);
  const int lado = APixeles(600);
  m_cmdPrint->setGeometry(width() - lado - APixeles(40), 0, lado, lado);
  ColocaTip(m_tip, m_cmdPrint, width());
  if (m_cmdPagina) {
    // At the right edge, clear of the print button's tip.
    m_cmdPagina->setGeometry(width() - lado, m_tip->geometry().bottom() + 1 + APixeles(60), lado, lado);
    ColocaTip(m_tipPagina, m_cmdPagina, width());
  }
}

void PaginaInforme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const RejillaInforme& r = m_descripcion.pantalla;
  // Pixels in one grid unit. On a page 500 pixels wide with 50 units across, a line at x = 4
  // starts at pixel 40.
  const double ux = width() / r.ancho;
  const double uy = height() / r.alto;
  p.setPen(Qt::black);
  const auto linea = [&](double x, double y, const QString& texto) {
    p.drawText(QRectF(x * ux, y * uy, width(), height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texto);
  };
  p.setFont(Letra(r, true));
  for (int k = 0; k < m_texto.cabecera.size(); ++k) linea(r.x, r.yCabecera + k * r.pasoCabecera, m_texto.cabecera[k]);
  p.setFont(Letra(r, false));
  const QStringList filas = m_texto.FilasDePagina(m_descripcion.filasPagina);
  for (int k = 0; k < filas.size(); ++k) linea(r.x, r.yFilas + k * r.pasoFilas, filas[k]);
  const QString contador = m_texto.Contador(m_descripcion.filasPagina);
  if (!contador.isEmpty()) linea(r.contador.x(), r.contador.y(), contador);
  if (!m_texto.pie.isEmpty() && r.puntosPie > 0) {
    // A copy of the grid with only the size changed, so that Letra can make the foot's font too.
    RejillaInforme pie = r;
    pie.puntos = r.puntosPie;
    p.setFont(Letra(pie, false));
    linea(r.pie.x(), r.pie.y(), m_texto.pie);
  }
}

// A click on the print button is the button's alone.
void PaginaInforme::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() != Qt::LeftButton) return;
  QWidget* hijo = childAt(evento->pos());
  if (hijo != m_cmdPrint && (!m_cmdPagina || hijo != m_cmdPagina)) emit Pulsada();
}

// A move over a button reaches the page too, once the button has shown its
// tip: that tip stays.
void PaginaInforme::mouseMoveEvent(QMouseEvent* evento) {
  const QWidget* hijo = childAt(evento->position().toPoint());
  if (hijo && (hijo == m_cmdPrint || hijo == m_cmdPagina)) return;
  m_tip->hide();
  if (m_tipPagina) m_tipPagina->hide();
  emit PunteroEncima();
}

// Follows the same steps as paintEvent with the paper grid, for the page on show only. If the
// print job does not open, nothing is drawn and Termina gives the outcome.
Resultado PaginaInforme::Imprime(const QString& que) const {
  const RejillaInforme& r = m_descripcion.papel;
  Impresion impresion(Orientacion::Vertical, que);
  if (!impresion.Abierta()) return impresion.Termina();
  impresion.FijaEscala(r.ancho, r.alto);
  impresion.FijaFuente(r.fuente, r.puntos, true);
  for (int k = 0; k < m_texto.cabecera.size(); ++k) {
    impresion.FijaPosicion(r.x, r.yCabecera + k * r.pasoCabecera);
    impresion.Imprime(m_texto.cabecera[k]);
  }
  impresion.FijaFuente(r.fuente, r.puntos, false);
  const QStringList filas = m_texto.FilasDePagina(m_descripcion.filasPagina);
  for (int k = 0; k < filas.size(); ++k) {
    impresion.FijaPosicion(r.x, r.yFilas + k * r.pasoFilas);
    impresion.Imprime(filas[k]);
  }
  const QString contador = m_texto.Contador(m_descripcion.filasPagina);
  if (!contador.isEmpty()) {
    impresion.FijaPosicion(r.contador.x(), r.contador.y());
    impresion.Imprime(contador);
  }
  if (!m_texto.pie.isEmpty() && r.puntosPie > 0) {
    impresion.FijaFuente(r.fuente, r.puntosPie, false);
    impresion.FijaPosicion(r.pie.x(), r.pie.y());
    impresion.Imprime(m_texto.pie);
  }
  return impresion.Termina();
}

}  // namespace zev
