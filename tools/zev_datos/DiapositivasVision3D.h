#pragma once

// The stereo viewer's help slides in <program folder>/Ayuda/ZEV_3D and
// Help/ZEV_3D: the viewer, the control screen, the keys (also the
// function-key picture) and, last, the first slide of the Gabor set.

#include "Resultado.h"

#include <QString>

namespace zev {

Resultado GrabaDiapositivasVision3D(const QString& carpetaPrograma);

}  // namespace zev
