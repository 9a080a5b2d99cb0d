/*
 * Hands FormVision to EjecutaPrograma, whose return value becomes the exit code.
 */
#include "Aplicacion.h"
#include "FormVision.h"

int main(int argc, char* argv[]) { return zev::EjecutaPrograma<zev::FormVision>(argc, argv); }
