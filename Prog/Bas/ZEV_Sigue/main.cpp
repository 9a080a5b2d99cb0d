/*
 * Hands FormSigue to EjecutaEjercicio, whose result becomes the exit code.
 */
#include "FormSigue.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormSigue>(argc, argv);
}
