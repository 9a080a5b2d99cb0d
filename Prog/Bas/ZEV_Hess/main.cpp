/*
 * Runs the FormHess form through EjecutaEjercicio and returns its result as the exit code.
 */
#include "FormHess.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormHess>(argc, argv);
}
