#pragma once

// The patients file "Pacientes" of the results folder. Line 1 holds minus
// the number of patients (0 when there are none); then one line a patient:
// the ID in plain text (it also names results files) and the name scrambled
// by Codifica. An older plain format, still read and converted, starts with
// the positive last index M followed by M + 1 plain records.

#include "SelloFichero.h"

#include "Registro.h"
#include "Resultado.h"

#include <QDateTime>
#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zev {

// Tables are 0-based: the first patient is element 0. The unused entry 0 of
// the programs' 1-based tables has no counterpart here.
struct Paciente {
  QString id;
  QString nombre;      // plain text in memory
  int16_t pruebas = 0;  // number of tests, counted elsewhere; not stored

  bool operator==(const Paciente&) const = default;
};

enum class EstadoPacientes {
  Bien,
  Falta,   // the file does not exist
  Vacio,   // the file holds nothing, not even the count line
  Danado,  // see mensaje
};

struct LecturaPacientes {
  EstadoPacientes estado = EstadoPacientes::Bien;
  std::vector<Paciente> pacientes;  // only when estado is Bien
  bool convertido = false;          // the old plain format was converted on disk
  QString mensaje;                  // what is wrong with a damaged file
};

// Reads the patients file. A file in the old plain format is first converted
// in place (atomically) and then read; a failed conversion leaves it whole.
LecturaPacientes LeePacientes(const QString& ruta);

// The patients file read on a worker thread from a program's start, for the
// start-up step that reads it. The step takes that reading only when the
// file still stands as it was read (its size and times unchanged) and was in
// the current format: the reading ahead never writes, so it leaves an
// old-format file to the step, which converts it as LeePacientes does.
// Otherwise, and at every later call, the step reads the file itself.
class PacientesAnticipados {
 public:
  PacientesAnticipados();
  PacientesAnticipados(const PacientesAnticipados&) = delete;
  PacientesAnticipados& operator=(const PacientesAnticipados&) = delete;
  // Waits for a reading ahead that is still under way.
  ~PacientesAnticipados();

  void Anticipa(const QString& ruta);
  // True once the reading ahead has finished.
  bool Leida() const;
  LecturaPacientes Toma(const QString& ruta);

 private:
  struct Anticipada {
    QString ruta;
    SelloFichero sello;
    std::optional<LecturaPacientes> lectura;
  };

  QFuture<Anticipada> m_anticipada;
};

Resultado GrabaPacientes(const QString& ruta, const std::vector<Paciente>& pacientes,
                         Escritura escritura = Escritura::Siempre);

// The file written when there is none: one patient "0" named "Test".
Resultado GrabaPacientesPorDefecto(const QString& ruta);

// Rewrites an old plain patients file in the current format.
Resultado ConviertePacientes(const QString& ruta);

// The start-up clean-up of stored IDs: keeps the allowed characters of each
// ID (without cutting it to the length of a typed ID) and drops a patient
// whose ID keeps none, handing it to `quitados` when given, so that the
// caller can say which line went. True when anything changed.
bool LimpiaIDs(std::vector<Paciente>& pacientes, std::vector<Paciente>* quitados = nullptr);

void OrdenaPorID(std::vector<Paciente>& pacientes);
void OrdenaPorNombre(std::vector<Paciente>& pacientes);

}  // namespace zev
