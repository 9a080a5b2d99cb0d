#pragma once

// The sound button pictures of the acuity program (program folder,
// Graficos/): ConVoz.png, a loudspeaker with its sound waves, shown while
// the answer beeps sound, and SinVoz.png, the loudspeaker struck through.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

QImage DibujaBotonVozAV(bool conVoz);

Resultado GrabaBotonesAV(const QString& carpeta);

}  // namespace zev
