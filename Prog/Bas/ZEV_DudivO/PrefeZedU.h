#pragma once

// The tachistoscope's preferences file PrefeTPerif (and each session's copy
// Sta/StaTaP<code>): 21 lines. Line 1 the patient ID; lines 2 to 4 the
// values P0..P9, P10..P18, P19..P27; lines 5 to 13 the R, G, B of the
// background, text and frame of colour modes 0, 1 and 2; lines 14 to 21 the
// maximum and minimum of each of the eight data fields. An older layout
// ends after line 4: its colours are in Pref/Color2 and its bounds are the
// built-in ones.

#include "FicheroPrefe.h"

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::zedu {

inline constexpr int kDatos = 8;

// Nine values a mode: background, text, frame, each R, G, B.
using ColoresZedU = std::array<std::array<int, 9>, 3>;

struct PrefeZedU {
  QString id;
  std::array<Valor, 28> p;
  ColoresZedU colores{};
  std::array<Limites, kDatos> limites{};
};

// The built-in values: data fields, font "Arial", colour mode 0, random
// order, beeps on, position set 2, digits, both eyes; P10..P18 empty.
PrefeZedU PrefeDefecto();
ColoresZedU ColoresDefecto();
std::array<Limites, kDatos> LimitesDefecto();

// nullopt when the file is missing, cannot be read whole, or a value is not
// of its kind (a data field that is no number, a toggle that is no whole
// number, a colour outside 0..255, a bound that is no number).
std::optional<PrefeZedU> LeePrefeZedU(const QString& ruta, const QString& rutaColor2);
// The same from the file's bytes; the shorter form takes its colours from
// the file at rutaColor2.
std::optional<PrefeZedU> LeePrefeZedU(const QByteArray& bytes, const QString& rutaColor2);

QByteArray BytesPrefeZedU(const PrefeZedU& p);
Resultado GrabaPrefeZedU(const QString& ruta, const PrefeZedU& p);

}  // namespace zev::zedu
