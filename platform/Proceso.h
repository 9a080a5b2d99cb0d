#pragma once

// Starting another program of the suite: by its exact path, without a shell
// and without arguments. A failed start is reported, never ends the caller.

#include "Resultado.h"

#include <QString>

namespace zev {

// The platform's suffix of executables ("" on Linux, ".exe" on Windows).
QString SufijoEjecutable();

// True when the path names an executable file.
bool EsEjecutable(const QString& ruta);

enum class Foco { Toma, NoToma };

class Lanzador {
 public:
  virtual ~Lanzador() = default;
  virtual Resultado Inicia(const QString& ruta, Foco foco) = 0;

  // The launcher in force; tests install one that records the starts.
  static Lanzador& Actual();
  static void Instala(Lanzador* lanzador);
};

}  // namespace zev
