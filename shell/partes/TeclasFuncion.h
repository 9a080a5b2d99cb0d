#pragma once

// The function keys of every exercise's run: F1 the functions page, F3 the
// pointer over the field, F5 the grey fixation field, F10 to F12 the
// metronome. The form's Entra_KeyDown acts on them; an answer box or a
// phase that takes keys of its own passes these on to it.

#include <Qt>

#include <algorithm>
#include <array>

namespace zev {

inline constexpr std::array<int, 6> kTeclasFuncion = {Qt::Key_F1,  Qt::Key_F3,  Qt::Key_F5,
                                                      Qt::Key_F10, Qt::Key_F11, Qt::Key_F12};

constexpr bool EsTeclaFuncion(int tecla) {
  return std::find(kTeclasFuncion.begin(), kTeclasFuncion.end(), tecla) != kTeclasFuncion.end();
}

}  // namespace zev
