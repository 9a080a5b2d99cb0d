#pragma once

// Reading a record file line by line, for the files whose every line is one
// whole record (patients, doctors). A line with a field too many or too few,
// or bytes that are no record, then shows as a damaged line instead of
// shifting every field after it onto the next record.

#include "Registro.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zev {

struct LineaRegistro {
  int numero = 0;  // 1-based line of the file
  QByteArray bytes;
};

// The lines of a file that hold anything but blanks (and the end-of-file
// mark), in order; nullopt when the file cannot be read.
std::optional<std::vector<LineaRegistro>> LeeLineasRegistro(const QString& ruta);

// The fields of one line when it holds exactly `campos` of them, each a
// quoted text where `textos` says so; nullopt otherwise.
enum class SoloTextos { No, Si };
std::optional<std::vector<Valor>> CamposDeLinea(const LineaRegistro& linea, int campos, SoloTextos textos);

}  // namespace zev
