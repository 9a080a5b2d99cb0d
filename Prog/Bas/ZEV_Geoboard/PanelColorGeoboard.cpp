/*
 * Builds a colour chooser from painted bands and clickable labels, shows the colours it is handed
 * and turns presses into signals. The constructor records each control with its design rectangle
 * in m_diseno, and ColocaDiseno places them all from that list, again at each resize. Slots 0 to 4
 * sit in the role rows and 5 to 19 in the grid below. A press on a swatch or caption comes out
 * with its own index, while one on the bare panel or a band goes through FilaDe to find its row.
 */
#include "PanelColorGeoboard.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace zev::geoboard {
namespace {

// In design twips, seven bands of 600 and three swatch rows of 705 come to 6315, which must stay
// within kAltoTw (6575) for the last row to show whole.
constexpr double kBandaTw = 600;
constexpr double kMuestraTw = 705;
constexpr double kCaptionTw = 840;

using Diseno = std::vector<std::pair<QWidget*, RectTw>>;

// A click on a caption or a swatch is its own: the panel behind it must
// not take the same press.
EtiquetaClic* Crea(QWidget* padre, const QString& nombre, const RectTw& r, Diseno& diseno) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->setAttribute(Qt::WA_NoMousePropagation);
  diseno.emplace_back(e, r);
  return e;
}

// A band only paints: the press passes through it to the panel, whose handler works out the row
// from the height of the press.
QWidget* Banda(QWidget* padre, const QString& nombre, const RectTw& r, Diseno& diseno) {
  auto* w = new QWidget(padre);
  w->setObjectName(nombre);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  diseno.emplace_back(w, r);
  return w;
}

}  // namespace

PanelColorGeoboard::PanelColorGeoboard(QWidget* padre) : PanelPulsable(QStringLiteral("FrmColor"), padre) {
  Diseno& d = m_diseno;
  m_titulo = Banda(this, QStringLiteral("Shape1_5"), {6, 6, kAnchoTw - 12, kBandaTw - 12}, d);
  m_lblColor = Crea(this, QStringLiteral("LblColor"), {120, 120, kAnchoTw - 240, kBandaTw - 240}, d);
  m_lblColor->setAlignment(Qt::AlignCenter);
  connect(m_lblColor, &EtiquetaClic::Click, this, &PanelColorGeoboard::TituloPulsado);
  // The band is made before its swatch and caption because Qt stacks later siblings on top; made
  // last, it would cover them.
  for (int k = 0; k < 5; ++k) {
    const double arriba = kBandaTw * (k + 1);
    m_bandas[k] = Banda(this, QStringLiteral("Shape1_%1").arg(k), {0, arriba, kAnchoTw, kBandaTw}, d);
    m_lblCol[k] = Crea(this, QStringLiteral("LblCol%1").arg(k), {0, arriba, kMuestraTw, kBandaTw}, d);
    m_lblJ[k] = Crea(this, QStringLiteral("LblJ%1").arg(k),
                     {kCaptionTw, arriba + 150, kAnchoTw - kCaptionTw - 60, 330}, d);
  }
  m_lblJ[5] = Crea(this, QStringLiteral("LblJ5"), {120, kBandaTw * 6 + 150, kAnchoTw - 240, 330}, d);
  m_lblJ[5]->setAlignment(Qt::AlignCenter);
  // Three rows of five band swatches, evenly spaced across the panel.
  const double paso = (kAnchoTw - kMuestraTw) / 4;
  // The step is (3650 - 705) / 4 = 736.25, so the columns start at 0, 736, 1473, 2209 and 2945,
  // and the last ends exactly at the right edge. For i = 7 the slot is 12, in column 2 and row 1,
  // at 1473, 4905.
  for (int i = 0; i < 15; ++i) {
    const int k = 5 + i;
    m_lblCol[k] = Crea(this, QStringLiteral("LblCol%1").arg(k),
                       {std::round(paso * (i % 5)), kBandaTw * 7 + kMuestraTw * (i / 5), kMuestraTw, kMuestraTw}, d);
  }
  DimensionaTw(this, kAnchoTw, kAltoTw);
  // Qt holds back the resize event of a widget not yet shown, so the first placing is asked for
  // here.
  ColocaDiseno();
  for (int k = 0; k < kSlots; ++k) connect(m_lblCol[k], &EtiquetaClic::Click, this, [this, k] { emit LblCol_Click(k); });
  for (int k = 0; k < 6; ++k) connect(m_lblJ[k], &EtiquetaClic::Click, this, [this, k] { emit LblJ_Click(k); });
  connect(this, &PanelPulsable::MouseDown, this, [this](double, double y) {
    const int fila = FilaDe(y, ATwips(height()));
    if (fila == -1) emit TituloPulsado();
    else if (fila >= 0 && fila <= 4) emit FilaPulsada(fila);
  });
}

// Works from the design rectangles, not the current ones, so rounding does not build up over
// repeated resizes. At 5260 twips high the share is 0.8 and a top of 600 becomes 480; widths stay,
// and a taller panel is not stretched.
void PanelColorGeoboard::ColocaDiseno() {
  const double k = height() > 0 ? std::min(1.0, ATwips(height()) / kAltoTw) : 1.0;
  for (const auto& [w, r] : m_diseno) ColocaTw(w, {r.izquierda, r.arriba * k, r.ancho, r.alto * k});
}

void PanelColorGeoboard::resizeEvent(QResizeEvent* evento) {
  PanelPulsable::resizeEvent(evento);
  ColocaDiseno();
}

// At full height a press at 2000 gives floor(3.04) - 1 = 2. The rows below the role rows give 5 or
// more and a panel without height gives -2, which the press handler lets pass in silence.
int PanelColorGeoboard::FilaDe(double yTwips, double altoTwips) {
  if (altoTwips <= 0) return -2;
  return static_cast<int>(std::floor(kBandas * yTwips / altoTwips)) - 1;
}

void PanelColorGeoboard::FijaModo(const QString& nombre) { m_lblColor->setText(nombre); }

void PanelColorGeoboard::FijaCaptions(const std::array<QString, 6>& captions) {
  for (int k = 0; k < 6; ++k) m_lblJ[k]->setText(captions[k]);
}

// A swatch whose colour is unchanged keeps its style sheet: the start-up
// shows the colours several times over, and each new sheet is parsed and
// polished again.
void PanelColorGeoboard::Muestra(const std::array<QColor, kSlots>& colores) {
  for (int k = 0; k < kSlots; ++k) {
    const QString hoja = QStringLiteral("background:%1;border:1px solid rgb(0,0,0);").arg(colores[k].name());
    if (m_lblCol[k]->styleSheet() != hoja) m_lblCol[k]->setStyleSheet(hoja);
  }
}

void PanelColorGeoboard::Colorea(const QColor& titulo, const QColor& raya1, const QColor& raya2,
                                 const QColor& texto) {
  FijaColor(raya1);
  PintaFondo(m_titulo, titulo);
  PintaTexto(m_lblColor, QColor(233, 237, 244));
  for (int k = 0; k < 5; ++k) PintaFondo(m_bandas[k], k % 2 == 0 ? raya1 : raya2);
  for (EtiquetaClic* l : m_lblJ) PintaTexto(l, texto);
}

}  // namespace zev::geoboard
