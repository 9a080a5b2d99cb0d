#pragma once

// Fonts made ready before a screen needs them: each font's engine loaded
// and its common glyphs drawn once into a scratch picture, so that the
// first paint of the screen finds them in the font and glyph caches
// instead of loading and rasterising them itself.

#include <QFont>

#include <vector>

class QWidget;

namespace zev {

void PreparaLetras(const std::vector<QFont>& letras);

// Each font a window's captions, fields and check boxes carry, once, the
// window's own first; with a letter size for the whole window
// (puntosArial > 0), Arial at that size, bold and plain, in place of the
// window's font and of the controls that take theirs from it.
std::vector<QFont> LetrasDeVentana(const QWidget& ventana, double puntosArial);

// The window's own font once a letter size for the whole window is put in
// force: bold Arial of puntosArial points; the font it has (actual) when
// puntosArial is 0.
QFont LetraVentanaConPuntos(const QFont& actual, double puntosArial);

}  // namespace zev
