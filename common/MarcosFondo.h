#pragma once

// The panels drawn on the administrator's background pictures Fondito<k>,
// as fractions of the picture's width and height. The pictures are
// stretched over the whole screen, so a panel covers the same fractions of
// every screen; the screens place their controls inside them.

#include <QRectF>

#include <vector>

namespace zev {

std::vector<QRectF> MarcosFondito(int indice);

}  // namespace zev
