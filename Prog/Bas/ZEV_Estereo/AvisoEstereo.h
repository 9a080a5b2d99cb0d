#pragma once

// The two pictures of the stereo test's instruction screen, drawn by the
// data generator: the four figures that can stand out in depth, and the
// red/cyan glasses with the red on the left eye.

#include <QImage>
#include <QString>

namespace zev::estereo {

// Four cells in a row, each with its figure in white on dark grey.
inline constexpr int kCeldaAviso = 80;
inline constexpr int kBordeAviso = 12;

QString NombreAviso(int k);  // "AvisoEstereo0.png", "AvisoEstereo1.png"
QImage DibujaAvisoFiguras();
QImage DibujaAvisoGafas();

}  // namespace zev::estereo
