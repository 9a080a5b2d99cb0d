/*
 * Builds a table of kTonos shades for each of the four piece colours, keeping the computed shades
 * apart from one another and from the colours already in use. PreparaTonosPiezas applies the steps
 * of kPasos to each colour and records every result in one shared set, so the order of slots and
 * shades affects the outcome.
 */
#include "TonosPiezas.h"

#include <algorithm>
#include <set>

namespace zev::parquetry {
namespace {

// Row k holds how far shade k moves in red, green and blue; the direction is chosen for each
// colour later. Row 0 is the piece colour itself.
constexpr std::array<std::array<int, 3>, kTonos> kPasos = {{{0, 0, 0},
                                                            {1, 0, 0},
                                                            {0, 1, 0},
                                                            {0, 0, 1},
                                                            {0, 1, 1},
                                                            {1, 0, 1},
                                                            {1, 1, 0},
                                                            {1, 1, 1},
                                                            {2, 0, 0},
                                                            {0, 2, 0},
                                                            {0, 0, 2},
                                                            {0, 1, 2},
                                                            {0, 2, 1},
                                                            {1, 0, 2},
                                                            {2, 0, 1},
                                                            {1, 2, 0},
                                                            {2, 1, 0},
                                                            {2, 1, 1},
                                                            {1, 2, 1},
                                                            {1, 1, 2},
                                                            {2, 2, 2}}};

// Which channels are a slot's own: red, green, blue, red and green.
constexpr std::array<std::array<bool, 3>, 4> kPrincipales = {
    {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}}};

}  // namespace

const std::array<std::array<int, 3>, kTonos>& PasosTonos() { return kPasos; }

TablaTonos PreparaTonosPiezas(const ColoresParquetry& colores) {
  TablaTonos t{};
  std::set<int> usados = {colores.fondo, colores.silueta, colores.perfil};
  // All four piece colours go in before any shade is computed, so a shade of slot 0 cannot take
  // the colour of slot 3.
  for (int c : colores.piezas) usados.insert(c);
  for (int s = 0; s < 4; ++s) {
    const int color = colores.piezas[s];
    std::array<int, 3> base = {Rojo(color), Verde(color), Azul(color)};
    std::array<int, 3> sentido{};
    for (int c = 0; c < 3; ++c) {
      // For slot 0 with colour (255, 0, 0), red is clamped to 253 and steps down while green and
      // blue step up, so shade 1 is (252, 0, 0). If that is taken, the loop below tries (251, 1,
      // 1).
      if (kPrincipales[s][c]) base[c] = std::clamp(base[c], 2, 253);
      sentido[c] = base[c] > 127 ? -1 : 1;
    }
    // Shade 0 is the colour as given, neither clamped nor checked: slots with equal piece colours
    // share it.
    t[s][0] = color;
    for (int k = 1; k < kTonos; ++k) {
      std::array<int, 3> v{};
      for (int c = 0; c < 3; ++c) v[c] = base[c] + sentido[c] * kPasos[k][c];
      // The line a taken shade steps along runs towards the middle of
      // every channel, and fewer than 128 colours are taken, so it stays
      // within 0..255 and never comes back to a colour it passed.
      while (usados.count(ValorRGB(v[0], v[1], v[2])))
        for (int c = 0; c < 3; ++c) v[c] += sentido[c];
      t[s][k] = ValorRGB(v[0], v[1], v[2]);
      usados.insert(t[s][k]);
    }
  }
  return t;
}

}  // namespace zev::parquetry
