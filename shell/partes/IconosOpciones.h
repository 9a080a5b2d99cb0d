#pragma once

// Pictures of option toggles several exercises share, drawn in code on the
// toolbar's button (the same on every machine), one per value.

#include <QPixmap>

namespace zev {

// The level: one step (basic) or a staircase (advanced), lettered in the
// language ("B"/"A" under Spanish "Bás"/"Ava", English "Bas"/"Adv").
QPixmap IconoNivel(int valor, int lengua);
// Model and copy in the same colour (0) or each its own (1).
QPixmap IconoColoresOpuestos(int valor);
// A figure plain (0) or with a border of its own colour (1).
QPixmap IconoBorde(int valor);
// The model, filled, on the left (0) or on the right (1) of its outline
// copy.
QPixmap IconoModeloDerecha(int valor);

}  // namespace zev
