/*
 * Lays out a colour panel of striped bands, four captions under a title, and seven colour
 * swatches, and turns clicks on them into signals. Captions and swatches report their own index,
 * while a press on a band falls through to the panel, which passes on its height. Muestra sets the
 * swatches' colours and Colorea the colours of the bands and texts, independently of each other.
 */
#include "PanelColorParquetry.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

namespace zev::parquetry {
namespace {

constexpr double kMuestraTw = 705;

// A click on a caption or a swatch is its own: the panel behind it must
// not take the same press.
EtiquetaClic* Crea(QWidget* padre, const QString& nombre, const RectTw& r) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(nombre);
  e->setAttribute(Qt::WA_NoMousePropagation);
  ColocaTw(e, r);
  return e;
}

// A band is a plain fill the clicks go through to the panel.
QWidget* Banda(QWidget* padre, const QString& nombre, const RectTw& r) {
  auto* w = new QWidget(padre);
  w->setObjectName(nombre);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setAutoFillBackground(true);
  ColocaTw(w, r);
  return w;
}

}  // namespace

PanelColorParquetry::PanelColorParquetry(QWidget* padre) : PanelPulsable(QStringLiteral("FrmColor"), padre) {
  const double b = kBandaTw;
  // The bands are created before the captions and swatches because later siblings are stacked on
  // top; the other way round, the fills would cover them.
  m_shC[4] = Banda(this, QStringLiteral("ShC4"), {6, 6, kAnchoTw - 12, b - 6});
  for (int k = 0; k < 3; ++k) m_shC[k] = Banda(this, QStringLiteral("ShC%1").arg(k), {0, b * (k + 1), kAnchoTw, b});
  // The last band takes all the height left under the first three rows, since it holds both a
  // caption and the row of piece swatches.
  m_shC[3] = Banda(this, QStringLiteral("ShC3"), {0, 4 * b, kAnchoTw, kAltoTw - 4 * b});
  m_lblColor = Crea(this, QStringLiteral("LblColor"), {120, 150, kAnchoTw - 240, 330});
  m_lblColor->setAlignment(Qt::AlignCenter);
  connect(m_lblColor, &EtiquetaClic::Click, this, &PanelColorParquetry::LblColor_Click);
  for (int k = 0; k < 4; ++k) {
    // The first three captions are narrower to leave room for the swatch at the right end of their
    // row.
    const double ancho = k < 3 ? kAnchoTw - kMuestraTw - 240 : kAnchoTw - 240;
    m_lblJ[k] = Crea(this, QStringLiteral("LblJ%1").arg(k), {120, b * (k + 1) + 150, ancho, 330});
    // The row is captured by value because the loop variable is gone by the time of a click.
    connect(m_lblJ[k], &EtiquetaClic::Click, this, [this, k] { emit LblJ_Click(k); });
  }
  // Background, silhouette, outline at the right end of their rows; the
  // four pieces side by side under the last caption.
  const std::array<int, 3> aLaDerecha = {0, 5, 6};
  // The swatch number is not the row number: rows 0, 1 and 2 hold swatches 0, 5 and 6, which
  // leaves 1 to 4 for the pieces.
  for (int k = 0; k < 3; ++k)
    m_lblCol[aLaDerecha[k]] = Crea(this, QStringLiteral("LblCol%1").arg(aLaDerecha[k]),
                                   {kAnchoTw - kMuestraTw - 60, b * (k + 1), kMuestraTw, b});
  // A quarter of the width that remains after a margin of 60 on each side.
  const double paso = (kAnchoTw - 120) / 4;
  for (int i = 1; i <= 4; ++i)
    m_lblCol[i] = Crea(this, QStringLiteral("LblCol%1").arg(i), {60 + paso * (i - 1), 5 * b, kMuestraTw, b});
  for (int i = 0; i < 7; ++i) connect(m_lblCol[i], &EtiquetaClic::Click, this, [this, i] { emit LblCol_Click(i); });
  DimensionaTw(this, kAnchoTw, kAltoTw);
  connect(this, &PanelPulsable::MouseDown, this, [this](double, double y) { emit FrmColor_MouseDown(y); });
}

void PanelColorParquetry::FijaTextos(const QString& titulo, const std::array<QString, 4>& filas) {
  m_lblColor->setText(titulo);
  for (int k = 0; k < 4; ++k) m_lblJ[k]->setText(filas[k]);
}

// The colours come in swatch order: background, the four pieces, silhouette, outline. A copy is
// kept so that colorMuestra can answer without reading a style sheet back.
void PanelColorParquetry::Muestra(const std::array<QColor, 7>& colores) {
  m_colores = colores;
  for (int i = 0; i < 7; ++i)
    m_lblCol[i]->setStyleSheet(QStringLiteral("background:%1;border:1px solid rgb(0,0,0);").arg(colores[i].name()));
}

// An index outside 0..6 gives an invalid colour rather than reading past the array.
QColor PanelColorParquetry::colorMuestra(int i) const { return i >= 0 && i < 7 ? m_colores[i] : QColor(); }

// Changing the Window role is enough for the bands because Banda turned on their automatic
// background fill. Bands 0 and 2 take t1, 1 and 3 take t2, and the title band takes t6.
void PanelColorParquetry::Colorea(const QColor& t1, const QColor& t2, const QColor& t3, const QColor& t6) {
  const auto pinta = [](QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
  };
  for (int k = 0; k < 4; ++k) pinta(m_shC[k], k % 2 == 0 ? t1 : t2);
  pinta(m_shC[4], t6);
  for (EtiquetaClic* l : m_lblJ) PintaTexto(l, t3);
  // The title's colour is fixed and does not follow the colours passed in.
  PintaTexto(m_lblColor, QColor(233, 237, 244));
}

}  // namespace zev::parquetry
