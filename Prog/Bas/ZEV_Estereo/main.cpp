/*
 * Starts the exercise with FormEstereo as its form and returns the launcher's result as the exit
 * code.
 */
#include "FormEstereo.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormEstereo>(argc, argv);
}
