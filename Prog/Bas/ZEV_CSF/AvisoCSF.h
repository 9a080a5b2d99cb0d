#pragma once

// The instruction screen of the contrast test: a panel Maviso centred on a
// cover over the whole window, with the title, the instruction, the
// picture of the four arrow keys with a glyph and a caption under each
// key, two lines of advice, the Escape line and the click line, at
// twentieths of the panel's height. A click anywhere on it reports
// Pulsado once.

#include <QWidget>

#include <array>

class QLabel;

namespace zev::csf {

// The picture of the four arrow keys (left, up, right, down), the keys
// 3200 twips apart, at the given pixels per twip and device pixel ratio.
QPixmap ImagenTeclasFlecha(double pixelesPorTwip, qreal dpr);

class AvisoCSF final : public QWidget {
  Q_OBJECT
 public:
  explicit AvisoCSF(QWidget* padre);

  QWidget* Maviso() const { return m_maviso; }
  QLabel* LblAviso(int k) const { return m_lineas[k]; }
  QLabel* ImgAviso() const { return m_imagen; }
  void FijaTexto(int k, const QString& texto);
  // MuestraAviso: lays the screen out and shows it; the Escape line is
  // left out in a standard session.
  void Muestra(bool conEscape, const QColor& fondo, const QColor& panel, const QColor& texto);

 signals:
  void Pulsado();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  void Coloca();

  QWidget* m_maviso = nullptr;
  QLabel* m_imagen = nullptr;
  std::array<QLabel*, 14> m_lineas{};
};

}  // namespace zev::csf
