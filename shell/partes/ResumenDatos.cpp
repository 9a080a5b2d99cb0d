/*
 * Lays out a fixed-size panel of labels in a two-column grid and leaves it hidden until it is
 * shown from outside. The constructor settles the number of rows and lines for good; Fija then
 * fills them by one running index, and Colorea paints the whole panel with a single style sheet.
 */
#include "ResumenDatos.h"

#include "PaletaTema.h"
#include "Twips.h"

#include <QGridLayout>
#include <QLabel>

namespace zev {

ResumenDatos::ResumenDatos(int filas, int lineas, double anchoTwips, double altoTwips, QWidget* padre)
    : QWidget(padre) {
  setObjectName(QStringLiteral("SDatos"));
  setAutoFillBackground(true);
  // Its face is painted from the style sheet `Colorea` gives it.
  setAttribute(Qt::WA_StyledBackground);
  setFixedSize(APixeles(anchoTwips), APixeles(altoTwips));
  auto* rejilla = new QGridLayout(this);
  auto etiqueta = [this](const QString& nombre, Qt::Alignment alineacion) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(alineacion);
    return l;
  };
  m_titulo = etiqueta(QStringLiteral("LabelS%1").arg(filas), Qt::AlignCenter);
  rejilla->addWidget(m_titulo, 0, 0, 1, 2);
  // Grid row 0 is the title's, hence k + 1. With 3 rows and 2 lines, SDato0 to SDato2 sit beside
  // their captions while SDato3 and SDato4 span both columns.
  for (int k = 0; k < filas + lineas; ++k) {
    const bool fila = k < filas;
    m_sDato.push_back(etiqueta(QStringLiteral("SDato%1").arg(k),
                               (fila ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    if (fila) {
      m_labelS.push_back(etiqueta(QStringLiteral("LabelS%1").arg(k), Qt::AlignLeft | Qt::AlignVCenter));
      m_labelS.back()->setWordWrap(true);
      rejilla->addWidget(m_labelS.back(), k + 1, 0);
      rejilla->addWidget(m_sDato.back(), k + 1, 1);
    } else {
      rejilla->addWidget(m_sDato.back(), k + 1, 0, 1, 2);
    }
  }
  hide();
}

void ResumenDatos::Fija(int k, const QString& caption, const QString& valor) {
  // Past the rows there is no caption label, so caption is ignored there; k must be at least 0 and
  // below rows plus lines.
  if (k < filas()) m_labelS[k]->setText(caption);
  m_sDato[k]->setText(valor);
}

void ResumenDatos::Colorea(const QColor& fondo, const QColor& franja, const QColor& texto) {
  FijaHojaConLetras(this, QStringLiteral("#%1{background:%2;} QLabel{color:%3; border-bottom:1px solid %4;}")
                              .arg(objectName(), fondo.name(), texto.name(), franja.name()));
}

}  // namespace zev
