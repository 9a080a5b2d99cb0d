#pragma once

// The font list "Fuentes": the 16 font names that the exercises offer in
// their font chooser, one quoted name per line, slot 0 first. Written by the
// menu; an installation starts with the default list.

#include <QString>
#include <optional>
#include <vector>

#include "Resultado.h"

namespace zev {

inline constexpr int kNumeroFuentes = 16;

// The default list an installation starts with.
std::vector<QString> FuentesIniciales();

// Refuses a list that does not hold exactly 16 names, or a name with a
// double quote, which a record file cannot store; the old file stays whole.
Resultado GrabaFuentes(const QString& ruta, const std::vector<QString>& fuentes);

// The 16 names; nullopt when the file is missing or holds fewer than 16
// fields. Anything after the 16th field is ignored.
std::optional<std::vector<QString>> LeeFuentes(const QString& ruta);

}  // namespace zev
