/*
 * Runs the shared exercise launcher with this program's form and returns its exit code.
 */
#include "FormZorIR.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormZorIR>(argc, argv);
}
