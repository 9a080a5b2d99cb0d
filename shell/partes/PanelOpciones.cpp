/*
 * Turns a description into a panel of stacked bands and routes presses on it to row signals. A
 * press reaches Pulsa in one of two ways: through the panel's MouseDown, whose y FilaEn converts
 * to a row, or through the event filter on the captions and values, which finds the row by the
 * label. Pulsa drops the title and chooses between LetraPulsada and FilaPulsada. Coloca lays the
 * rows out from m_d, so FijaAncho stores the new width there first.
 */
#include "PanelOpciones.h"

#include "PaletaTema.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

constexpr double kMargenTw = 120;

}  // namespace

PanelOpciones::PanelOpciones(const DescripcionPanelOpciones& d, QWidget* form) : QObject(form), m_d(d) {
  const int n = std::max(1, d.filas);
  // A font row outside 0..n-1 becomes -1, meaning none: MuestraLetra then does nothing, and Pulsa
  // never matches it because it has already returned for negative rows.
  m_filaLetra = d.filaLetra >= 0 && d.filaLetra < n ? d.filaLetra : -1;
  m_cTipo = new PanelPulsable(QStringLiteral("CTipo"), form);
  const double alto = d.altoTwips > 0 ? d.altoTwips : (n + 1) * d.altoFilaTwips;
  DimensionaTw(m_cTipo, d.anchoTwips, alto);
  // The bands first, so that the captions stand over them.
  for (int k = 0; k <= n; ++k) {
    // The last turn, k == n, makes the title's band, which is named after the row count and kept
    // out of m_shapeL so that its indices stay row numbers.
    auto* banda = new QWidget(m_cTipo);
    banda->setObjectName(QStringLiteral("ShapeL%1").arg(k));
    (k < n ? m_shapeL.emplace_back(banda) : m_tituloBanda) = banda;
  }
  m_lblOpciones = new QLabel(m_cTipo);
  m_lblOpciones->setObjectName(QStringLiteral("LblOpciones"));
  m_lblOpciones->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < n; ++k) {
    auto* caption = new EtiquetaClic(m_cTipo);
    caption->setObjectName(QStringLiteral("LblLetra%1").arg(k));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* valor = new EtiquetaClic(m_cTipo);
    valor->setObjectName(QStringLiteral("LblNum%1").arg(k));
    valor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (EtiquetaClic* l : {caption, valor}) l->installEventFilter(this);
    m_lblLetra.push_back(caption);
    m_lblNum.push_back(valor);
  }
  // The bands are plain widgets that ignore the mouse, so a press on one passes up to the panel
  // and arrives here with the panel's own y.
  connect(m_cTipo, &PanelPulsable::MouseDown, this, [this](double, double yTwips) { Pulsa(FilaEn(yTwips)); });
  Coloca();
}

void PanelOpciones::Coloca() {
  const double R = m_d.altoFilaTwips;
  const double ancho = m_d.anchoTwips;
  // Without a given left the value column starts at half the width, rounded down: 4335 gives 2167.
  // A given left stays where it is when the width changes.
  const double valor = m_d.izquierdaValorTwips > 0 ? m_d.izquierdaValorTwips : std::floor(ancho / 2);
  ColocaTw(m_tituloBanda, {0, 0, ancho - 30, R});
  ColocaTw(m_lblOpciones, {0, 0, ancho - 30, R});
  for (int k = 0; k < filas(); ++k) {
    const double arriba = (k + 1) * R;
    ColocaTw(m_shapeL[k], {0, arriba, ancho - 30, R});
    ColocaTw(m_lblLetra[k], {kMargenTw, arriba, valor - 2 * kMargenTw, R});
    ColocaTw(m_lblNum[k], {valor, arriba, ancho - valor - kMargenTw, R});
  }
}

int PanelOpciones::FilaEn(double yTwips) const {
  const double alto = GeometriaTw(m_cTipo).alto;
  if (!(alto > 0)) return -1;
  // With 4 rows in a height of 1500, y = 700 gives floor(5 * 700 / 1500) - 1 = 1. The bottom edge,
  // y = 1500, would give 4, so the clamp brings it back to the last row, 3.
  const int fila = static_cast<int>(std::floor((filas() + 1) * yTwips / alto)) - 1;
  return std::clamp(fila, -1, filas() - 1);
}

// A press on a caption or a value is that row's, and stops there.
bool PanelOpciones::eventFilter(QObject* objeto, QEvent* evento) {
  // Qt sends the second press of a quick pair as a double click; without that type here the pair
  // would count as one press.
  if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(objeto, evento);
  if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) return true;
  for (int k = 0; k < filas(); ++k)
    if (objeto == m_lblLetra[k] || objeto == m_lblNum[k]) {
      Pulsa(k);
      return true;
    }
  return QObject::eventFilter(objeto, evento);
}

void PanelOpciones::Pulsa(int fila) {
  if (fila < 0) return;
  if (fila == m_filaLetra) emit LetraPulsada();
  else emit FilaPulsada(fila);
}

void PanelOpciones::FijaAncho(double anchoTw) {
  m_d.anchoTwips = anchoTw;
  DimensionaTw(m_cTipo, anchoTw, GeometriaTw(m_cTipo).alto);
  // This also gives the font row's value the full band height again, until MuestraLetra next
  // places it.
  Coloca();
}

void PanelOpciones::FijaTitulo(const QString& texto) { m_lblOpciones->setText(texto); }
// The row is not checked here or in FijaValor: it must lie in 0..filas()-1.
void PanelOpciones::FijaCaption(int fila, const QString& texto) { m_lblLetra[fila]->setText(texto); }
void PanelOpciones::FijaValor(int fila, const QString& texto) { m_lblNum[fila]->setText(texto); }

// The height of a line of the font, in whole twips, decides the value's
// top: the band's top plus half of what is left of the band, whole.
void PanelOpciones::MuestraLetra(const QFont& letra, const QString& nombre) {
  if (m_filaLetra < 0) return;
  EtiquetaClic* valor = m_lblNum[m_filaLetra];
  valor->setFont(letra);
  valor->setText(nombre);
  const double h = RedondeaPar(QFontMetricsF(letra, valor).height() * ATwips(1));
  // The top is worked out from the band, not from the label's own place, so repeated calls with
  // other fonts do not add up.
  const RectTw banda = GeometriaTw(m_shapeL[m_filaLetra]);
  const RectTw r = GeometriaTw(valor);
  // A band at 600, 300 high, with a line of 255 gives 600 + floor(45 / 2) = 622. A line taller
  // than the band makes the difference negative and sticks out above and below.
  const double arriba = banda.arriba + std::floor(std::floor(banda.alto - h) / 2);
  ColocaTw(valor, {r.izquierda, arriba, r.ancho, h});
}

void PanelOpciones::AplicaTema(const QColor& titulo, const QColor& banda1, const QColor& banda2,
                               const QColor& texto) {
  // Palettes, not style sheets: a style sheet set again on a theme change
  // would give the captions the system's font instead of the window's.
  m_cTipo->FijaColor(banda1);
  PintaFondo(m_tituloBanda, titulo);
  PintaTexto(m_lblOpciones, QColor(233, 237, 244));
  for (int k = 0; k < filas(); ++k) {
    // The parity of primeraBanda picks the colour of row 0: even starts with banda1, odd with
    // banda2.
    PintaFondo(m_shapeL[k], (k + m_d.primeraBanda) % 2 == 0 ? banda1 : banda2);
    PintaTexto(m_lblLetra[k], texto);
    PintaTexto(m_lblNum[k], texto);
  }
}

}  // namespace zev
