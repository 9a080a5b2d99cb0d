#include "FormIguales.h"

#include "ArranqueEjercicio.h"

#include <string_view>

// One folder, two programs: the executable's name chooses the form.
int main(int argc, char* argv[]) {
  if (std::string_view(ZEV_EJECUTABLE) == "ZEV_Distintos") return zev::EjecutaEjercicio<zev::FormDistintos>(argc, argv);
  return zev::EjecutaEjercicio<zev::FormIguales>(argc, argv);
}
