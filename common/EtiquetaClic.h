#pragma once

// A label or picture that acts as a command: the programs' image buttons
// and clickable captions report clicks and the mouse moving over them.

#include <QLabel>

namespace zev {

class EtiquetaClic : public QLabel {
  Q_OBJECT
 public:
  explicit EtiquetaClic(QWidget* padre = nullptr);

  // Shows a picture stretched to the label's size (no picture: nothing).
  void FijaImagen(const QPixmap& imagen);
  // Shows the picture whole at its own aspect ratio, centred, at the
  // screen's full resolution: a round icon stays round in a zone of any
  // shape. Called again after the label is resized.
  void FijaImagenProporcionada(const QPixmap& imagen);

 signals:
  void Click();
  void MouseMove(QPoint posicion);
  // The pointer left the label.
  void Sale();

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
};

}  // namespace zev
