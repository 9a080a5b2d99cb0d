#pragma once

// A text turned by an angle in degrees (90 reads upwards), in bold Arial
// of a size in points, with its top-left corner at the given point: the
// axis titles of the progress charts and of several exercises' pages.

#include <QPointF>
#include <QString>

class QPainter;

namespace zev {

void ImprimeVertical(QPainter& pintor, const QString& texto, QPointF posicion, double puntos, double anguloGrados);

}  // namespace zev
