/*
 * Runs FormPath through the shared start-up template and returns its result.
 */
#include "FormPath.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormPath>(argc, argv);
}
