#pragma once

// A change to the patients or the doctors file made from the file as it
// stands: under the file's lock the file is read again, the program's own
// change is applied to what was read, and the result is written atomically
// before the lock is released. What another workstation wrote since this
// program read the file is so kept, and the caller gets the table as now
// stored to show.

#include "CerrojoRegistro.h"
#include "Doctores.h"
#include "Pacientes.h"

#include "Resultado.h"

#include <functional>
#include <vector>

namespace zev {

enum class EstadoActualizacion {
  Hecha,
  Rechazada,  // the change no longer applies to the file as it stands
  Ocupado,    // another program held the lock for the whole wait
  Fallo,      // the file could not be read or written: see resultado
};

// The change, applied to the table as read; false when it no longer applies
// (its patient or doctor is not as the program saw it), and nothing is
// written.
using CambioPacientes = std::function<bool(std::vector<Paciente>&)>;
using CambioDoctores = std::function<bool(FicheroDoctores&)>;

struct ActualizacionPacientes {
  EstadoActualizacion estado = EstadoActualizacion::Hecha;
  std::vector<Paciente> pacientes;  // as stored: with Hecha and Rechazada
  Resultado resultado;
};

struct ActualizacionDoctores {
  EstadoActualizacion estado = EstadoActualizacion::Hecha;
  FicheroDoctores doctores;  // as stored: with Hecha and Rechazada
  Resultado resultado;
};

ActualizacionPacientes ActualizaPacientes(const QString& ruta, const CambioPacientes& cambio,
                                          int esperaMs = kEsperaCerrojoMs);
ActualizacionDoctores ActualizaDoctores(const QString& ruta, const CambioDoctores& cambio,
                                        int esperaMs = kEsperaCerrojoMs);

}  // namespace zev
