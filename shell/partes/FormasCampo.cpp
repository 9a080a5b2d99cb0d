/*
 * Finds which shape of a field lies under a point. FormaCampo moves the point into the shape's own
 * coordinates and applies the test for its kind, edges included. FormasCampo keeps the shapes in
 * drawing order with unique ids and searches them from the last to the first, so the uppermost
 * match wins.
 */
#include "FormasCampo.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace zev {

// DentroDeCaja needs left <= right and top <= bottom, so a box with a negative size is turned
// round: x 10 with width -10 becomes x 0 with width 10.
FormaCampo FormaCampo::Rectangulo(int id, const QRectF& caja, QPointF posicion) {
  FormaCampo f;
  f.id = id;
  f.tipo = Tipo::Rectangulo;
  f.caja = caja.normalized();
  f.posicionTwips = posicion;
  return f;
}

FormaCampo FormaCampo::Elipse(int id, const QRectF& caja, QPointF posicion) {
  FormaCampo f = Rectangulo(id, caja, posicion);
  f.tipo = Tipo::Elipse;
  return f;
}

FormaCampo FormaCampo::Poligono(int id, const QPolygonF& esquinas, QPointF posicion) {
  FormaCampo f;
  f.id = id;
  f.tipo = Tipo::Poligono;
  f.esquinas = esquinas;
  f.posicionTwips = posicion;
  return f;
}

namespace {

bool DentroDeCaja(const QRectF& c, QPointF p) {
  return p.x() >= c.left() && p.x() <= c.right() && p.y() >= c.top() && p.y() <= c.bottom();
}

bool DentroDeElipse(const QRectF& c, QPointF p) {
  // Distances from the centre are divided by the half-axes, making the ellipse a unit circle. In a
  // 200 by 100 box, a point 80 across and 40 down gives 0.64 + 0.64 = 1.28, outside the ellipse
  // though inside the box.
  const double rx = c.width() / 2;
  const double ry = c.height() / 2;
  // A flat ellipse contains nothing; this also avoids dividing by zero.
  if (!(rx > 0) || !(ry > 0)) return false;
  const double dx = (p.x() - c.center().x()) / rx;
  const double dy = (p.y() - c.center().y()) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// A polygon's inside by the even-odd rule; a point on one of its sides
// counts as inside, as on the edge of a box.
bool DentroDePoligono(const QPolygonF& esquinas, QPointF p) {
  if (esquinas.size() < 3) return false;
  QPolygonF borde = esquinas;
  // Without the closing corner the loop would skip the side from the last corner to the first.
  if (!borde.isClosed()) borde << borde.first();
  for (qsizetype k = 0; k + 1 < borde.size(); ++k) {
    const QPointF a = borde[k];
    const QPointF b = borde[k + 1];
    // The cross product is the point's distance from the line times the side's length, so scaling
    // the tolerance by that length keeps it a distance. The limits on x and y then drop points
    // beyond the side's ends: (15, 0) is on the line of (0, 0) to (10, 0) but not on that side.
    const double cruz = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    const bool enRecta = std::abs(cruz) <= 1e-9 * std::max(1.0, QLineF(a, b).length());
    if (enRecta && p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x()) &&
        p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y()))
      return true;
  }
  return esquinas.containsPoint(p, Qt::OddEvenFill);
}

}  // namespace

bool FormaCampo::Contiene(QPointF puntoTwips) const {
  const QPointF p = puntoTwips - posicionTwips;
  // A point that is not a number lies nowhere.
  if (!(p.x() == p.x()) || !(p.y() == p.y())) return false;
  switch (tipo) {
    case Tipo::Rectangulo: return DentroDeCaja(caja, p);
    case Tipo::Elipse: return DentroDeElipse(caja, p);
    case Tipo::Poligono: return DentroDePoligono(esquinas, p);
  }
  return false;
}

bool FormasCampo::Pon(const FormaCampo& forma) {
  if (forma.id <= 0) return false;
  // Replacing in place keeps ids unique, which lets Forma and Mueve stop at the first match.
  const auto it = std::find_if(m_formas.begin(), m_formas.end(), [&](const FormaCampo& f) { return f.id == forma.id; });
  if (it != m_formas.end()) *it = forma;
  else m_formas.push_back(forma);
  return true;
}

void FormasCampo::Quita(int id) {
  std::erase_if(m_formas, [id](const FormaCampo& f) { return f.id == id; });
}

// The pointer goes into the vector, so adding or removing shapes can leave it dangling; use it
// before changing the list.
const FormaCampo* FormasCampo::Forma(int id) const {
  const auto it = std::find_if(m_formas.begin(), m_formas.end(), [id](const FormaCampo& f) { return f.id == id; });
  return it == m_formas.end() ? nullptr : &*it;
}

bool FormasCampo::Mueve(int id, QPointF posicionTwips) {
  for (FormaCampo& f : m_formas)
    if (f.id == id) {
      f.posicionTwips = posicionTwips;
      return true;
    }
  return false;
}

// The default excepto of 0 leaves nothing out, because Pon refuses ids of 0 or below.
int FormasCampo::FormaEn(QPointF puntoTwips, int excepto) const {
  for (auto it = m_formas.rbegin(); it != m_formas.rend(); ++it)
    if (it->id != excepto && it->Contiene(puntoTwips)) return it->id;
  return 0;
}

}  // namespace zev
