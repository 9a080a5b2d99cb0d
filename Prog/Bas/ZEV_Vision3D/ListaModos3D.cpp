/*
 * Lays out a title and eight clickable captions as nine equal stripes and turns presses into two
 * signals: a caption's click sends its mode, and a press elsewhere on the panel sends its height,
 * from which the receiver works out the stripe. Colours and mark work together: Colorea stores the
 * highlight and paints the stripes, then calls Marca, which compares that highlight with the one
 * last put on the captions to know whether all of them need a new style.
 */
#include "ListaModos3D.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace zev {

ListaModos3D::ListaModos3D(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmSeleccion"));
  setAttribute(Qt::WA_StyledBackground);
  ColocaTwips(this, 0, 0, kAnchoTw, 9 * kAltoFranjaTw);
  m_titulo = new QLabel(this);
  m_titulo->setObjectName(QStringLiteral("LblSeleccion"));
  m_titulo->setAlignment(Qt::AlignCenter);
  // Lets a press on the title through to the panel, which reports it like one on the bare stripes.
  m_titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  ColocaTwips(m_titulo, 0, 0, kAnchoTw, kAltoFranjaTw);
  for (int i = 0; i < kModos; ++i) {
    auto* e = new EtiquetaClic(this);
    e->setObjectName(QStringLiteral("Selecc%1").arg(i));
    ColocaTwips(e, 120, (i + 1) * kAltoFranjaTw, kAnchoTw - 240, kAltoFranjaTw);
    connect(e, &EtiquetaClic::Click, this, [this, i] { emit Selecc_Click(i); });
    m_modos[i] = e;
  }
}

void ListaModos3D::FijaAncho(double anchoTw) {
  ColocaTwips(this, ATwips(x()), ATwips(y()), anchoTw, 9 * kAltoFranjaTw);
  ColocaTwips(m_titulo, 0, 0, anchoTw, kAltoFranjaTw);
  for (int i = 0; i < kModos; ++i) ColocaTwips(m_modos[i], 120, (i + 1) * kAltoFranjaTw, anchoTw - 240, kAltoFranjaTw);
}

void ListaModos3D::FijaTextos(const QString& titulo, const std::array<QString, kModos>& modos) {
  m_titulo->setText(titulo);
  for (int i = 0; i < kModos; ++i) m_modos[i]->setText(modos[i]);
}

void ListaModos3D::Colorea(const QColor& impar, const QColor& par, const QColor& titulo, const QColor& resalte) {
  m_resalte = resalte;
  const int alto = APixeles(kAltoFranjaTw);
  // The stripes as one gradient of hard stops: odd stripes, even stripes,
  // the title strip on top.
  QString paradas;
  for (int k = 0; k < 9; ++k) {
    const QColor c = k == 0 ? titulo : (k % 2 == 1 ? impar : par);
    // Each stripe has a stop of its colour at both ends, the second 0.0001 short of the next
    // stripe, so the colour changes abruptly. Stripe 1 runs from 0.1111 to 0.2221.
    const double a = static_cast<double>(k * alto) / (9 * alto), b = static_cast<double>((k + 1) * alto) / (9 * alto) - 1e-4;
    paradas += QStringLiteral("stop:%1 %2, stop:%3 %2,").arg(a).arg(c.name()).arg(b);
  }
  paradas.chop(1);
  setStyleSheet(QStringLiteral("#FrmSeleccion{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,%1);}"
                               "#LblSeleccion{color:rgb(233,237,244);font:bold 11pt 'Arial';}")
                    .arg(paradas));
  Marca(m_marcado);
}

// Only the captions whose colour changes take a style again: each new
// style sheet costs the caption a whole new style.
void ListaModos3D::Marca(int modo) {
  // A new highlight, or the first call, restyles all captions; otherwise only the old and the new
  // mode's captions change.
  const bool todas = !m_resaltePuesto || *m_resaltePuesto != m_resalte;
  const int antes = m_marcado;
  m_marcado = modo;
  if (!todas && antes == modo) return;
  for (int i = 0; i < kModos; ++i)
    if (todas || i == antes || i == modo)
      m_modos[i]->setStyleSheet(QStringLiteral("color:%1;background:transparent;font:bold 10pt 'Arial';")
                                    .arg(i == modo ? m_resalte.name() : QStringLiteral("white")));
  m_resaltePuesto = m_resalte;
}

// A press on a caption is the caption's click alone.
void ListaModos3D::mousePressEvent(QMouseEvent* evento) {
  QWidget* debajo = childAt(evento->position().toPoint());
  for (EtiquetaClic* e : m_modos)
    if (debajo == e) {
      evento->accept();
      return;
    }
  emit MouseDown(evento->position().y(), height());
  QWidget::mousePressEvent(evento);
}

}  // namespace zev
