/*
 * Shows one report page on a white board. Muestra stores the head line and the body and asks for a
 * repaint; paintEvent then draws from those stored values, with line spacing taken from the
 * current height and font sizes fixed in points.
 */
#include "PizarraInforme.h"

#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {
namespace {

QFont Letra(const QString& nombre, int puntos, bool negrita) {
  QFont f(nombre);
  f.setPointSize(puntos);
  f.setBold(negrita);
  return f;
}

}  // namespace

PizarraInforme::PizarraInforme(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Pizarra"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  m_cmdPagina = new QPushButton(this);
  m_cmdPagina->setObjectName(QStringLiteral("CmdPagina"));
  hide();
}

// A 3-character ID gets 29 blanks, putting the "(" at index 36, as for any ID up to 31 characters;
// longer ones get a single blank.
QString PizarraInforme::LineaID(const QString& id, const QString& fecha) {
  QString linea = QStringLiteral("ID: ") + id;
  if (fecha.isEmpty()) return linea;
  const int blancos = std::max(1, 32 - static_cast<int>(id.size()));
  return linea + QString(blancos, u' ') + u'(' + fecha + u')';
}

void PizarraInforme::Muestra(const QString& lineaID, std::vector<LineaInforme> lineas) {
  m_lineaID = lineaID;
  m_lineas = std::move(lineas);
  update();
}

void PizarraInforme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double e = height() / 68.0;
  // Takes the top of the line, while drawText wants the baseline, so the ascent is added. It reads
  // the current font: set that before each call.
  const auto escribe = [&](double xTw, double y, const QString& texto) {
    p.drawText(QPointF(APixeles(xTw), y + p.fontMetrics().ascent()), texto);
  };
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(Letra(QStringLiteral("Arial"), 12, true));
  escribe(3500, e, QStringLiteral("ZEVVision"));
  p.setFont(Letra(QStringLiteral("Courier New"), 10, true));
  escribe(1000, 2 * e, m_lineaID);
  for (int k = 0; k < static_cast<int>(m_lineas.size()); ++k) {
    p.setFont(Letra(QStringLiteral("Courier New"), 9, m_lineas[k].negrita));
    escribe(700, (4 + k) * e, m_lineas[k].texto);
  }
}

// The signal goes out before QWidget's default handling, which ignores the press and lets it reach
// the parent.
void PizarraInforme::mousePressEvent(QMouseEvent* evento) {
  emit MouseDown(evento->button());
  QWidget::mousePressEvent(evento);
}

}  // namespace zev
