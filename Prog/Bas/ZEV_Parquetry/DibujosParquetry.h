#pragma once

// The parquetry's own toggle pictures, drawn in code: the two states of
// its silhouette and board-game toggles, and the toolbar icon of the
// report.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace zev::parquetry {

// 0: a model of coloured pieces; 1: the same shape as one silhouette.
QPixmap ImagenSilueta(int valor);
// 0: a screen; 1: a board with pieces on it.
QPixmap ImagenMesa(int valor);
// A page of lines.
QPixmap ImagenInforme();
// A piece button's picture: the shape of a type in a colour, outlined.
QPixmap ImagenPieza(int tipo, const QColor& color, const QColor& perfil, int lado);
// A sign (an arrow) drawn centred on a square picture, for the turn and
// nudge buttons.
QPixmap ImagenSigno(const QString& signo, int lado);
// The icon of a transformation code 0..5: an F as the code leaves it.
QPixmap ImagenTransformacion(int codigo, int lado);

}  // namespace zev::parquetry
