/*
 * Hands FormMarca to the shared start-up template and returns its exit code.
 */
#include "FormMarca.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormMarca>(argc, argv);
}
