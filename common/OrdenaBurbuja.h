#pragma once

// The sort of the patient and doctor tables. It is stable, and it orders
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

// Sorts the entries by the text clave(entry) gives; entries move whole.
// The lists were always ordered by a bubble sort that never swaps equal
// keys: a stable sort by the same comparison gives exactly that order, in
// n log n steps instead of n squared, so a table of thousands of patients
// still loads at once.
template <typename T, typename Clave>
void OrdenaBurbuja(std::vector<T>& tabla, Clave clave) {
  std::stable_sort(tabla.begin(), tabla.end(),
                   [&clave](const T& a, const T& b) { return VaDetrasPorCodigos(clave(b), clave(a)); });
}

}  // namespace zev
