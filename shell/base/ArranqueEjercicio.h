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

// A folder built into more than one program (zev_add_exercise ... ALSO):
// the form is made with the name of the executable being built
// (ZEV_EJECUTABLE), from which it takes that program's description.
template <typename Form>
int EjecutaEjercicio(int argc, char* argv[], const char* ejecutable) {
  return EjecutaPrograma<Form>(argc, argv, MuestraVentana::ElFormulario, QString::fromLatin1(ejecutable));
}

}  // namespace zev
