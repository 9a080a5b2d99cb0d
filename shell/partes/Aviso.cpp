#include "Aviso.h"

#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace zev {

Aviso::Aviso(std::vector<int> decimas, QWidget* padre) : QWidget(padre), m_decimas(std::move(decimas)) {
  setObjectName(QStringLiteral("Aviso"));
  for (size_t k = 0; k < m_decimas.size(); ++k) {
    auto* linea = new QLabel(this);
    linea->setObjectName(QStringLiteral("LblAviso%1").arg(k));
    // A click on a line is a click on the screen: the line lets it through.
    linea->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(14);
    linea->setFont(letra);
    m_lineas.push_back(linea);
  }
  hide();
}

void Aviso::FijaTexto(int k, const QString& texto) {
  m_lineas.at(k)->setText(texto);
  m_lineas[k]->adjustSize();
}

void Aviso::FijaTamano(double anchoTwips, double altoTwips) {
  m_anchoTwips = anchoTwips;
  m_altoTwips = altoTwips;
}

void Aviso::FijaTrazos(std::vector<Trazo> trazos, int grosorPixeles, const QColor& color) {
  m_trazos = std::move(trazos);
  m_grosorTrazo = grosorPixeles;
  m_colorTrazo = color;
}

// Line k at (H × tenth) \ 10, centred: (W − its width) \ 2.
void Aviso::Coloca() {
  if (parentWidget()) {
    const QRect ventana = parentWidget()->rect();
    if (m_anchoTwips > 0 && m_altoTwips > 0) {
      const QSize tamano(APixeles(m_anchoTwips), APixeles(m_altoTwips));
      setGeometry(QRect(ventana.center() - QPoint(tamano.width() / 2, tamano.height() / 2), tamano));
    } else {
      setGeometry(ventana);
    }
  }
  const int w = qRound(ATwips(width()));
  const int h = qRound(ATwips(height()));
  for (size_t k = 0; k < m_lineas.size(); ++k) {
    QLabel* linea = m_lineas[k];
    linea->adjustSize();
    const int ancho = qRound(ATwips(linea->width()));
    linea->move(APixeles((w - ancho) / 2), APixeles(h * m_decimas[k] / 10));
  }
}

void Aviso::Muestra(const QColor& fondo, const QColor& texto) {
  m_fondo = fondo;
  for (QLabel* linea : m_lineas) {
    QPalette p = linea->palette();
    p.setColor(QPalette::WindowText, texto);
    linea->setPalette(p);
  }
  Coloca();
  show();
  raise();
  update();
}

void Aviso::mousePressEvent(QMouseEvent* evento) {
  evento->accept();
  emit Pulsado();
}

void Aviso::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_fondo);
  p.setPen(QPen(m_colorTrazo, m_grosorTrazo));
  for (const Trazo& t : m_trazos)
    p.drawLine(QPointF(APixeles(t.x1), APixeles(t.y1)), QPointF(APixeles(t.x2), APixeles(t.y2)));
}

}  // namespace zev
