#pragma once

// Reads any bytes as a record file until the reader gives up, and checks
// what must hold for every input: it ends, each field moves the reader on,
// the line count only grows and never passes the line ends of the input, and
// once the reader says the file is over it stays over. Shared by the
// GoogleTest over seeded inputs and the libFuzzer entry point.

#include "Registro.h"

#include <QByteArray>
#include <QString>

namespace zev {

struct RecorridoRegistros {
  int campos = 0;
  QString fallo;  // empty when every check held
};

inline RecorridoRegistros RecorreRegistros(const QByteArray& bytes) {
  RecorridoRegistros r;
  const int finesLinea = int(bytes.count('\r') + bytes.count('\n'));
  // Every field takes at least one byte, except an empty last field after a
  // final comma.
  const qsizetype maximoCampos = bytes.size() + 1;
  LectorRegistros lector(bytes);
  int linea = lector.Linea();
  for (;;) {
    const bool alFinal = lector.AlFinal();
    const auto valor = lector.Lee();
    if (!valor) break;
    if (alFinal) return {r.campos, QStringLiteral("un campo tras AlFinal")};
    // Every way of taking the value must work on whatever was read.
    (void)valor->texto();
    (void)valor->numero();
    (void)valor->booleano();
    (void)valor->escrito();
    if (++r.campos > maximoCampos) return {r.campos, QStringLiteral("más campos que bytes: no avanza")};
    if (lector.Linea() < linea) return {r.campos, QStringLiteral("la línea retrocede")};
    linea = lector.Linea();
    if (linea > finesLinea + 1) return {r.campos, QStringLiteral("más líneas que fines de línea")};
  }
  if (lector.Lee()) return {r.campos, QStringLiteral("un campo después del final")};
  if (lector.LeeVarios(3)) return {r.campos, QStringLiteral("tres campos después del final")};
  return r;
}

}  // namespace zev
