#include "FormAdmin.h"

#include "Aplicacion.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaPrograma<zev::FormAdmin>(argc, argv);
}
