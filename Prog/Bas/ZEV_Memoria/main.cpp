/*
 * Runs the exercise by handing its form type to the shared start-up template.
 */
#include "FormMemoria.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormMemoria>(argc, argv);
}
