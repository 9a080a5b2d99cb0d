#pragma once

// The parquetry's preferences file Pref/PrefeParquetry, 11 lines: line 1
// the patient; line 2 working time, piece size, presentation time (the
// size before the presentation time, unlike the data panel), group, figure,
// transformation choice; line 3 sound, strip on the right, model above the
// field, number of colours, model first, eye, and the option digits (the
// silhouette digit, then the board-game digit, as "10"); line 4 the
// background, silhouette and outline colours; line 5 the four piece colours,
// each as one RGB value; lines 6 to 11 the largest and smallest value of the
// six data fields. A file that ends after line 5 keeps the built-in limits.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::parquetry {

inline constexpr int kDatos = 6;  // working time, presentation time, size, colours, group, figure
inline constexpr int kOpcionesGiro = 7;  // the four turns, two reflections and the random choice

// The seven colours, each an RGB value red + 256 green + 65536 blue.
struct ColoresParquetry {
  int fondo = 0;
  int silueta = 0;
  int perfil = 0;
  std::array<int, 4> piezas{};
  bool operator==(const ColoresParquetry&) const = default;
};

struct PrefeParquetry {
  QString id = QStringLiteral("0");
  double tiempoTrabajo = 5;
  double tiempoPresentacion = 0;
  double tamanoPiezas = 100;
  int numeroColores = 2;
  int grupo = 3;
  int figura = 1;
  int opcionGiro = 1;
  int sonido = 1;
  int modoSilueta = 1;
  int juegoMesa = 0;
  bool ladoComandos = true;
  bool divisionHorizontal = false;
  bool modeloPrimero = true;
  int ojo = 0;
  ColoresParquetry colores;
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeParquetry&) const = default;
};

PrefeParquetry PrefeDefecto();
const ColoresParquetry& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the file must give way to the defaults: a field missing or
// no number, a file that ends before line 5 is whole, a colour that is no
// RGB value, an eye outside 0..2, a transformation outside 0..6, a number of
// colours outside 1..4, a group or figure below 1, option digits that do not
// start with a digit, limits whose smallest is above the largest.
std::optional<PrefeParquetry> LeePrefeParquetry(const QByteArray& bytes);
QByteArray BytesPrefeParquetry(const PrefeParquetry& p);

// The data fields in panel order (working time, presentation time, size,
// colours, group, figure), and back.
std::array<double, kDatos> ValoresDatos(const PrefeParquetry& p);
void FijaValoresDatos(PrefeParquetry& p, const std::array<double, kDatos>& v);

// A colour as one whole number, and its channels.
int ValorRGB(int r, int g, int b);
inline int Rojo(int rgb) { return rgb & 0xFF; }
inline int Verde(int rgb) { return (rgb >> 8) & 0xFF; }
inline int Azul(int rgb) { return (rgb >> 16) & 0xFF; }

}  // namespace zev::parquetry
