// The upkeep of the results folder at start-up: the rename of old
// date-order names, the split of the old character results, and the test
// counts of the patients.

#include "FormAdmin.h"

#include "CuentaPruebas.h"
#include "Decimales.h"
#include "FechaResultados.h"
#include "MigracionCaracteres.h"

namespace zev {

bool FormAdmin::FechaResultados() {
  // Nothing is deleted on the way; a file that cannot take its new name
  // stops the start-up so that the clinic sees it.
  const InformeFechas informe = zev::FechaResultados(m_carpetas.resultados, CarpetasFecha(), m_listadoInicio.get());
  if (informe.Bien()) return true;
  FallaInicio(QStringLiteral("11: ") + informe.fallos.first());
  return false;
}

bool FormAdmin::CreaResultadosCaracteres() {
  AjustesMigracion ajustes;
  ajustes.resultados = m_carpetas.resultados;
  ajustes.ficheroFuentes = m_carpetas.pref + QStringLiteral("Fuentes");
  for (int i = 0; i < 3; ++i) {
    ajustes.textos.etiquetaFila[i] = Texto(QStringLiteral("EtiquetaFila"), i);
    ajustes.textos.etiquetaDato[i] = Texto(QStringLiteral("EtiquetaDato"), i);
  }
  for (int i = 0; i < 2; ++i) ajustes.textos.tituloIgualCar[i] = Texto(QStringLiteral("TituloIgualCar"), i);
  ajustes.textos.signoDecimal = SignosActuales().local;
  ajustes.listado = m_listadoInicio.get();
  const InformeMigracion informe = zev::CreaResultadosCaracteres(ajustes);
  if (!informe.graves.isEmpty()) {
    FallaInicio(QStringLiteral("12: ") + informe.graves.first());
    return false;
  }
  // Old files that could not be split stay where they were and are tried
  // again at the next start; the start-up goes on.
  if (!informe.fallos.isEmpty())
    m_entorno.avisaError(this, QStringLiteral("Error: ") + informe.fallos.mid(0, 3).join(u'\n'));
  return true;
}

void FormAdmin::CuentaPruebas() {
  ListaExcel();
  // The counts only inform; a test folder that cannot be made counts
  // nothing and the others still count.
  zev::CuentaPruebas(m_carpetas.resultados, NombresCarpetasPrueba(m_familiaInstalada), m_pacientes,
                    m_listadoInicio.get());
}

void FormAdmin::RecargaTablas() {
  // The restored folder's patients and doctors replace those held, so that
  // no later save writes the old lists over the restored files.
  const bool pacientes = LeeFicheroPacientes();
  const bool doctores = LeeFicheroDoctores();
  CreaFicheroCambios();
  CuentaPruebas();
  if (!pacientes || !doctores)
    m_entorno.avisaError(this, QStringLiteral("Los ficheros de pacientes o doctores restaurados no se pueden leer"));
}

}  // namespace zev
