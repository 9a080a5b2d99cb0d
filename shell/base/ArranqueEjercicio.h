#pragma once

// The start of an exercise program: the suite's one start, with the window
// shown by the form at the end of its start-up. Every exercise's main() is
// this one call with its form.

#include "Aplicacion.h"

namespace zev {

template <typename Form>
int EjecutaEjercicio(int argc, char* argv[]) {
  return EjecutaPrograma<Form>(argc, argv, MuestraVentana::ElFormulario);
}

}  // namespace zev
