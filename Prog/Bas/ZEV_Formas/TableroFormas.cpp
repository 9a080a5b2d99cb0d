/*
 * Paints a pad of three by three cells and reports mouse presses on it as a signal with the button
 * and the point. It changes nothing in the exercise itself: whoever receives the signal passes the
 * point to CeldaEn to learn which cell was meant. Painting, hit testing and the placing of the two
 * labels each divide the current size by three, so they have to keep the same grid.
 */
#include "TableroFormas.h"

#include "EtiquetaClic.h"
#include "PaletaTema.h"

#include <QMouseEvent>
#include <QPainter>

namespace zev {

TableroFormas::TableroFormas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Tablero"));
  const auto etiqueta = [this](const char* nombre, const char* texto) {
    auto* l = new EtiquetaClic(this);
    l->setObjectName(QLatin1String(nombre));
    l->setText(QString::fromUtf8(texto));
    l->setAlignment(Qt::AlignCenter);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(12);
    l->setFont(letra);
    return l;
  };
  m_ok = etiqueta("OK", "OK");
  m_fin = etiqueta("Fin", "Fin");
  hide();
}

void TableroFormas::Colorea(const QColor& fondo) {
  m_fondo = fondo;
  for (QLabel* l : {static_cast<QLabel*>(m_ok), static_cast<QLabel*>(m_fin)}) PintaColores(l, Qt::white, fondo);
  update();
}

void TableroFormas::FijaTextos(const QString& ok, const QString& fin) {
  m_ok->setText(ok);
  m_fin->setText(fin);
}

TableroFormas::Celda TableroFormas::CeldaEn(QPoint p) const {
  if (width() <= 0 || height() <= 0) return Celda::Ninguna;
  // Integer division gives columns and rows 1 to 3. With a width of 145, x = 48 gives 144 / 145 +
  // 1 = 1, x = 49 gives 2 and x = 144 gives 3.
  const int columna = p.x() * 3 / width() + 1;
  const int fila = p.y() * 3 / height() + 1;
  if (columna == 2 && fila == 2) return Celda::Centro;
  if (columna == 2 && fila == 1) return Celda::Arriba;
  if (columna == 2 && fila == 3) return Celda::Abajo;
  if (columna == 1 && fila == 2) return Celda::Izquierda;
  if (columna == 3 && fila == 2) return Celda::Derecha;
  return Celda::Ninguna;
}

void TableroFormas::resizeEvent(QResizeEvent*) {
  const int c = width() / 3;
  const int f = height() / 3;
  m_ok->setGeometry(c, f, c, f);
  // The last cell takes the pixels the division leaves over: a width of 145 gives c = 48, so this
  // label starts at 96 and is 49 wide.
  m_fin->setGeometry(2 * c, 2 * f, width() - 2 * c, height() - 2 * f);
}

void TableroFormas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_fondo);
  const double c = width() / 3.0;
  const double f = height() / 3.0;
  const QColor gris(192, 192, 192);
  // The five squares of the cross, each with its sign; the centre holds OK.
  const struct {
    int columna, fila;
    int signo;  // 1 plus, -1 minus, 0 none
  } cuadros[] = {{1, 1, 0}, {1, 0, 1}, {2, 1, 1}, {1, 2, -1}, {0, 1, -1}};
  // Columns and rows count from 0 here, but from 1 in CeldaEn. The plus squares, above and to the
  // right, are the cells that enlarge the copy.
  for (const auto& q : cuadros) {
    const QRectF r(q.columna * c + 4, q.fila * f + 4, c - 8, f - 8);
    p.setPen(QPen(gris, 2));
    p.setBrush(m_fondo);
    p.drawRect(r);
    if (q.signo == 0) continue;
    p.setPen(QPen(Qt::white, 4));
    const QPointF m = r.center();
    const double l = r.width() / 4;
    p.drawLine(QPointF(m.x() - l, m.y()), QPointF(m.x() + l, m.y()));
    if (q.signo > 0) p.drawLine(QPointF(m.x(), m.y() - l), QPointF(m.x(), m.y() + l));
  }
}

void TableroFormas::mousePressEvent(QMouseEvent* evento) {
  emit Pulsado(evento->button() == Qt::RightButton ? 2 : 1, evento->position().toPoint());
}

}  // namespace zev
