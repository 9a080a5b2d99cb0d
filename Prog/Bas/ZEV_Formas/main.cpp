/*
 * Runs the exercise with FormFormas as its form and returns the runner's exit code.
 */
#include "FormFormas.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormFormas>(argc, argv);
}
