#pragma once

// The parquetry's colour panel FrmColor, 2895 x 3635 twips as designed: a
// stack of 600-high bands, the title band ShC(4) with the caption
// LblColor, then four rows with their captions LblJ(0..3) (background,
// silhouette, outline, piece colours); the background, silhouette and
// outline swatches LblCol(0), LblCol(5), LblCol(6) at the right end of the
// first three rows, the four piece-colour swatches LblCol(1..4) side by
// side under the fourth row's caption. It shows the colours it is given
// and reports the clicks; the form assigns the palettes' picks.

#include "PanelPulsable.h"

#include <QColor>

#include <array>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::parquetry {

class PanelColorParquetry final : public PanelPulsable {
  Q_OBJECT
 public:
  static constexpr double kAnchoTw = 2895;
  static constexpr double kAltoTw = 3635;
  static constexpr double kBandaTw = 600;

  explicit PanelColorParquetry(QWidget* padre);

  EtiquetaClic* LblJ(int i) const { return m_lblJ[i]; }
  EtiquetaClic* LblCol(int i) const { return m_lblCol[i]; }
  EtiquetaClic* LblColor() const { return m_lblColor; }
  QWidget* ShC(int i) const { return m_shC[i]; }
  void FijaTextos(const QString& titulo, const std::array<QString, 4>& filas);
  // The seven swatches, by their index: 0 background, 1..4 the pieces,
  // 5 silhouette, 6 outline.
  void Muestra(const std::array<QColor, 7>& colores);
  QColor colorMuestra(int i) const;
  // The row bands T1, T2, T1, T2, the title band T6, the captions T3.
  void Colorea(const QColor& t1, const QColor& t2, const QColor& t3, const QColor& t6);

 signals:
  void LblJ_Click(int i);
  void LblCol_Click(int i);
  void LblColor_Click();
  // A press on the panel outside its captions and swatches, y in twips.
  void FrmColor_MouseDown(double yTwips);

 private:
  std::array<EtiquetaClic*, 4> m_lblJ{};
  std::array<EtiquetaClic*, 7> m_lblCol{};
  std::array<QColor, 7> m_colores{};
  std::array<QWidget*, 5> m_shC{};
  EtiquetaClic* m_lblColor = nullptr;
};

}  // namespace zev::parquetry
