/*
 * Runs the exercise on FormTangram; the launcher's result is the exit code.
 */
#include "FormTangram.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormTangram>(argc, argv);
}
