/*
 * Lays out a column of colour captions and swatches in twips and turns clicks on them into signals
 * that carry the index of the role. Presses on these labels are stopped in eventFilter, while
 * presses elsewhere stay with the base panel, and FilaDe converts a height into a band row. The
 * panel stores no colours of its own: Colorea and MuestraColores write them straight into the
 * palettes of the labels.
 */
#include "PanelColorCartas.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>

namespace zev::cartas {
namespace {

constexpr double kB = PanelColorCartas::kBandaTw;
// The figure colours' rows: a caption band over a swatch band.
constexpr double kArribaFiguras = 5 * kB;

EtiquetaClic* Etiqueta(QWidget* padre, const QString& nombre) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->setCursor(Qt::PointingHandCursor);
  // The parent must be the panel itself, since its eventFilter is what keeps the press from acting
  // twice.
  e->installEventFilter(padre);
  return e;
}

}  // namespace

PanelColorCartas::PanelColorCartas(QWidget* padre) : PanelPulsable(QStringLiteral("FrmColor"), padre) {
  DimensionaTw(this, kAnchoTw, kBandas * kB);
  // The stripes lie under the captions and let presses through to the panel.
  for (int k = 0; k < 6; ++k) {
    m_shape1[k] = new QLabel(this);
    // The last two names are crossed: index 4, the title bar, is called Shape1(5), and index 5,
    // the ground of the figure colours, Shape1(4).
    m_shape1[k]->setObjectName(QStringLiteral("Shape1(%1)").arg(k == 4 ? 5 : k < 4 ? k : 4));
    m_shape1[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ColocaTw(m_shape1[4], {0, 0, kAnchoTw, kB});
  for (int k = 0; k < 4; ++k) ColocaTw(m_shape1[k], {0, (k + 1) * kB, kAnchoTw, kB});
  ColocaTw(m_shape1[5], {0, kArribaFiguras, kAnchoTw, 4 * kB});
  m_lblColor = Etiqueta(this, QStringLiteral("LblColor"));
  m_lblColor->setAlignment(Qt::AlignCenter);
  ColocaTw(m_lblColor, {600, 40, kAnchoTw - 1200, kB - 80});
  connect(m_lblColor, &EtiquetaClic::Click, this, &PanelColorCartas::LblColor_Click);
  for (int k = 0; k < 6; ++k) {
    m_lblJ[k] = Etiqueta(this, QStringLiteral("LblJ(%1)").arg(k));
    const double arriba = k < 4 ? (k + 1) * kB : kArribaFiguras + (k - 4) * 2 * kB;
    ColocaTw(m_lblJ[k], {120, arriba + 40, k < 4 ? 2100 : kAnchoTw - 240, kB - 80});
    connect(m_lblJ[k], &EtiquetaClic::Click, this, [this, k] { emit LblJ_Click(k); });
  }
  for (int k = 0; k < 10; ++k) {
    m_colFig[k] = Etiqueta(this, QStringLiteral("ColFig(%1)").arg(k));
    m_colFig[k]->setAutoFillBackground(true);
    if (k < 4) {
      ColocaTw(m_colFig[k], {2340, (k + 1) * kB + 50, 870, kB - 100});
    } else {
      // Dense 4, 6, 8 in the first row, light 5, 7, 9 in the second.
      const int fila = (k - 4) % 2;
      const int columna = (k - 4) / 2;
      // For k = 9, fila is 1 and columna 2, so the swatch lies at x = 360 + 2 * 960 = 2280 and y =
      // 2000 + 3 * 400 + 40 = 3240.
      ColocaTw(m_colFig[k], {360.0 + columna * 960, kArribaFiguras + (2 * fila + 1) * kB + 40, 780, kB - 80});
    }
    connect(m_colFig[k], &EtiquetaClic::Click, this, [this, k] { emit ColFig_Click(k); });
  }
}

bool PanelColorCartas::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true ends the event, so neither the label nor the panel handles it. The double click
  // is listed because Qt sends it in place of the second press.
  if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) return true;
  return PanelPulsable::eventFilter(objeto, evento);
}

int PanelColorCartas::FilaDe(double yTwips) const {
  const double alto = ATwips(height());
  // The actual height is used, not kBandaTw, so the rows still fit after a resize. With a height
  // of 3600, y = 900 gives 9 * 900 / 3600 = 2.25 and so row 1. A panel without height answers -1,
  // the same as the title.
  if (alto <= 0) return -1;
  return static_cast<int>(Int(kBandas * yTwips / alto)) - 1;
}

void PanelColorCartas::FijaTextos(const QString& modo, const std::array<QString, 6>& captions) {
  m_lblColor->setText(modo);
  for (int k = 0; k < 6; ++k) m_lblJ[k]->setText(captions[k]);
}

void PanelColorCartas::Colorea(const QColor& panel, const QColor& raya1, const QColor& raya2, const QColor& texto,
                               const QColor& barra) {
  FijaColor(panel);
  // Through the palettes: a style sheet would take the captions' fonts on
  // a theme change.
  for (int k = 0; k < 4; ++k) PintaColores(m_shape1[k], texto, k % 2 ? raya2 : raya1);
  PintaColores(m_shape1[4], texto, barra);
  PintaColores(m_shape1[5], texto, panel);
  PintaTexto(m_lblColor, QColor(233, 237, 244));
  for (EtiquetaClic* l : m_lblJ) PintaTexto(l, texto);
}

void PanelColorCartas::MuestraColores(const std::array<QColor, 10>& colores) {
  for (int k = 0; k < 10; ++k) {
    // Starts from the label's present palette so that only the Window role changes.
    QPalette p = m_colFig[k]->palette();
    p.setColor(QPalette::Window, colores[k]);
    m_colFig[k]->setPalette(p);
  }
}

}  // namespace zev::cartas
