// The counting results file of the run on show, its reading back, and the
// settings the search panel takes back when it closes.

#include "FormCuenta.h"

#include "BuscaResultados.h"

#include "Decimales.h"
#include "Registro.h"

namespace zev {

// The unsaved flag is cleared only once the file is safely on disk; a
// failed write is reported and the run stays unsaved.
bool FormCuenta::GrabaResultados() {
  DatosCuenta d;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  d.resumen = resumen();
  FijaDistanciaTrabajo(Rdecimal(TextoDato(0)));
  d.comun = LineaComunActual();
  d.p = ValoresActuales(kEtiquetaCuenta);
  d.serie = serie();
  d.colores = tablaColores();
  return GrabaBytesResultados(BytesCuenta(d));
}

// A file that does not read whole, or whose values cannot be used, changes
// nothing on screen.
bool FormCuenta::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5));
    return false;
  }
  const DatosCuenta& d = FormatoCuenta::DatosDe(*f);
  const float distanciaAntes = distanciaTrabajo();
  FijaDistanciaTrabajo(Rdecimal(d.comun[2].texto()));
  FijaCargando(true);
  if (!AplicaPreferencias(d.p)) {
    FijaDistanciaTrabajo(distanciaAntes);
    FijaCargando(false);
    AvisaError(Mensaje(5));
    return false;
  }
  FijaValores(d.p);
  FijaTablaColores(ColoresDeFichero(d, tablaColores()));
  serieEjercicio() = d.serie;
  FijaResumen(d.resumen);
  AplicaColores();
  CalculaResultados();
  FijaCargando(false);
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

// Closing an open search panel any way but Choose gives the settings of
// before the search back.
void FormCuenta::OcultaPaneles() {
  if (FrmBusca() && FrmBusca()->isVisible()) RestauraEstado();
  FormEjercicio::OcultaPaneles();
}

}  // namespace zev
