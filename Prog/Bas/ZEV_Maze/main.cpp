/*
 * Hands FormMaze to the shared start-up template and returns its exit code.
 */
#include "FormMaze.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormMaze>(argc, argv);
}
