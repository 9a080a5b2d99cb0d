// libFuzzer entry point for the settings and link files: every reader takes
// the same bytes; none may crash, hang or meet undefined behaviour, and a
// value read is used as the programs use it.

#include "FicheroFuzz.h"

#include "AjustesClaves.h"
#include "Comunes.h"
#include "Doctores.h"
#include "Enlace.h"
#include "FicherosColor.h"
#include "FicherosMenu.h"
#include "Fuentes.h"
#include "Pacientes.h"
#include "Programa.h"
#include "RegistroCambios.h"
#include "TablasIdioma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  using namespace zev;
  const QString ruta = fuzz::EscribeEntrada(datos, largo);
  if (const auto c = LeeComunes(ruta)) (void)c->Idioma();
  (void)LeeEnlace(ruta);
  (void)LeePrograma(ruta);
  (void)LeeAjustesClaves(ruta);
  (void)LeeFuentes(ruta);
  (void)LeeColorNormal(ruta);
  (void)LeeColorSyntonic(ruta);
  (void)LeeColor0(ruta);
  if (LecturaPacientes p = LeePacientes(ruta); p.estado == EstadoPacientes::Bien) {
    LimpiaIDs(p.pacientes);
    OrdenaPorID(p.pacientes);
  }
  if (LecturaDoctores d = LeeDoctores(ruta); d.estado == EstadoDoctores::Bien) OrdenaDoctores(d.fichero.doctores);
  (void)LeeFicheroCambios(ruta);
  (void)LeeTablaTextos(ruta);
  (void)LeeTablaParcial(ruta);
  (void)LeePrefeZEVV(ruta);
  (void)LeeColorZV(ruta);
  return 0;
}
