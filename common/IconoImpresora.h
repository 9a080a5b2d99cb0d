#pragma once

// The printer picture of the print commands of the administrator and the
// menu: drawn, so that it needs no glyph a font may lack.

#include <QPixmap>

namespace zev {

QPixmap DibujaIconoImpresora(int lado);

}  // namespace zev
