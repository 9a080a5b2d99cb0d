/*
 * Hands the arrows form to the shared exercise launcher and returns its result as the exit code.
 */
#include "FormFlechas.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormFlechas>(argc, argv);
}
