#pragma once

// The preferences file of an exercise, Pref/Prefe<code>: the patient ID,
// the common line, the 28 preference values, the colour table and the
// limits of the data fields. Values keep the form they were read in, so a
// file read and written again without changes is the same bytes.

#include "Decimales.h"
#include "DisposicionPrefe.h"
#include "Registro.h"
#include "Resultado.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace zev {

using ValoresPrefe = std::array<Valor, kNumeroPrefe>;

// The name of an exercise's plain preferences file in Pref: Prefe<code>.
inline QString NombrePrefe(const QString& codigo) { return QStringLiteral("Prefe") + codigo; }

// The six values of line 2 of the preferences and results files: letter-size
// divisor, beep duration (ms), working distance (cm), screen width, inches
// flag, the constant 1.
using LineaComun = std::array<Valor, 6>;

// Per colour mode 0..2 the R, G, B of background (entries 0-2), colour A
// (3-5), colour B (6-8) and frame (9-11).
using TablaColores = std::array<std::array<int, 12>, 3>;

struct FicheroPrefe {
  QString id;
  LineaComun comun;
  ValoresPrefe p;
  TablaColores colores{};
  // False when the file ends before its frame colours (TresYMarcos): they
  // then take their defaults.
  bool conMarcos = false;
  // False when the file ends before its limits or a pair has its maximum
  // equal to its minimum: the limits then take their defaults.
  bool conLimites = false;
  std::vector<Limites> limites;
};

// One red, green or blue value of a colour line: nullopt when the field is
// missing, not a whole number or outside 0..255, so a damaged file is
// refused instead of giving a wrapped colour.
std::optional<int> LeeComponenteColor(LectorRegistros& lector);

// The colours a new installation starts with.
TablaColores ColoresDefecto();

// nullopt when the file is missing, ends before its colour lines (the nine
// of TresYMarcos, the twelve of PorModo) or inside its limits, a field is
// not of the kind its place needs, or a colour is outside 0..255.
// N fields read in order, each kept in the form it was read in; false when
// the file ends first.
template <size_t N>
bool LeeValores(LectorRegistros& lector, std::array<Valor, N>& valores) {
  for (auto& v : valores) {
    auto leido = lector.Lee();
    if (!leido) return false;
    v = *leido;
  }
  return true;
}

// The 28 preference values as every file carries them: three lines of
// 10, 9 and 9 values.
void EscribeValoresPrefe(EscritorRegistros& e, const ValoresPrefe& p);
// The 28 values as the tachistoscopes' files keep them, the working
// distance P0 after P7: P1..P7, P0, P8, P9; P10..P18; P19..P27. False when
// a field is missing.
bool LeeValoresP0TrasP7(LectorRegistros& lector, ValoresPrefe& p);
void EscribeValoresP0TrasP7(EscritorRegistros& e, const ValoresPrefe& p);
// The 28 values on their three lines with the first line's ten in the
// order a program's files keep them (`orden[i]` is the value at place i of
// that line); P10..P18 and P19..P27 follow in order. False when a field is
// missing.
bool LeeValoresEnOrden(LectorRegistros& lector, const std::array<int, 10>& orden, ValoresPrefe& p);
void EscribeValoresEnOrden(EscritorRegistros& e, const std::array<int, 10>& orden, const ValoresPrefe& p);

// The limits of the data fields as preferences files keep them: one line a
// field, its maximum then its minimum. False when a number is missing;
// `limites` is then partly read and the caller drops it with the file.
bool LeeLimites(LectorRegistros& lector, std::span<Limites> limites);
void EscribeLimites(EscritorRegistros& e, std::span<const Limites> limites);

std::optional<FicheroPrefe> LeeFicheroPrefe(const QByteArray& bytes, const DisposicionPrefe& d = {});
std::optional<FicheroPrefe> LeeFicheroPrefe(const QString& ruta, const DisposicionPrefe& d = {});

// Always writes every line: the colours and the pairs of limits of the
// layout (missing pairs as max 1, min 0).
QByteArray BytesFicheroPrefe(const FicheroPrefe& f, const DisposicionPrefe& d = {});
Resultado GrabaFicheroPrefe(const QString& ruta, const FicheroPrefe& f, const DisposicionPrefe& d = {});

}  // namespace zev
