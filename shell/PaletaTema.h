#pragma once

// The seven colours of the dark and the light theme of the exercises:
// 0 header strip, 1 panel and odd rows, 2 even rows, 3 text, 4 window
// background, 5 highlight of the chosen data field, 6 data panel title.

#include <QColor>
#include <QString>

namespace zev {

struct PaletaTema {
  QColor t0, t1, t2, t3, t4, t5, t6;
};

PaletaTema PaletaEjercicio(bool oscuro);

// Style-sheet texts of a label: text and background colours, or text on
// no background.
QString EstiloColores(const QColor& texto, const QColor& fondo);
QString EstiloTexto(const QColor& texto);

}  // namespace zev
