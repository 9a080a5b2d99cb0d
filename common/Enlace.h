#pragma once

// The link file "Enlace": the patient, and optionally a results file, that
// the next program to start must open. Its writers store every flag as the
// quoted text "#TRUE#" / "#FALSE#"; readers take either form.

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <optional>

namespace zev {

struct Enlace {
  QString paciente;
  QString fichero;
  bool carga = false;
  QString llamador;
  bool marca1 = false;
  bool marca2 = false;
  // The family switch of the menu writes a fourth field on line 1.
  bool cuartoCampo = false;
};

// With Escritura::SiCambia a file that already holds these bytes is left
// alone (the menu's reset at every start).
Resultado GrabaEnlace(const QString& ruta, const Enlace& enlace, Escritura escritura = Escritura::Siempre);

// nullopt when the file is missing or line 1 is short or its flag is no
// boolean; line 2 is optional (caller "" and false flags when absent).
std::optional<Enlace> LeeEnlace(const QString& ruta);

// The fifth field of the file read in a row across its lines, as it stands
// whatever its kind: line 2's second in the two lines of three the
// launchers write, the caller letter after a four-field line 1. nullopt
// when the file cannot be read or has no fifth field.
std::optional<QString> QuintoCampoEnlace(const QString& ruta);

}  // namespace zev
