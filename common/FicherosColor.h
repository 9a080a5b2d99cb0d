#pragma once

// The colour files the menu writes and every exercise reads at start:
// ColorNormal (the normal palette), ColorSyntonic (the phototherapy filters
// with their labels) and Color0 (the six anaglyph colours). One reader per
// file, used by the menu and by the exercise shell alike.

#include "Resultado.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zev {

struct ColorPaleta {
  QString etiqueta;  // only the syntonic palette labels its entries
  int16_t rojo = 0;
  int16_t verde = 0;
  int16_t azul = 0;
  bool operator==(const ColorPaleta&) const = default;
};

// The panels have 48 normal and 32 syntonic swatches; the normal palette
// keeps its last three for the subtractive anaglyph colours.
inline constexpr int kUltimoColorNormal = 44;
inline constexpr int kUltimoColorSyntonic = 31;

// The default palettes: 45 normal colours, 32 syntonic filters.
std::vector<ColorPaleta> PaletaNormalPorDefecto();
std::vector<ColorPaleta> PaletaSyntonicPorDefecto();

// Line 1: the last index and the save date (empty at a first run); then one
// line per entry: red, green, blue, the syntonic label first.
Resultado GrabaColorNormal(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha);
Resultado GrabaColorSyntonic(const QString& ruta, const std::vector<ColorPaleta>& paleta, const QString& fecha);
// nullopt when the file is missing, short, a colour is no number, or its
// last index is beyond the swatches the panel has.
std::optional<std::vector<ColorPaleta>> LeeColorNormal(const QString& ruta);
std::optional<std::vector<ColorPaleta>> LeeColorSyntonic(const QString& ruta);

// Color0: subtractive background, red and green, then the additive ones.
inline constexpr int kLineasColor0 = 6;
// The first lineas colours (the shell's palette needs three, some
// exercises all six); nullopt when the file holds fewer.
std::optional<std::vector<ColorPaleta>> LeeColor0(const QString& ruta, int lineas = kLineasColor0);

}  // namespace zev
