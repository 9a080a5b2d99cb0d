#pragma once

// The pictures of the metronome's option buttons, drawn in code on the
// shell's empty button: the four test types, the six sound types, the
// pointer shown or hidden, the metronome at rest or beating; and the
// report button's.

#include <QPixmap>

namespace zev::metronomo {

// 0 five steps, 1 four corners, 2 corner training, 3 sequence game.
QPixmap IconoPrueba(int tipo);
// 0 no sound, 1 beep, 2 piano, 3 xylophone, 4 bassoon, 5 flute.
QPixmap IconoSonido(int tipo);
// 0 hidden, 1 shown.
QPixmap IconoPuntero(int opcion);
QPixmap IconoMetronomo(bool enMarcha);
// The report button: a page of rows of numbers.
QPixmap IconoInforme();

}  // namespace zev::metronomo
