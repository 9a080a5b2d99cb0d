/*
 * Arranges the results table of the game by hand on top of a base panel that is given no rows. The
 * constructor creates and places the labels, FijaTextos fills the captions for a language, and
 * Borra empties the values while leaving captions and level alone.
 */
#include "PanelResultadosCartas.h"

#include "PaletaTema.h"
#include "TextosEjercicio.h"
#include "Disposicion.h"

#include <QLabel>

namespace zev::cartas {
namespace {

DescripcionPanelResultados SinFilas() {
  DescripcionPanelResultados d;
  d.filas = {};
  d.anchoTwips = 4575;
  // Title space, six rows and the level strip: 720 + 2700 + 480 = 3900 twips. These numbers must
  // agree with y0 and alto in the constructor.
  d.altoTwips = 720 + 6 * 450 + 480;
  return d;
}

}  // namespace

PanelResultadosCartas::PanelResultadosCartas(QWidget* padre) : PanelResultadosEjercicio(SinFilas(), padre) {
  auto etiqueta = [this](const QString& nombre, Qt::Alignment alineado) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(alineado | Qt::AlignVCenter);
    return l;
  };
  // Rows top down: time, trios, blocks, plays, points, time per play; the
  // wrong answers of trios and blocks in their own column.
  const std::array<int, 6> filaDe = {1, 2, 3, 4, 5, 6};
  // Maps a row to its value index, which does not follow the screen order: row 3, the plays, shows
  // value 7, and rows 4 and 5 show 5 and 6. Values 2 and 4 are missing because they go in the side
  // column.
  const std::array<int, 6> valorDe = {0, 1, 3, 7, 5, 6};
  const double y0 = 720, alto = 450, caption = 2400, valor = 800, x0 = 120;
  for (int k = 0; k < 8; ++k) m_valor[k] = etiqueta(QStringLiteral("Valor%1").arg(k), Qt::AlignRight);
  for (int r = 0; r < 6; ++r) {
    const double y = y0 + r * alto;
    // Captions are numbered from 1, so m_label3[0] stays null, as does m_label2[0]; neither index
    // may be used.
    m_label3[filaDe[r]] = etiqueta(QStringLiteral("Label3%1").arg(filaDe[r]), Qt::AlignLeft);
    ColocaTw(m_label3[filaDe[r]], {x0, y, caption, alto});
    ColocaTw(m_valor[valorDe[r]], {x0 + caption, y, valor, alto});
  }
  m_label2[1] = etiqueta(QStringLiteral("Label21"), Qt::AlignCenter);
  // The heading sits level with the time row, which has no wrong answers, so the column's values
  // start one row below.
  ColocaTw(m_label2[1], {x0 + caption + valor, y0, valor + 300, alto});
  ColocaTw(m_valor[2], {x0 + caption + valor, y0 + alto, valor, alto});
  ColocaTw(m_valor[4], {x0 + caption + valor, y0 + 2 * alto, valor, alto});
  m_label2[2] = etiqueta(QStringLiteral("Label22"), Qt::AlignLeft);
  ColocaTw(m_label2[2], {x0 + caption + valor + 60, y0 + 5 * alto, valor, alto});
  m_label2[2]->setText(QStringLiteral("(s)"));
  m_nivel = etiqueta(QStringLiteral("PNivel"), Qt::AlignCenter);
  ColocaTw(m_nivel, {x0, y0 + 6 * alto, 4575 - 2 * x0, 420});
}

void PanelResultadosCartas::FijaTextos(const TextosEjercicio& t) {
  LabelR(5)->setText(t.Idioma(94));
  m_label3[1]->setText(t.Idioma(121) + QStringLiteral(" (m:s)"));
  m_label3[2]->setText(t.Idioma(156) + u' ' + t.Idioma(164));
  m_label3[3]->setText(t.Idioma(155) + u' ' + t.Idioma(164));
  m_label3[4]->setText(t.Idioma(183));
  m_label3[5]->setText(t.Idioma(151));
  m_label3[6]->setText(t.Idioma(152));
  m_label2[1]->setText(t.Idioma(158));
}

void PanelResultadosCartas::Colorea(const QColor& fondo, const QColor& texto) {
  PanelResultadosEjercicio::Colorea(fondo, texto);
  // The search also finds the labels created by the base class, so the whole panel gets one pair
  // of colours.
  for (QLabel* l : findChildren<QLabel*>()) PintaColores(l, texto, fondo);
}

void PanelResultadosCartas::Borra() {
  PanelResultadosEjercicio::Borra();
  for (QLabel* v : m_valor) v->clear();
}

}  // namespace zev::cartas
