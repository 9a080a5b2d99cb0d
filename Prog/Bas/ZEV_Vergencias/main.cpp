/*
 * Hands the command line to the shared start-up with FormVergencias as its form.
 */
#include "FormVergencias.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormVergencias>(argc, argv);
}
