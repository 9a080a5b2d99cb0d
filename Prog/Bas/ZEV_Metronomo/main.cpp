/*
 * Runs the exercise with FormMetronomo as its form and returns the exit code.
 */
#include "FormMetronomo.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormMetronomo>(argc, argv);
}
