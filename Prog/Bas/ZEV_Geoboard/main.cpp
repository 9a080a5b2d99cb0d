/*
 * Hands start-up and the exit code to EjecutaEjercicio, with FormGeoboard as form.
 */
#include "FormGeoboard.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormGeoboard>(argc, argv);
}
