/*
 * Runs FormGemelo as the program that ZEV_EJECUTABLE names.
 */
#include "FormGemelo.h"

#include "ArranqueEjercicio.h"

int main(int argc, char* argv[]) {
  // DescripcionGemelo gives any name but ZEV_GemeloDos the GemeloUno preferences.
  return zev::EjecutaEjercicio<zev::prueba::FormGemelo>(argc, argv, ZEV_EJECUTABLE);
}
