#include "FormAdmin.h"

#include "Aplicacion.h"

int main(int argc, char* argv[]) {
  // The start-up upkeep lists every results folder side by side on workers.
  zev::ReservaCrecimientoMemoria();
  return zev::EjecutaPrograma<zev::FormAdmin>(argc, argv);
}
