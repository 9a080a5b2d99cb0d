/*
 * Draws the answer keypad and turns presses into signals. The four boxes are child widgets whose
 * presses are caught by an event filter on the keypad, while presses in the gaps reach the
 * keypad's own mousePressEvent. MuestraFiguras switches all boxes between drawn figures and
 * disparity labels, so the two are not shown together.
 */
#include "TecladoEstereo.h"

#include "Disposicion.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zev {

// A box of the keypad: a white frame with its figure drawn in white.
class TecladoEstereo::Caja final : public QWidget {
 public:
  Caja(int figura, QWidget* padre) : QWidget(padre), m_figura(figura) {
    // Object names count from 0 while m_figura counts from 1: figure 1 is named Figura0.
    setObjectName(QStringLiteral("Figura%1").arg(figura - 1));
  }
  bool conFigura = true;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    // The inset keeps the two-pixel pen within the widget, where its outer half would otherwise be
    // clipped.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    if (!conFigura) return;
    const QRectF r = QRectF(rect()).adjusted(width() * 0.2, height() * 0.2, -width() * 0.2, -height() * 0.2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    switch (m_figura) {
      case 1: p.drawRect(r); break;
      case 2: p.drawEllipse(r); break;
      case 3: p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()})); break;
      default:
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    }
  }

 private:
  int m_figura;
};

TecladoEstereo::TecladoEstereo(double ladoTw, QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Teclado"));
  DimensionaTw(this, ladoTw, ladoTw);
  // With a side of 2000 each quadrant is 1000, a box 800 and its margin 100, so boxes start at 100
  // and 1100.
  const double mitad = ladoTw / 2;
  const double caja = 0.8 * mitad;
  const double margen = (mitad - caja) / 2;
  for (int i = 0; i < 4; ++i) {
    m_figuras[i] = new Caja(i + 1, this);
    ColocaTw(m_figuras[i], {margen + (i % 2) * mitad, margen + (i / 2) * mitad, caja, caja});
    m_figuras[i]->installEventFilter(this);
  }
  // The preview's labels in the boxes of their areas: top left, bottom
  // left, bottom right, top right.
  const std::array<int, 4> caja_de = {0, 2, 3, 1};
  for (int k = 0; k < 4; ++k) {
    auto* l = new QLabel(m_figuras[caja_de[k]]);
    l->setObjectName(QStringLiteral("LBAjuste%1").arg(k + 1));
    l->setAlignment(Qt::AlignCenter);
    // The press falls through to the box underneath; otherwise the label would be its target and
    // the filter, installed on the boxes, would not match it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(14);
    l->setFont(letra);
    l->setStyleSheet(QStringLiteral("color: white;"));
    // The size is taken once, so the boxes must already have been placed, and a later resize of a
    // box would not carry its label along.
    l->setGeometry(m_figuras[caja_de[k]]->rect());
    l->hide();
    m_ajustes[k] = l;
  }
}

void TecladoEstereo::MuestraFiguras(bool figuras) {
  m_conFiguras = figuras;
  for (QWidget* w : m_figuras) {
    // The cast holds because the constructor stores nothing but Caja objects in m_figuras.
    static_cast<Caja*>(w)->conFigura = figuras;
    w->update();
  }
  for (QLabel* l : m_ajustes) l->setVisible(!figuras);
}

void TecladoEstereo::mousePressEvent(QMouseEvent* evento) {
  evento->accept();
  emit TecladoPulsado(ATwips(qRound(evento->position().x())), ATwips(qRound(evento->position().y())));
}

bool TecladoEstereo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 4; ++i)
      if (objeto == m_figuras[i]) {
        emit FiguraPulsada(i);
        // Consuming the event keeps the press from travelling on to the keypad, which would emit
        // TecladoPulsado as well.
        return true;
      }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace zev
