#pragma once

// The pursuit's own pictures, drawn in code: the two states of each of its
// three toggles (sound, sound type, shape) and the pointer over the field.

#include <QCursor>
#include <QPixmap>

namespace zev::sigue {

// The sound type: 0 the sound files (a bell), 1 the beeps (square pulses).
QPixmap ImagenTipo(int valor);
// The shape: 0 the rounded square, 1 the circle, as outlines.
QPixmap ImagenForma(int valor);

// The pointer over the field: a small cross, light with a dark edge so
// that it shows on any background, its hot spot at the centre.
QCursor CursorCampo();
inline constexpr int kLadoCursor = 32;

}  // namespace zev::sigue
