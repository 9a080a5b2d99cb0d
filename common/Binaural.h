#pragma once

// The looping binaural sound of the menu and the exercises: the file is
// opened under the alias "music1" and played in a loop at volume 300, or,
// when it cannot be opened, handed to the looping wave playback.

#include "Sonido.h"

#include <QString>

#include <functional>

namespace zev {

// The exercise shell ends its open command with one blank more than the menu.
enum class TerminacionOrden { Exacta, BlancoFinal };

// Two exercises have no wave fallback: every command is sent whatever the
// open gave, so a file that does not open is not heard.
enum class ConRespaldoOnda { Si, No };

// Where the commands go; tests record them instead.
struct CanalSonido {
  std::function<int(const QString&)> enviaOrden;
  std::function<bool(const QString&, ModoOnda)> reproduceOnda;

  static CanalSonido DelPrograma();
};

// Short (8.3) names do not exist here: the path itself when the file
// exists, else an empty text, as the short name of a missing file.
QString AcortaRuta(const QString& ruta);

// The result of the last command sent, or of the wave call (1 when it
// started, 0 when it did not). The sound outlives the call: it stops on
// "close all" or on the next wave call.
int ReproduceBinaural(const QString& fichero, TerminacionOrden fin,
                      ConRespaldoOnda respaldo = ConRespaldoOnda::Si,
                      const CanalSonido& canal = CanalSonido::DelPrograma());

}  // namespace zev
