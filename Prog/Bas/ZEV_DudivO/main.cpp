/*
 * Hands FormZedU to the shared exercise launcher and returns its result.
 */
#include "FormZedU.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormZedU>(argc, argv);
}
