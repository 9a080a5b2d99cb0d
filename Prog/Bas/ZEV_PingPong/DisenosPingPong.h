#pragma once

// The ping-pong game's own pictures, drawn in code: the two states of each
// of its three toggles (sound, sound type, pad/ball colours) and the
// pointer over the playing field.

#include <QColor>
#include <QCursor>
#include <QPixmap>

namespace zev::pingpong {

// The sound type: 0 the beep (a square pulse), 1 the sound files (a wave).
QPixmap ImagenTipo(int valor);
// The pad and ball colours: a ball over a pad in the design's ball and pad
// colours, exchanged in state 1.
QPixmap ImagenPala(int valor);
inline const QColor kColorBolaDiseno{230, 90, 80};
inline const QColor kColorPalaDiseno{80, 190, 190};

// The report button: a page of rows under a heading, its corner folded.
QPixmap ImagenInforme();

// The pointer over the field: a small ring round a dot, light with a dark
// edge so that it shows on any background, its hot spot at the centre.
QCursor CursorCampo();
inline constexpr int kLadoCursor = 32;

}  // namespace zev::pingpong
