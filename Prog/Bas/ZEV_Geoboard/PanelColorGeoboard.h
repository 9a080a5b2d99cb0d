#pragma once

// The geoboard's colour panel FrmColor, ten bands of its height: the title
// band with the colour mode's name LblColor, five role rows (each its
// swatch LblCol(k) and caption LblJ(k): background, buttons, pegs, model
// sides, model fill), then the caption LblJ(5) over the fifteen band
// swatches LblCol(5..19), three rows of five. It shows the twenty slots it
// is given and reports the presses; the form assigns the palettes' picks.
// Made shorter than designed (a small screen), its bands share the height
// it is given.

#include "PanelPulsable.h"

#include "Disposicion.h"

#include <QColor>

#include <array>
#include <utility>
#include <vector>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::geoboard {

class PanelColorGeoboard final : public PanelPulsable {
  Q_OBJECT
 public:
  static constexpr double kAnchoTw = 3650;
  static constexpr double kAltoTw = 6575;
  static constexpr int kBandas = 10;
  static constexpr int kSlots = 20;

  explicit PanelColorGeoboard(QWidget* padre);

  EtiquetaClic* LblColor() const { return m_lblColor; }
  EtiquetaClic* LblCol(int k) const { return m_lblCol[k]; }
  EtiquetaClic* LblJ(int k) const { return m_lblJ[k]; }
  // The row of a press at y twips down the panel: Int(10 y / height) - 1,
  // -1 for the title band.
  static int FilaDe(double yTwips, double altoTwips);

  void FijaModo(const QString& nombre);
  void FijaCaptions(const std::array<QString, 6>& captions);
  void Muestra(const std::array<QColor, kSlots>& colores);
  // The theme: the title band, the two stripes and the text.
  void Colorea(const QColor& titulo, const QColor& raya1, const QColor& raya2, const QColor& texto);

 signals:
  // The title band or the mode's name.
  void TituloPulsado();
  // A role row 0..4 outside its swatch and caption.
  void FilaPulsada(int k);
  void LblJ_Click(int k);
  void LblCol_Click(int k);

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // Each control at its design place, its top and height in the panel's
  // share of its designed height.
  void ColocaDiseno();
  std::vector<std::pair<QWidget*, RectTw>> m_diseno;
  QWidget* m_titulo = nullptr;
  EtiquetaClic* m_lblColor = nullptr;
  std::array<QWidget*, 5> m_bandas{};
  std::array<EtiquetaClic*, kSlots> m_lblCol{};
  std::array<EtiquetaClic*, 6> m_lblJ{};
};

}  // namespace zev::geoboard
