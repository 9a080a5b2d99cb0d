/*
 * Runs the shared exercise start-up with Form3D as its form.
 */
#include "Form3D.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::Form3D>(argc, argv);
}
