#pragma once

// Fonts made ready before a screen needs them: each font's engine loaded
// and its common glyphs drawn once into a scratch picture, so that the
// first paint of the screen finds them in the font and glyph caches
// instead of loading and rasterising them itself.

#include <QDeadlineTimer>
#include <QFont>

#include <vector>

class QWidget;

namespace zev {

// Made ready in their order, until the deadline has passed: those left
// are loaded when first drawn. Gives how many were made ready.
int PreparaLetras(const std::vector<QFont>& letras, QDeadlineTimer hasta = QDeadlineTimer::Forever);

// Each font a window's captions, fields and check boxes carry, once, the
// window's own first; with a letter size for the whole window
// (puntosArial > 0), Arial at that size, bold and plain, in place of the
// window's font and of the controls that take theirs from it. The fonts of
// controls that will show with the window come before those of controls
// hidden in it (shown later, if ever).
std::vector<QFont> LetrasDeVentana(const QWidget& ventana, double puntosArial);

// The window's own font once a letter size for the whole window is put in
// force: bold Arial of puntosArial points; the font it has (actual) when
// puntosArial is 0.
QFont LetraVentanaConPuntos(const QFont& actual, double puntosArial);

// The letter the data panel's font row shows its name in: the family at
// 16 points in the style of the bold and italic toggles.
QFont LetraFilaLetra(const QString& familia, bool negrita, bool italica);

}  // namespace zev
