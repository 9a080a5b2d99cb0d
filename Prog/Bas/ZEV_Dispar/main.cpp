/*
 * Runs FormDispar through the shared exercise start-up and returns its result.
 */
#include "FormDispar.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormDispar>(argc, argv);
}
