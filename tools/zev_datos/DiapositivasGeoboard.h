#pragma once

// The geoboard's installed data: the help slides Diapositiva1.jpg to
// Diapositiva<n>.jpg in the sub-folder ZEV_Geoboard of each language's help
// folder (the board and its bands, the area check, Pick's formula, the
// figure editor), each with its text and a drawn board; and the figure
// library GeoBoard/F1..F<n> of the program folder, written from the source
// table geoboard/Figuras.tsv of the data folder. Drawing uses no
// randomness, so every build writes the same bytes.

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

#include "Resultado.h"

namespace zev {

inline constexpr int kDiapositivasGeoboard = 4;

// Language 0 Spanish, 1 English.
QImage DibujaDiapositivaGeoboard(int j, int idioma);
Resultado GrabaDiapositivasGeoboard(const QString& carpetaPrograma);

// The figures of the source table: one line a figure, its number, a tab,
// then its vertices "c,r" counted from the board's middle peg, separated
// by blanks; "#" starts a comment line. A failure names the line.
Resultado LeeTablaGeoplanos(const QByteArray& tabla, std::vector<std::vector<QPoint>>& figuras);
// The file of one figure: its vertex count, then one vertex a line.
QByteArray BytesGeoplano(const std::vector<QPoint>& vertices);
Resultado GrabaGeoplanos(const QString& carpetaDatos, const QString& carpetaPrograma);

}  // namespace zev
