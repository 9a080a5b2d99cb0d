/*
 * Runs FormWorth through the shared exercise launcher, whose result becomes the exit code.
 */
#include "FormWorth.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormWorth>(argc, argv);
}
