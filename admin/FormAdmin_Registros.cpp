// The patients and doctors files as more than one workstation writes them:
// every change goes through the file's lock from the file as it stands, and
// a screen that opens takes the file again when another program wrote it.

#include "FormAdmin.h"

#include "ActualizaRegistros.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QHash>

namespace zev {

void FormAdmin::TomaPacientes(std::vector<Paciente> pacientes) {
  // The test counts are the administrator's own: a patient keeps its count,
  // one another workstation added starts at 0 until the next count.
  QHash<QString, int16_t> pruebas;
  for (const Paciente& p : m_pacientes)
    if (!pruebas.contains(p.id)) pruebas.insert(p.id, p.pruebas);
  for (Paciente& p : pacientes) p.pruebas = pruebas.value(p.id, 0);
  // The table is kept by ID after every change, and the sort option says so.
  OrdenaPorID(pacientes);
  m_pacientes = std::move(pacientes);
  m_ordenadoPorID = true;
  MueveTw(m_opcion, GeometriaTw(m_opcion).izquierda, ATwips(height()) / 40);
  m_selloPacientes = SelloDe(m_ficheroPacientes);
}

void FormAdmin::RecargaPacientesSiCambiaron() {
  if (SelloDe(m_ficheroPacientes) == m_selloPacientes) return;
  LecturaPacientes lectura = LeePacientes(m_ficheroPacientes);
  if (lectura.estado != EstadoPacientes::Bien) return;
  LimpiaIDs(lectura.pacientes);
  TomaPacientes(std::move(lectura.pacientes));
}

void FormAdmin::RecargaDoctoresSiCambiaron() {
  if (SelloDe(m_ficheroDoctores) == m_selloDoctores) return;
  LecturaDoctores lectura = LeeDoctores(m_ficheroDoctores);
  if (lectura.estado != EstadoDoctores::Bien) return;
  TomaDoctores(std::move(lectura.fichero));
}

void FormAdmin::TomaDoctores(FicheroDoctores doctores) {
  // Shown by code, as every start shows them.
  OrdenaDoctores(doctores.doctores);
  m_doctores = std::move(doctores);
  m_selloDoctores = SelloDe(m_ficheroDoctores);
}

bool FormAdmin::DiceActualizacion(EstadoActualizacion estado, const Resultado& resultado) {
  switch (estado) {
    case EstadoActualizacion::Hecha:
      return true;
    case EstadoActualizacion::Rechazada:
      MuestraAviso(Texto(QStringLiteral("Puestos"), 2), QString(), Texto(QStringLiteral("Puestos"), 3));
      return false;
    case EstadoActualizacion::Ocupado:
      MuestraAviso(Texto(QStringLiteral("Puestos"), 0), QString(), Texto(QStringLiteral("Puestos"), 1));
      return false;
    case EstadoActualizacion::Fallo:
      MuestraAviso(TextoFallo(resultado, m_idioma), QString(), QString());
      return false;
  }
  return false;
}

FormAdmin::Aplicado FormAdmin::AplicaPacientes(const CambioPacientes& cambio) {
  // The administrator writes the table by ID after every change.
  ActualizacionPacientes a = ActualizaPacientes(m_ficheroPacientes, [&](std::vector<Paciente>& pacientes) {
    if (!cambio(pacientes)) return false;
    OrdenaPorID(pacientes);
    return true;
  });
  if (a.estado == EstadoActualizacion::Hecha || a.estado == EstadoActualizacion::Rechazada) {
    TomaPacientes(std::move(a.pacientes));
    LlenaListaPacientes();
  }
  if (a.estado == EstadoActualizacion::Rechazada) return Aplicado::Rechazado;
  return DiceActualizacion(a.estado, a.resultado) ? Aplicado::Si : Aplicado::No;
}

bool FormAdmin::AplicaDoctores(const CambioDoctores& cambio) {
  ActualizacionDoctores a = ActualizaDoctores(m_ficheroDoctores, cambio);
  if (a.estado == EstadoActualizacion::Hecha || a.estado == EstadoActualizacion::Rechazada)
    TomaDoctores(std::move(a.doctores));
  return DiceActualizacion(a.estado, a.resultado);
}

}  // namespace zev
