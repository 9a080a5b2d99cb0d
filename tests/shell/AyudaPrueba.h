#pragma once

// The help page on show, for the tests that page through a program's help.

#include "AyudaEjercicio.h"
#include "EtiquetaClic.h"

namespace zev::prueba {

// The index of the help page on show; -1 when none is.
inline int PaginaMostrada(const AyudaEjercicio& ayuda) {
  for (int j = 0; j < ayuda.numeroPaginas(); ++j)
    if (ayuda.Pagina(j)->isVisible()) return j;
  return -1;
}

}  // namespace zev::prueba
