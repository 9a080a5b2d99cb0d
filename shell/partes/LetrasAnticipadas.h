#pragma once

// Fonts made ready before a screen needs them: each font's engine loaded
// and its common glyphs drawn once into a scratch picture, so that the
// first paint of the screen finds them in the font and glyph caches
// instead of loading and rasterising them itself.

#include <QFont>

#include <vector>

namespace zev {

void PreparaLetras(const std::vector<QFont>& letras);

}  // namespace zev
