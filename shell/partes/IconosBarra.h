#pragma once

// The pictures of the toolbar: the cell frame behind each button and the
// buttons' symbols, drawn in code (the same on every machine).

#include "BotonesEjercicio.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace zev {

// One picture for the whole program: the same frame everywhere.
QPixmap IconoCelda();
QPixmap IconoBoton(Boton b);
// The picture of a toggle for its value (0 or 1); the bold toggle shows
// "N" in Spanish and "B" in English.
QPixmap IconoConmutador(Conmutador c, int valor, int lengua);
// The delete key of an on-screen keypad.
QPixmap IconoBorraTecla();
// The repeat key of an on-screen keypad: a circular arrow.
QPixmap IconoRepiteTecla();
// The empty rounded button, framed, that the other pictures are drawn on,
// for an exercise to draw a symbol of its own; in the toolbar's colour
// unless another is given.
QPixmap LienzoIcono(const QColor& fondo = QColor(71, 78, 112));
// A button that shows a short caption, for a picture the program lacks.
QPixmap IconoTexto(const QString& texto);
// The preferences button of a session: a podium, the session's own preset.
QPixmap IconoPodium();
// A sound toggle drawn as a speaker: struck through for 0, sounding for 1.
QPixmap IconoAltavoz(int valor);
// The curve button of a program that draws a curve, enabled or not.
QPixmap IconoCurva(bool activo);

}  // namespace zev
