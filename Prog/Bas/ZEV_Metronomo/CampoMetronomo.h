#pragma once

// The metronome's full-screen field: the four corner squares (or the four
// panels of the sequence game), the centre target that cannot be told from
// the background, the instruction panel with its three lines, and the
// game's labels. Everything is drawn by this one widget from its state, and
// a press reports the piece under the pointer, the topmost first.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <map>

namespace zev::metronomo {

struct Cuadro {
  QRect rect;
  QColor color;
  bool visible = false;
  bool plano = false;  // a lit panel: flat, no raised edge
};

// What a press hit.
enum class Pieza { Nada, Esquina, Centro, Mensaje, Etiqueta };

class CampoMetronomo : public QWidget {
  Q_OBJECT
 public:
  explicit CampoMetronomo(QWidget* padre = nullptr);

  QColor fondo = Qt::black;
  std::array<Cuadro, 4> esquinas;
  QRect centro;
  bool centroVisible = false;
  QRect mensaje;
  bool mensajeVisible = false;
  std::array<QString, 3> lineas;
  // The game's labels by name (LblStart, LblFin, ...): place, text, shown.
  struct Etiqueta {
    QRect rect;
    QString texto;
    bool visible = false;
  };
  std::map<QString, Etiqueta> etiquetas;

  // The piece at a point, and its index (corner 0..3, or the label's name).
  Pieza PiezaEn(const QPoint& p, int* esquina, QString* etiqueta) const;

 signals:
  void Pulsado(QPoint punto, Qt::MouseButton boton);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace zev::metronomo
