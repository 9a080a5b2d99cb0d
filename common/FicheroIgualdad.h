#pragma once

// The results file of the equal- and different-group exercises, one per
// saved run in the folders "Iguales" and "Distintos": written by the
// exercises and by the split of the older combined folder, read by both
// exercises. Lines: the patient ID, the file name and the count T of summary
// lines; the T summary lines; the common line (six values); the 21 settings,
// seven a line; one result line for letters, numbers and symbols (screens,
// right, wrong, total and mean time); the R, G, B of background, text and
// frame of colour modes 0, 1 and 2, one mode a line. Values carried through
// unchanged (the header, the common line, the settings) are written back in
// the form they were read in.

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zev {

// Red, green and blue of the background, text and frame colours.
using ColoresModo = std::array<int16_t, 9>;
// Colour modes 0 (normal), 1 (anaglyph), 2 (syntonic).
using TablaColoresMigracion = std::array<ColoresModo, 3>;

inline constexpr int kAjustesIgualdad = 21;
inline constexpr int kComunIgualdad = 6;

// One result line of an equal- or different-group file.
struct ResultadoIgualdad {
  int16_t pantallas = 0;
  int16_t aciertos = 0;
  int16_t fallos = 0;
  float tiempoTotal = 0;
  float tiempoMedio = 0;
  bool operator==(const ResultadoIgualdad&) const = default;
};
using ResultadosIgualdad = std::array<ResultadoIgualdad, 3>;

struct FicheroIgualdad {
  Valor id;
  Valor nombre;
  QStringList resumen;
  std::array<Valor, kComunIgualdad> comun;
  std::array<Valor, kAjustesIgualdad> ajustes;
  ResultadosIgualdad resultados{};
  TablaColoresMigracion colores{};
  bool operator==(const FicheroIgualdad&) const = default;
};

QByteArray BytesFicheroIgualdad(const FicheroIgualdad& f);

// The file read whole: nullopt, with what is wrong in `error`, when a line
// is missing, the summary count is no whole number from 0 to 100, or a
// result or a colour is not a number of its kind. The settings are kept as
// they stand; turning them into values is the reader's.
std::optional<FicheroIgualdad> LeeFicheroIgualdad(const QByteArray& bytes, QString* error = nullptr);

}  // namespace zev
