/*
 * Rereads a patients or doctors table under its file's lock, lets the caller's callback change it
 * and writes it back. Both functions take the same path, and each early return names the step that
 * stopped it. The callback runs with the lock held, so a slow one keeps other writers waiting.
 */
#include "ActualizaRegistros.h"

#include "CerrojoRegistro.h"

namespace zev {

ActualizacionPacientes ActualizaPacientes(const QString& ruta, const CambioPacientes& cambio, int esperaMs) {
  const CerrojoRegistro cerrojo(ruta, esperaMs);
  if (!cerrojo.Tomado()) return {EstadoActualizacion::Ocupado, {}, {}};
  LecturaPacientes lectura = LeePacientes(ruta);
  // Vacio fails the next check either way; replacing the whole reading drops what it carried, so
  // the general message is given.
  if (lectura.estado == EstadoPacientes::Vacio) lectura = {EstadoPacientes::Danado, {}, false, {}};
  if (lectura.estado != EstadoPacientes::Bien) {
    // A file that does not read is never written over from memory.
    const QString motivo = lectura.mensaje.isEmpty()
                               ? QStringLiteral("No se puede leer el fichero de pacientes %1").arg(ruta)
                               : lectura.mensaje;
    return {EstadoActualizacion::Fallo, {}, Resultado::Fallo(motivo)};
  }
  // The callback edits a copy: if it alters entries and then returns false, the caller still gets
  // the table as read.
  std::vector<Paciente> pacientes = lectura.pacientes;
  if (!cambio(pacientes)) return {EstadoActualizacion::Rechazada, std::move(lectura.pacientes), {}};
  if (Resultado r = GrabaPacientes(ruta, pacientes); !r) return {EstadoActualizacion::Fallo, {}, std::move(r)};
  return {EstadoActualizacion::Hecha, std::move(pacientes), {}};
}

ActualizacionDoctores ActualizaDoctores(const QString& ruta, const CambioDoctores& cambio, int esperaMs) {
  const CerrojoRegistro cerrojo(ruta, esperaMs);
  if (!cerrojo.Tomado()) return {EstadoActualizacion::Ocupado, {}, {}};
  LecturaDoctores lectura = LeeDoctores(ruta);
  if (lectura.estado != EstadoDoctores::Bien) {
    const QString motivo = lectura.mensaje.isEmpty()
                               ? QStringLiteral("No se puede leer el fichero de doctores %1").arg(ruta)
                               : lectura.mensaje;
    return {EstadoActualizacion::Fallo, {}, Resultado::Fallo(motivo)};
  }
  FicheroDoctores doctores = lectura.fichero;
  if (!cambio(doctores)) return {EstadoActualizacion::Rechazada, std::move(lectura.fichero), {}};
  // After a failed write the table comes back empty, not as stored.
  if (Resultado r = GrabaDoctores(ruta, doctores); !r) return {EstadoActualizacion::Fallo, {}, std::move(r)};
  return {EstadoActualizacion::Hecha, std::move(doctores), {}};
}

}  // namespace zev
