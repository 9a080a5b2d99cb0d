#pragma once

// Two files of an installed library (a puzzle's figure files) trading
// places: both read whole first, each turned into the bytes it is written
// as, then written atomically one after the other. A file that cannot be
// read or is not a valid entry stops the swap before anything is written;
// a second write that fails puts the first file back as it was, so the
// library is never left half-swapped.

#include "Resultado.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zev {

// The bytes a file is written as, or nothing when they are not a valid
// entry (the library's own format check).
using NormalizaFichero = std::function<std::optional<QByteArray>(const QByteArray&)>;
using EscribeFichero = std::function<Resultado(const QString& ruta, const QByteArray& bytes)>;

// Writes a's content to b and b's to a. Swapping a file with itself
// rewrites it unchanged (normalised). `escribe` is the atomic writer
// (GuardaBytes when not given).
Resultado IntercambiaFicheros(const QString& a, const QString& b, const NormalizaFichero& normaliza = {},
                              const EscribeFichero& escribe = {});

}  // namespace zev
