#pragma once

// The sort of the patient and doctor tables: a bubble sort whose next pass
// stops at the last swap of the one before. It is stable, and it orders
// texts by their Windows-1252 codes ("-" < digits < capitals < "_" < small
// letters), the order the lists have always shown.

#include "Texto1252.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace zev {

// True when a comes after b by Windows-1252 codes; a character with no
// Windows-1252 byte counts as "?", the byte the files store for it.
inline bool VaDetrasPorCodigos(const QString& a, const QString& b) {
  const auto codigo = [](QChar c) {
    const int n = CodigoWindows1252(c);
    return n < 0 ? int('?') : n;
  };
  const qsizetype comunes = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < comunes; ++i) {
    const int ca = codigo(a[i]);
    const int cb = codigo(b[i]);
    if (ca != cb) return ca > cb;
  }
  return a.size() > b.size();
}

// Sorts the entries by the text clave(entry) gives; entries are swapped whole.
template <typename T, typename Clave>
void OrdenaBurbuja(std::vector<T>& tabla, Clave clave) {
  std::size_t limite = tabla.size();
  while (limite > 1) {
    std::size_t ultimoCambio = 0;
    for (std::size_t i = 0; i + 1 < limite; ++i) {
      if (VaDetrasPorCodigos(clave(tabla[i]), clave(tabla[i + 1]))) {
        std::swap(tabla[i], tabla[i + 1]);
        ultimoCambio = i + 1;
      }
    }
    limite = ultimoCambio;
  }
}

}  // namespace zev
