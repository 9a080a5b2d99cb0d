#pragma once

// The session a launcher hands over on line 2 of Enlace, and the session
// presets under Pref/Sta. A program with presets keeps one preferences file
// per session code, Pref/Sta/Sta<tag><code>; a missing preset is seeded
// once from a sibling preset or from the program's plain preferences file.

#include "Enlace.h"
#include "Resultado.h"

#include <QString>

#include <optional>

namespace zev {

// What the link file gives a program that reads line 2.
struct SesionEnlace {
  // What was refused: the patient ID or the session code reach file names.
  enum class Rechazo { Ninguno, Paciente, Codigo };

  QString paciente = QStringLiteral("0");  // a safe ID; "0" without a valid one
  std::optional<QString> fichero;  // the results file to open, outside a session
  bool sesion = false;
  bool estandar = false;
  QString codigo;                  // the session code, a safe ID
  // The caller code of line 2 as it stands, also outside a session ("V"
  // from the menu, "A" from the administrator, "S" for a standard run).
  QString llamador;
  Rechazo rechazo = Rechazo::Ninguno;
};

// Line 2 holds the session code and the session and standard flags. A
// fourth field on line 1 shifts line 2: no session then, and no file. A
// session never opens a handed-over file.
SesionEnlace InterpretaSesion(const Enlace& enlace);

// <carpetaPref>Sta/Sta<etiqueta><codigo>.
QString RutaPreset(const QString& carpetaPref, const QString& etiqueta, const QString& codigo);

// Leaves the preset of the code in place: an existing one is kept;
// otherwise it is copied from the first of Sta<etiqueta><F>1..5 (F the
// code's first character), then Sta<etiqueta>A1..A5 .. Z1..Z5, then the
// plain preferences file <carpetaPref><ficheroDefecto>. Makes Pref/Sta when
// it is missing. Fails when no source exists or a copy cannot be written.
Resultado SiembraPreset(const QString& carpetaPref, const QString& etiqueta, const QString& codigo,
                        const QString& ficheroDefecto);

}  // namespace zev
