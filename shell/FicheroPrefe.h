#pragma once

// The preferences file of an exercise, Pref/Prefe<code>: the patient ID,
// the common line, the 28 preference values, the colour table and the
// limits of the data fields. Values keep the form they were read in, so a
// file read and written again without changes is the same bytes.

#include "Decimales.h"
#include "DescripcionEjercicio.h"
#include "Registro.h"
#include "Resultado.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev {

using ValoresPrefe = std::array<Valor, kNumeroPrefe>;

// The six values of line 2 of the preferences and results files: letter-size
// divisor, beep duration (ms), working distance (cm), screen width, inches
// flag, the constant 1.
using LineaComun = std::array<Valor, 6>;

// Per colour mode 0..2 the R, G, B of background (entries 0-2), colour A
// (3-5), colour B (6-8) and frame (9-11).
using TablaColores = std::array<std::array<int, 12>, 3>;

// Kept at the precision they were read or typed in; the file writes them
// as singles.
struct Limites {
  double maximo = 0;
  double minimo = 0;
};

struct FicheroPrefe {
  QString id;
  LineaComun comun;
  ValoresPrefe p;
  TablaColores colores{};
  // False when the file ends after the ninth colour line or a pair of limits
  // has its maximum equal to its minimum: the frame colours and limits then
  // take their defaults.
  bool conLimites = false;
  std::array<Limites, kNumeroDatos> limites{};
};

// The colours a new installation starts with.
TablaColores ColoresDefecto();

// nullopt when the file is missing, ends before the ninth colour line, or a
// field is not of the kind its place needs.
std::optional<FicheroPrefe> LeeFicheroPrefe(const QByteArray& bytes);
std::optional<FicheroPrefe> LeeFicheroPrefe(const QString& ruta);

// Always writes all 23 lines.
QByteArray BytesFicheroPrefe(const FicheroPrefe& f);
Resultado GrabaFicheroPrefe(const QString& ruta, const FicheroPrefe& f);

}  // namespace zev
