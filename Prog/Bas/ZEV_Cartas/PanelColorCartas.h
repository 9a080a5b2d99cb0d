#pragma once

// The cards game's colour panel "FrmColor": nine bands, the mode's name
// LblColor in the first, the roles 0 to 3 (background, cards, buttons,
// text) each with its caption LblJ(k) and swatch ColFig(k) in the next
// four, and two double bands of the figure colours: LblJ(4) over the
// dense swatches ColFig(4, 6, 8) and LblJ(5) over the light ones
// ColFig(5, 7, 9). A press on a band outside its caption and swatches is
// the panel's own (MouseDown).

#include "PanelPulsable.h"

#include <QColor>
#include <QString>

#include <array>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::cartas {

class PanelColorCartas final : public PanelPulsable {
  Q_OBJECT
 public:
  static constexpr double kAnchoTw = 3330;
  static constexpr double kBandaTw = 400;
  static constexpr int kBandas = 9;

  explicit PanelColorCartas(QWidget* padre);

  EtiquetaClic* LblColor() const { return m_lblColor; }
  EtiquetaClic* LblJ(int k) const { return m_lblJ[k]; }
  EtiquetaClic* ColFig(int k) const { return m_colFig[k]; }
  // The band row of a press at y: -1 the title, 0 to 3 the roles, 4 and
  // up the figure colours (Int(9y / height) - 1).
  int FilaDe(double yTwips) const;

  void FijaTextos(const QString& modo, const std::array<QString, 6>& captions);
  // Title strip, the two stripe colours, the captions' text, the title bar.
  void Colorea(const QColor& panel, const QColor& raya1, const QColor& raya2, const QColor& texto,
               const QColor& barra);
  void MuestraColores(const std::array<QColor, 10>& colores);

 signals:
  void LblColor_Click();
  void LblJ_Click(int k);
  void ColFig_Click(int k);

 protected:
  // A press on a caption or swatch belongs to it alone: the panel's band
  // press must not act on the same click.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  EtiquetaClic* m_lblColor = nullptr;
  std::array<EtiquetaClic*, 6> m_lblJ{};
  std::array<EtiquetaClic*, 10> m_colFig{};
  std::array<QLabel*, 6> m_shape1{};  // the stripes of the role rows and the title bar
};

}  // namespace zev::cartas
