#pragma once

// A tangram figure: its file (the outline points with their move flags and
// the seven pieces' solution), the figure placed on the board (scaled by
// the piece size and centred), its edge table for snapping, the snapping
// of a piece onto the outline and onto placed pieces, and the scan that
// tells whether any of the model's colour is left uncovered.

#include "PiezasTangram.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zev::tangram {

// The most outline points a figure file may hold.
inline constexpr int kMaxPuntos = 400;

struct FicheroFigura {
  std::vector<QPoint> puntos;
  std::vector<int> mover;
  std::array<QPoint, kPiezas + 1> centros{};
  std::array<int, kPiezas + 1> codigos{};
  bool operator==(const FicheroFigura&) const = default;
};

// The numbers of a figure file in order across lines; nothing when it is
// short, holds a non-number, a count below 1 or above kMaxPuntos, or an
// orientation outside 1..8.
std::optional<FicheroFigura> LeeFicheroFigura(const QByteArray& bytes);
// The file layout: N; N lines x,y,move; 7 lines cx,cy,orientation; CR LF.
QByteArray BytesFigura(const FicheroFigura& f);

struct Arista {
  QPoint a, b;
  bool vertical = false;
  double pendiente = 0;
  // The edge's line as a x + b y = c with a² + b² = 1.
  double la = 0, lb = 0, lc = 0;
};

struct FiguraTangram {
  FicheroFigura fichero;
  std::vector<QPoint> pantalla;  // the outline on the board (N + 1 once the edges are built)
  std::array<QPoint, kPiezas + 1> solucion{};
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  double centroX = 0, centroY = 0;
  std::vector<Arista> aristas;
  bool cargada = false;
};

// The fallback square for a board of W x H at a piece size: the previous
// figure's orientations kept, its fill seeds at the square's middle.
FicheroFigura CuadradoDefecto(const FicheroFigura& anterior, double W, double H, double tamano);

// The stored figure scaled by the piece size and centred on (W/2, 0.4 H),
// or (W/2, H/2) in the preview.
void CentraFigura(FiguraTangram& f, double W, double H, double tamano, bool muestra);
void CalculaRectasModelo(FiguraTangram& f);

// The lines that draw the outline: from point to point, a point with its
// move flag set starting a new path without a line; only the last path is
// closed back to its first point.
std::vector<std::pair<QPoint, QPoint>> LineasModelo(const FiguraTangram& f);

// The snap of a piece's vertices: onto the outline's points or a placed
// piece's vertices (closest under 300 twips, outline first on a tie), else
// onto an edge. The shift to apply, or nothing.
std::optional<QPoint> EncajeVertices(const std::vector<QPoint>& actual, const std::vector<QPoint>& contorno,
                                     const std::vector<std::vector<QPoint>>& colocadas);
std::optional<QPoint> EncajeAristas(const std::vector<QPoint>& actual, const std::vector<Arista>& aristas);

// The scan points of the solution check over the model's bounding box.
std::vector<std::pair<double, double>> PuntosComprobacion(const FiguraTangram& f, double paso);

}  // namespace zev::tangram
