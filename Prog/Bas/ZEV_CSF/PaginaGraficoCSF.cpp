/*
 * The print page runs from sizing to closing here. Dimensiona lays out the canvas, button and
 * message, and ColocaLogo adds the picture. CmdPrint_Click hides the button and tip, captures the
 * page, prints the capture and emits Impreso. After a successful print the message stays up until
 * the single-shot m_mensajero fires and mensajero_Timer hides the page; after a failure the page
 * stays open with its button back. A press that reaches the page itself closes it through
 * Form_Click.
 */
#include "PaginaGraficoCSF.h"

#include "ImprimeVentana.h"
#include "LienzoEjercicio.h"

#include "EtiquetaClic.h"
#include "FiltroEventos.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace zev {
namespace {

// The print button: a printer with a sheet coming out of it.
QPixmap IconoImpresora() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 44, 60), 3));
  g.setBrush(Qt::white);
  g.drawRect(18, 6, 28, 20);
  g.setBrush(QColor(120, 130, 160));
  g.drawRoundedRect(6, 24, 52, 24, 5, 5);
  // The lower sheet is drawn after the printer's body so that it covers part of it and looks fed
  // out.
  g.setBrush(Qt::white);
  g.drawRect(16, 40, 32, 20);
  g.drawLine(22, 48, 42, 48);
  g.drawLine(22, 54, 38, 54);
  return p;
}

}  // namespace

PaginaGraficoCSF::PaginaGraficoCSF() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormDibujo"));
  // A QWidget subclass paints a style sheet background only with this attribute; the selector
  // below matches the object name, so the white does not spread to the child labels.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#FormDibujo{background:white;}"));
  m_lienzo = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_lienzo->setObjectName(QStringLiteral("Pagina"));
  // Presses on the graph pass through to the page, whose mousePressEvent closes it; the logo is
  // set up the same way.
  m_lienzo->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_logo = new QLabel(this);
  m_logo->setObjectName(QStringLiteral("Logotipo"));
  m_logo->setScaledContents(true);
  m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_logo->hide();
  m_cmdPrint = new EtiquetaClic(this);
  m_cmdPrint->setObjectName(QStringLiteral("CmdPrint"));
  m_cmdPrint->FijaImagen(IconoImpresora());
  m_cmdPrint->setFixedSize(48, 48);
  m_cmdPrint->setScaledContents(true);
  m_cmdPrint->setCursor(Qt::PointingHandCursor);
  // Without this a press on the button could travel on to the page and close it as well.
  m_cmdPrint->setAttribute(Qt::WA_NoMousePropagation);
  m_cmdPrint->setMouseTracking(true);
  connect(m_cmdPrint, &EtiquetaClic::Click, this, &PaginaGraficoCSF::CmdPrint_Click);
  // The lambda reads m_tip when the mouse moves, not now, so the label can be created further
  // down.
  connect(m_cmdPrint, &EtiquetaClic::MouseMove, this, [this] {
    m_tip->adjustSize();
    // The tip's right edge lines up with the button's, so it grows to the left and stays inside
    // the page.
    m_tip->move(m_cmdPrint->x() + m_cmdPrint->width() - m_tip->width(), m_cmdPrint->y() + m_cmdPrint->height() + 4);
    m_tip->show();
  });
  m_tip = new QLabel(this);
  m_tip->setObjectName(QStringLiteral("TexPrintG"));
  m_tip->setStyleSheet(QStringLiteral("background:rgb(255,255,225);color:black;border:1px solid black;"));
  m_tip->hide();
  m_mensaje = new QLabel(this);
  m_mensaje->setObjectName(QStringLiteral("Mensaje"));
  m_mensaje->setAlignment(Qt::AlignCenter);
  m_mensaje->setStyleSheet(QStringLiteral("background:rgb(233,237,244);color:rgb(0,0,128);border:2px solid rgb(0,0,128);"));
  QFont letra(QStringLiteral("Arial"), 12);
  letra.setBold(true);
  m_mensaje->setFont(letra);
  m_mensaje->hide();
  m_mensajero.setSingleShot(true);
  m_mensajero.setInterval(1000);
  connect(&m_mensajero, &QTimer::timeout, this, &PaginaGraficoCSF::mensajero_Timer);
  // Moves must arrive with no button pressed, since mouseMoveEvent is what hides the tip once the
  // pointer is back on the page.
  setMouseTracking(true);
}

void PaginaGraficoCSF::FijaTextos(const QString& tip, const QString& enviada) {
  m_tip->setText(u' ' + tip + u' ');
  m_mensaje->setText(enviada);
}

void PaginaGraficoCSF::Dimensiona(int altoPixeles, double proporcion) {
  // A height of 1000 with a ratio of 0.7 gives a width of 700, which puts the button at x = 640
  // and the message at x = 170. The width never falls below 1.
  const int ancho = std::max(1, qRound(altoPixeles * proporcion));
  setGeometry(0, 0, ancho, altoPixeles);
  m_lienzo->setGeometry(0, 0, ancho, altoPixeles);
  m_cmdPrint->move(ancho - m_cmdPrint->width() - 12, 12);
  m_mensaje->setGeometry(ancho / 2 - 180, altoPixeles / 2 - 40, 360, 80);
}

void PaginaGraficoCSF::ColocaLogo(bool mostrar, const QString& ruta, double pixelesPorUnidad) {
  // Hidden first, so that each early return leaves the page without a logo.
  m_logo->hide();
  if (!mostrar || ruta.isEmpty()) return;
  const QImage logo(ruta);
  if (logo.isNull() || logo.width() <= 0 || logo.height() <= 0) return;
  double ancho = 200, alto = 150;
  // An 800 x 400 picture becomes 200 x 100 units; a square one takes the other branch and becomes
  // 150 x 150.
  if (logo.width() > logo.height()) alto = std::round(200.0 * logo.height() / logo.width());
  else ancho = std::round(150.0 * logo.width() / logo.height());
  m_logo->setPixmap(QPixmap::fromImage(logo));
  m_logo->setGeometry(qRound(10 * pixelesPorUnidad), qRound(10 * pixelesPorUnidad), qRound(ancho * pixelesPorUnidad),
                      qRound(alto * pixelesPorUnidad));
  m_logo->show();
}

// The page as it shows, without its button and tip, on one upright page
// with its proportions kept.
void PaginaGraficoCSF::CmdPrint_Click() {
  m_cmdPrint->hide();
  m_tip->hide();
  repaint();
  const QImage captura = grab().toImage();
  // Stored before the signal goes out, so a slot that calls ultimaImpresion() gets this print's
  // outcome.
  m_resultado = ImprimeVentana(captura, Orientacion::Vertical, QStringLiteral("contrast graph page"));
  emit Impreso(m_resultado);
  if (!m_resultado) {
    m_cmdPrint->show();
    return;
  }
  // Shown only after the capture, so the message is not on the printed sheet.
  m_mensaje->show();
  m_mensaje->raise();
  m_mensajero.start();
}

void PaginaGraficoCSF::mensajero_Timer() {
  m_mensajero.stop();
  m_cmdPrint->show();
  m_logo->hide();
  m_mensaje->hide();
  hide();
}

void PaginaGraficoCSF::Form_Click() {
  // Printing may have left the button hidden; it has to be there the next time the page opens.
  m_cmdPrint->show();
  hide();
}

void PaginaGraficoCSF::mousePressEvent(QMouseEvent* evento) {
  evento->accept();
  Form_Click();
}

void PaginaGraficoCSF::mouseMoveEvent(QMouseEvent* evento) {
  m_tip->hide();
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev
