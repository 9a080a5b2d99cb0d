#pragma once

// The shapes an exercise has on its field (puzzle pieces, targets, cards),
// described in twips, and the test of which one lies under a point. Each
// shape stands at a position on the field; its outline is given around that
// position, so that moving a shape moves only its position.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace zev {

struct FormaCampo {
  enum class Tipo { Rectangulo, Elipse, Poligono };

  // Ids are whole numbers above 0; 0 stands for no shape.
  int id = 0;
  Tipo tipo = Tipo::Rectangulo;
  // The box of a rectangle or an ellipse, around the position.
  QRectF caja;
  // The corners of a polygon, around the position.
  QPolygonF esquinas;
  // Where the shape stands on the field, in twips.
  QPointF posicionTwips;

  static FormaCampo Rectangulo(int id, const QRectF& caja, QPointF posicion = {});
  static FormaCampo Elipse(int id, const QRectF& caja, QPointF posicion = {});
  static FormaCampo Poligono(int id, const QPolygonF& esquinas, QPointF posicion = {});

  // Whether a point of the field, in twips, lies inside the shape or on
  // its edge.
  bool Contiene(QPointF puntoTwips) const;
};

class FormasCampo {
 public:
  // Adds a shape, or replaces the one with its id (keeping its place in the
  // order); a shape with an id of 0 or below is refused.
  bool Pon(const FormaCampo& forma);
  void Quita(int id);
  void Vacia() { m_formas.clear(); }
  // Null when there is no shape of that id.
  const FormaCampo* Forma(int id) const;
  // Moves a shape to a new position; false when there is no shape of that id.
  bool Mueve(int id, QPointF posicionTwips);
  // The shapes in the order they were put, which is the order they are
  // drawn: a later one lies over an earlier one.
  const std::vector<FormaCampo>& formas() const { return m_formas; }

  // The id of the uppermost shape under a point, 0 when there is none;
  // excepto leaves one shape out (the one being dragged, to find what it
  // was dropped on).
  int FormaEn(QPointF puntoTwips, int excepto = 0) const;

 private:
  std::vector<FormaCampo> m_formas;
};

}  // namespace zev
