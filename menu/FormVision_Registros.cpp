// The patients file as more than one workstation writes it: every change of
// the patient manager goes through the file's lock from the file as it
// stands, and the table is taken again when another program wrote it.

#include "FormVision.h"

#include "ActualizaRegistros.h"

namespace zev {

void FormVision::TomaPacientes(std::vector<Paciente> pacientes) {
  m_pacientes = std::move(pacientes);
  m_selloPacientes = SelloDe(m_ficheroPacientes);
}

void FormVision::RecargaPacientesSiCambiaron() {
  if (SelloDe(m_ficheroPacientes) == m_selloPacientes) return;
  LecturaPacientes lectura = LeePacientes(m_ficheroPacientes);
  if (lectura.estado != EstadoPacientes::Bien) return;
  LimpiaIDs(lectura.pacientes);
  TomaPacientes(std::move(lectura.pacientes));
}

void FormVision::OrdenaComoMenu(std::vector<Paciente>& pacientes) const {
  if (m_ordenPorID)
    OrdenaPorID(pacientes);
  else
    OrdenaPorNombre(pacientes);
}

FormVision::Aplicado FormVision::AplicaPacientes(const CambioPacientes& cambio) {
  ActualizacionPacientes a = ActualizaPacientes(m_ficheroPacientes, cambio);
  const QString tabla = QStringLiteral("Puestos");
  switch (a.estado) {
    case EstadoActualizacion::Hecha:
      TomaPacientes(std::move(a.pacientes));
      return Aplicado::Si;
    case EstadoActualizacion::Rechazada:
      TomaPacientes(std::move(a.pacientes));
      return Aplicado::Rechazado;
    case EstadoActualizacion::Ocupado:
      MuestraAviso(Texto(tabla, 0), QString(), Texto(tabla, 1));
      return Aplicado::No;
    case EstadoActualizacion::Fallo:
      MuestraAviso(TextoFallo(a.resultado, m_idioma), QString(), QString());
      return Aplicado::No;
  }
  return Aplicado::No;
}

void FormVision::AvisaPacienteCambiado() {
  MuestraAviso(Texto(QStringLiteral("Puestos"), 2), QString(), Texto(QStringLiteral("Puestos"), 3));
}

void FormVision::AvisaPacienteAusente(const QString& id) {
  MuestraAviso(QStringLiteral("ID: ") + id, QString(), Texto(QStringLiteral("Puestos"), 4));
}

}  // namespace zev
