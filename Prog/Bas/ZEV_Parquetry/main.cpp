/*
 * Runs FormParquetry through the shared start-up template and returns its result.
 */
#include "FormParquetry.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  return zev::EjecutaEjercicio<zev::FormParquetry>(argc, argv);
}
