/*
 * Hands FormCSF to the shared exercise launcher and returns its exit code.
 */
#include "FormCSF.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormCSF>(argc, argv);
}
