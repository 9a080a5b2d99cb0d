/*
 * Hands the command line to the shared exercise launcher, instantiated for FormTicTac.
 */
#include "FormTicTac.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormTicTac>(argc, argv);
}
