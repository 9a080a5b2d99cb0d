/*
 * Starts the peripheral vision exercise: EjecutaEjercicio runs FormVisPeri and its result becomes
 * the exit code.
 */
#include "FormVisPeri.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormVisPeri>(argc, argv);
}
