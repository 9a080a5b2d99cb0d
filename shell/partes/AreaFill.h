#pragma once

// The flood fill of a picture, as the programs fill an area drawn with
// lines: in border mode the fill spreads from the seed until it meets the
// border colour; in surface mode it replaces the connected area of the
// seed's colour. The fill is four-connected (a one-pixel diagonal line
// holds it) and compares exact colours, so colours one unit apart stay
// distinct: the programs pick objects by reading one pixel. The picture
// must be drawn without antialiasing at its own pixel size; the caller
// turns its drawing units into pixels.

#include <QColor>
#include <QPoint>

#include <optional>

class QImage;

namespace zev {

// False, and nothing changes, when the seed lies outside the picture or on
// the border colour (border mode).
bool AreaFill(QImage& imagen, QPoint semilla, const QColor& color, std::optional<QColor> borde = std::nullopt);

}  // namespace zev
