#pragma once

// The help slides' numbers: which slide each screen's icon opens, paging
// with wrap-around, and the page label printed on a slide.

#include "Diapositivas.h"

#include <QString>

#include <array>

namespace zev {

constexpr int kEntradasMapaAyuda = 21;
constexpr int kIconosAyuda = 9;

// The icons of the cover (0) and the main menu (1) open slides 0 and 2;
// icon k of the other screens opens slide k + 2. Entries beyond the last
// slide stay 0, so such an icon opens the first slide.
std::array<int, kEntradasMapaAyuda> MapaAyuda(int ultimaAyuda);

enum class SentidoPagina { Adelante, Atras };
int PaginaAyuda(int actual, int ultimaAyuda, SentidoPagina sentido);

}  // namespace zev
