/*
 * Ends the process through _Exit, which skips static destructors, so sound is released first.
 */
#include "FinProceso.h"

#include "Sonido.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace zev {

void TerminaProceso(int codigo) {
  Sonido::LiberaActual();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(codigo);
}

}  // namespace zev
