/*
 * Places the report's lines as texts on a character grid and paints them from that list. Muestra
 * must run once the board has its size, because it sets the icon and tip in pixels, whereas
 * paintEvent works the cells out from the current size each time. The board starts hidden and
 * Muestra does not show it.
 */
#include "PizarraMetronomo.h"

#include "IconosBarra.h"

#include "EtiquetaClic.h"

#include "Disposicion.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

namespace zev::metronomo {
namespace {

// The report's rows start under the header; the board has room for 43.
constexpr int kFilaPrimera = 7;

}  // namespace

PizarraMetronomo::PizarraMetronomo(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("Pizarra"));
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  m_imprime = new EtiquetaClic(this);
  m_imprime->setObjectName(QStringLiteral("CmdPrintReport"));
  m_imprime->setScaledContents(true);
  m_imprime->setPixmap(IconoBoton(Boton::Imprime));
  connect(m_imprime, &EtiquetaClic::Click, this, &PizarraMetronomo::CmdPrintReport_Click);
  // Passed on to the board, a move over the icon would hide its tip at once.
  m_imprime->setAttribute(Qt::WA_NoMousePropagation);
  m_tip = new QLabel(QStringLiteral(" Print "), this);
  m_tip->setObjectName(QStringLiteral("TexCmd0"));
  m_tip->setStyleSheet(QStringLiteral("color:black;background:transparent;"));
  m_tip->adjustSize();
  m_tip->hide();
  connect(m_imprime, &EtiquetaClic::MouseMove, this, [this] {
    m_tip->show();
    m_tip->raise();
  });
  // Without tracking, Qt sends moves only while a button is held, and the tip would stay up as the
  // pointer passes over the board.
  setMouseTracking(true);
  hide();
}

void PizarraMetronomo::Muestra(const QStringList& lineas, const QString& id, const QString& fecha) {
  m_lineas = lineas;
  m_textos.clear();
  // Title, ID line and header are all needed; with fewer lines they are kept but no text is
  // placed.
  if (lineas.size() < 3) return;
  const QString titulo = lineas[0].trimmed();
  // A title of 20 characters starts at column (54 - 20) / 2 = 17.
  m_textos.push_back({titulo, static_cast<int>((kColumnas - titulo.size()) / 2), 2, true});
  m_textos.push_back({QStringLiteral("ID: ") + id, 4, 4, true});
  m_textos.push_back({fecha, 35, 4, true});
  m_textos.push_back({lineas[2], 3, 6, true});
  for (int i = 3; i < lineas.size(); ++i) m_textos.push_back({lineas[i], 3, kFilaPrimera + i - 3, false});
  const int lado = std::max(16, width() / 14);
  m_imprime->setGeometry(width() - lado - APixeles(40), 0, lado, lado);
  m_tip->move(std::max(0, m_imprime->x() - m_tip->width()), m_imprime->geometry().bottom() + 1);
  m_tip->hide();
  update();
}

void PizarraMetronomo::mouseMoveEvent(QMouseEvent* evento) {
  m_tip->hide();
  QWidget::mouseMoveEvent(evento);
}

void PizarraMetronomo::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  QPainter pintor(this);
  QFont letra(QStringLiteral("Courier New"));
  letra.setPointSizeF(11);
  // A board of 540 by 1000 pixels has cells of 10 by 20, and the font takes the smaller of 18 and
  // 16.1, cut to 16.
  const double ancho = width() / static_cast<double>(kColumnas);
  const double alto = height() / static_cast<double>(kFilas);
  // The font is fitted to the cells, so 54 columns always fit the board.
  letra.setPixelSize(std::max(6, static_cast<int>(std::min(alto * 0.9, ancho / 0.62))));
  pintor.setPen(Qt::black);
  for (const Texto& t : m_textos) {
    letra.setBold(t.negrita);
    pintor.setFont(letra);
    // The point given to drawText is the baseline, so 0.8 of a cell leaves room below it for
    // descending letters.
    pintor.drawText(QPointF(t.columna * ancho, (t.fila + 0.8) * alto), t.texto);
  }
}

}  // namespace zev::metronomo
