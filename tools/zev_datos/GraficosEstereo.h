#pragma once

// The installed pictures of the stereo acuity test: the forty stimuli and
// the calibration preview in the folder StereoTest of the program folder,
// named as the program looks for them (with the ".jpg" of their names but
// written losslessly, so that decoding gives every dot back; the program
// reads the format from the content), the picture keypad Teclado0.png and
// the instruction screen's two pictures in the Graficos folder.

#include <QString>

#include "Resultado.h"

namespace zev {

Resultado GrabaGraficosEstereo(const QString& carpetaPrograma);

}  // namespace zev
