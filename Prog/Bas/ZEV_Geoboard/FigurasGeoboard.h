#pragma once

// The installed figure library GeoBoard/F1..F<n> in the program folder:
// how many figures it holds and one figure read from its file. A figure
// file holds its vertex count, then one line a vertex, its column and row
// counted from the board's middle peg.

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace zev::geoboard {

inline constexpr int kMinimoVertices = 3;
inline constexpr int kMaximoVertices = 20;
// The largest board: every installed figure must fit it.
inline constexpr int kMaximoColumnas = 41;
inline constexpr int kMaximoFilas = 31;

// The figure folder (found whatever the case of its name); empty when the
// program folder has none.
QString CarpetaFiguras(const QString& carpetaPrograma);

// The run F1, F2, ... of files present, found whatever their case; a gap
// ends it and other names are not figures. A missing folder holds none.
int CuentaFiguras(const QString& carpetaPrograma);

struct Figura {
  std::vector<QPoint> vertices;  // column, row from the middle peg
  bool operator==(const Figura&) const = default;
};

// The figure of number n. nullopt with the reason in `fallo` when the file
// is missing or cannot be read, its count is not 3 to 20, it ends before
// its last vertex, or a vertex lies outside the largest board.
std::optional<Figura> LeeFigura(const QString& carpetaPrograma, int numero, QString* fallo = nullptr);
std::optional<Figura> LeeFiguraDe(const QByteArray& bytes, QString* fallo = nullptr);

}  // namespace zev::geoboard
