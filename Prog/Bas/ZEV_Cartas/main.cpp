/*
 * Hands control to the shared exercise start-up with the cards form.
 */
#include "FormCartas.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormCartas>(argc, argv);
}
