#pragma once

// Dragging a shape of the field with the pointer: a press picks a shape, the
// pointer's moves carry it with the grip kept (the shape keeps the distance
// from the pointer it had when picked), and the release drops it and tells
// where. The shapes are the field's own (FormasCampo); the exercise redraws
// on each move and judges the drop.

#include <QObject>
#include <QPointF>

#include <functional>

namespace zev {

class FormasCampo;
class LienzoEjercicio;

class ArrastreCampo : public QObject {
  Q_OBJECT
 public:
  ArrastreCampo(LienzoEjercicio* campo, FormasCampo* formas);

  // Which shape a press takes (0: none). By default a press of the left
  // button takes the uppermost shape under the pointer; an exercise that
  // picks by other means (the colour of the pixel under the pointer, a
  // frozen board) gives its own choice.
  using Eleccion = std::function<int(int boton, QPointF puntoTwips)>;
  void FijaEleccion(Eleccion elige);

  // The shape being dragged, 0 when none.
  int arrastrada() const { return m_id; }
  // The pointer's position less the shape's, at the moment it was picked.
  QPointF agarreTwips() const { return m_agarre; }
  // Ends a drag without a drop (the run ends, the board changes).
  void Cancela() { m_id = 0; }

 signals:
  void Tomada(int id, QPointF puntoTwips);
  // The dragged shape's new position.
  void Movida(int id, QPointF posicionTwips);
  // The shape was let go: where it now stands and where the pointer was.
  void Soltada(int id, QPointF posicionTwips, QPointF puntoTwips);

 private:
  void Pulsa(int boton, double xTwips, double yTwips);
  void Arrastra(int botones, double xTwips, double yTwips);
  void Suelta(int boton, double xTwips, double yTwips);

  FormasCampo* m_formas = nullptr;
  Eleccion m_elige;
  int m_id = 0;
  QPointF m_agarre;
};

}  // namespace zev
