/*
 * Starts the exercise built on FormCuenta and returns its result.
 */
#include "FormCuenta.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormCuenta>(argc, argv);
}
