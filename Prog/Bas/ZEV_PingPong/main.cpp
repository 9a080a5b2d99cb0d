/*
 * Starts the ping-pong exercise by handing its form to the shared launcher.
 */
#include "FormPingPong.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormPingPong>(argc, argv);
}
