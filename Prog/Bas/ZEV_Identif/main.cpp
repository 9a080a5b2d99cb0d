/*
 * Runs FormIdentif through the shared exercise start-up, returning its exit code.
 */
#include "FormIdentif.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormIdentif>(argc, argv);
}
