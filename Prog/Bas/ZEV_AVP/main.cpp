/*
 * Runs FormAVP through the shared exercise launcher and returns its result.
 */
#include "FormAVP.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormAVP>(argc, argv);
}
