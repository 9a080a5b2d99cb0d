#pragma once

// The installed figure library GeoBoard/F1..F<n> in the program folder:
// how many figures it holds and one figure read from its file. A figure
// file holds its vertex count, then one line a vertex, its column and row
// counted from the board's middle peg.

#include "Resultado.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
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

// The model on the board as a figure file: each vertex's peg counted from
// the middle peg ColocaModelo places figure column 0 and row 0 on, so a
// figure saved reads back where it was drawn.
QByteArray BytesFigura(const std::vector<QPoint>& vertices, int64_t paso, int columnas, int filas);

// Writes figure n into the figure folder of the program folder, atomically;
// only GeoBoard/F<n>, n 1 or more.
Resultado GrabaFigura(const QString& carpetaPrograma, int numero, const QByteArray& bytes);

// The model moved by whole pegs towards the board's middle: its mean
// vertex to column C / 2 and row R / 2 - 1.
std::vector<QPoint> CentraModelo(const std::vector<QPoint>& vertices, int64_t paso, int columnas, int filas);

}  // namespace zev::geoboard
