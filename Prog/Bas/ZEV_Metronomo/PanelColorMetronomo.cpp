/*
 * Lays out two captions and five colour swatches and turns presses on them into signals that carry
 * the caption's or swatch's number. Colours only flow in: Muestra paints what it is given into the
 * style sheets and no copy is kept, so code that answers a click must call Muestra again to show a
 * change.
 */
#include "PanelColorMetronomo.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

namespace zev::metronomo {
namespace {

constexpr double kAnchoTw = 3330;
constexpr double kLadoTw = 450;
constexpr double kPasoTw = 780;

// A click on a caption or a swatch is its own: the panel behind it must
// not take the same press.
EtiquetaClic* Crea(QWidget* padre, const QString& nombre, const RectTw& r) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->setAttribute(Qt::WA_NoMousePropagation);
  e->setCursor(Qt::PointingHandCursor);
  ColocaTw(e, r);
  return e;
}

}  // namespace

PanelColorMetronomo::PanelColorMetronomo(QWidget* padre) : PanelPulsable(QStringLiteral("FrmColor"), padre) {
  const double filas[2] = {90, 1080};
  for (int k = 0; k < 2; ++k) {
    m_lblCol[k] = Crea(this, QStringLiteral("LblCol%1").arg(k + 1), {120, filas[k], kAnchoTw - 240, 330});
    connect(m_lblCol[k], &EtiquetaClic::Click, this, [this, k] { emit LblCol_Click(k + 1); });
  }
  for (int i = 0; i < 5; ++i) {
    // Swatch 0 stands alone under the first caption and 1 to 4 share the second row from the same
    // left edge: swatch 3 starts at 120 + 780 × 2 = 1680.
    const double izquierda = 120 + kPasoTw * (i == 0 ? 0 : i - 1);
    const double arriba = (i == 0 ? filas[0] : filas[1]) + 390;
    m_colFig[i] = Crea(this, QStringLiteral("ColFig%1").arg(i), {izquierda, arriba, kPasoTw - 180, kLadoTw});
    connect(m_colFig[i], &EtiquetaClic::Click, this, [this, i] { emit ColFig_Click(i); });
  }
  // The height follows the swatches' second row: 1080 + 390 + 450 + 120 = 2040.
  DimensionaTw(this, kAnchoTw, filas[1] + 390 + kLadoTw + 120);
  connect(this, &PanelPulsable::MouseDown, this, [this](double, double) { emit FrmColor_Click(); });
}

void PanelColorMetronomo::FijaTextos(const QString& fondo, const QString& cuadro) {
  m_lblCol[0]->setText(fondo);
  m_lblCol[1]->setText(cuadro);
}

void PanelColorMetronomo::Muestra(const std::array<QColor, 5>& colores) {
  for (int i = 0; i < 5; ++i)
    m_colFig[i]->setStyleSheet(QStringLiteral("background:%1;border:1px solid rgb(0,0,0);").arg(colores[i].name()));
}

void PanelColorMetronomo::Colorea(const QColor& fondo, const QColor& texto) {
  FijaColor(fondo);
  for (EtiquetaClic* l : m_lblCol) PintaTexto(l, texto);
}

}  // namespace zev::metronomo
