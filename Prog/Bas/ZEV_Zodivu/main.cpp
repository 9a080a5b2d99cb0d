/*
 * Runs the exercise form through the shared start-up template.
 */
#include "FormZodivu.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormZodivu>(argc, argv);
}
