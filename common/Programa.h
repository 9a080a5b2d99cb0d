#pragma once

// The session file "Programa": the patient and doctor handed over between
// the administrator and a program family, and whether that still stands.

#include "Resultado.h"

#include <QString>

#include <optional>

namespace zev {

struct Programa {
  QString paciente;
  QString doctor;
  bool enSesion = false;
};

// The administrator's hand-over writes the flag bare; the other writers
// write it as a quoted text.
enum class FormaMarca { Desnuda, Texto };

Resultado GrabaPrograma(const QString& ruta, const Programa& programa, FormaMarca forma);

// nullopt when the file is missing, short, or its flag is no boolean.
std::optional<Programa> LeePrograma(const QString& ruta);

}  // namespace zev
