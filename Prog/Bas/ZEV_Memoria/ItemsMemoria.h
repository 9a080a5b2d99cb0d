#pragma once

// The items of the visual memory exercise's eight contents: how many each
// has, the character of a character item (Wingdings codes drawn through
// the glyph table) and the picture file of a picture item.

#include <QString>

namespace zev::memoria {

// The number of items of a content.
int TotalItems(int contenido);
// Contents shown as pictures: faces, figures, hands, flags.
inline bool EsDibujo(int contenido) { return contenido >= 4; }
// Symbols and zodiac signs are characters of the Wingdings font.
inline bool EsGlifo(int contenido) { return contenido == 2 || contenido == 3; }
// Item k (1..T) of a character content as the screen draws it (a
// Wingdings item already mapped to its Unicode character).
QString CaracterItem(int contenido, int k);
// Its code in the glyph font (symbols, zodiac), 0 for other contents.
int CodigoGlifo(int contenido, int k);
// The file of item k of a picture content under Graficos/Memoria/; the
// figures in set A or, with `segundoJuego`, set B.
QString ImagenItem(int contenido, int k, bool segundoJuego = false);

// The width in pixels of the border round a cell of the run that shows its
// item, f being the grid's frame width: 22 for flags, 2 for faces and
// figures (12 for the second figure set), f for hands and characters.
int AnchoBordeCelda(int contenido, bool segundoJuego, int f);
// The same for the idle sample's shape: 2 for faces and figures, f for
// hands and flags; characters have none (0).
int AnchoBordeMuestra(int contenido, int f);

}  // namespace zev::memoria
