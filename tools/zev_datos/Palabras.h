#pragma once

// The word lists of the group tachistoscope, Pref/Villas.txt (Spanish) and
// Pref/Towns.txt (English), made from the place names in data/palabras/: a
// count, then one name a field, sorted by length (names of one length in
// alphabetical order). A list is refused when it breaks what the program
// and its runs need of it.

#include <QString>
#include <QStringList>

#include "Resultado.h"

namespace zev {

inline constexpr int kPalabrasMaximo = 1100;
inline constexpr int kLargoPalabraMaximo = 16;
// The lengths a run draws with the default limits of the group length,
// and how many different names each needs so that the longest run finds
// its words.
inline constexpr int kLargoSorteoMinimo = 9;
inline constexpr int kLargoSorteoMaximo = 12;
inline constexpr int kPalabrasPorLargo = 100;

struct ListaPalabras {
  Resultado resultado;
  QStringList palabras;  // sorted
};

// The names of a source text: one a line, blank lines and lines that
// start with "#" left out. Refused: a name of other than letters, a name
// given twice, more than 1100 names, a name of more than 16 letters, fewer
// than 100 names of a length from 9 to 12, a letter Windows-1252 cannot
// hold.
ListaPalabras LeeFuentePalabras(const QString& texto, const QString& nombre);

QByteArray BytesListaPalabras(const QStringList& palabras);

// Villas.txt and Towns.txt of data/palabras, read and checked.
struct ListasPalabras {
  Resultado resultado;
  QStringList villas;
  QStringList towns;
};
ListasPalabras LeeListasPalabras(const QString& carpetaDatos);
// Both lists into the Pref folder.
Resultado GrabaListasPalabras(const ListasPalabras& listas, const QString& pref);

}  // namespace zev
