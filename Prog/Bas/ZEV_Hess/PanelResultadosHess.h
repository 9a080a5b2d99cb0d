#pragma once

// The results panel of the Hess test: a title over each eye's two frames
// "X" and "Y", each frame a 3 × 3 grid of values in the targets' order.
// Point k of eye e shows in Resul(k + 18e) (across) and Resul(k + 18e + 9)
// (down). A click on a value, a title or a frame reports which one.

#include <QWidget>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

class PanelResultadosHess final : public QWidget {
  Q_OBJECT
 public:
  explicit PanelResultadosHess(QWidget* padre);

  EtiquetaClic* LbResul(int e) const { return m_titulos[e]; }
  QWidget* Frame3(int i) const { return m_marcos[i]; }
  // i = 1 to 36.
  EtiquetaClic* Resul(int i) const { return m_valores[i]; }
  void Colorea(const QColor& panel, const QColor& valores, const QColor& texto);

 signals:
  void ResulPulsado(int i);
  void LbResulPulsado(int e);
  void Frame3Pulsado(int i);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  std::array<EtiquetaClic*, 2> m_titulos{};
  std::array<QWidget*, 4> m_marcos{};
  std::array<QLabel*, 4> m_captionMarco{};
  std::array<EtiquetaClic*, 37> m_valores{};
};

}  // namespace zev
