#pragma once

// The mode list "FrmSeleccion" of the control screen: nine stripes, the
// title "LblSeleccion" and the eight presentation modes "Selecc(0..7)". A
// press on the panel reports the stripe under it; a click on a caption
// reports its mode.

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class EtiquetaClic;

class ListaModos3D final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kModos = 8;
  static constexpr double kAltoFranjaTw = 330;
  static constexpr double kAnchoTw = 2700;

  explicit ListaModos3D(QWidget* padre);

  QLabel* LblSeleccion() const { return m_titulo; }
  EtiquetaClic* Selecc(int i) const { return m_modos[i]; }
  void FijaTextos(const QString& titulo, const std::array<QString, kModos>& modos);
  // Stripes in the two stripe colours, the title strip, the captions white
  // and the chosen mode's in the highlight colour.
  void Colorea(const QColor& impar, const QColor& par, const QColor& titulo, const QColor& resalte);
  void Marca(int modo);
  // The list's width in twips, its captions laid out across it.
  void FijaAncho(double anchoTw);
  int marcado() const { return m_marcado; }

 signals:
  void MouseDown(double y, double alto);
  void Selecc_Click(int modo);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  QLabel* m_titulo = nullptr;
  std::array<EtiquetaClic*, kModos> m_modos{};
  QColor m_resalte = Qt::yellow;
  // The highlight the captions' styles were made with; none before the first.
  std::optional<QColor> m_resaltePuesto;
  int m_marcado = -1;
};

}  // namespace zev
