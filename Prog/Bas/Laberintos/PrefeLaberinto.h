#pragma once

// The settings files of the maze and the path, Pref/PrefeMaze (26 lines)
// and Pref/PrefePath (27 lines). Line 1 the patient; line 2 working time,
// columns, rows, exits, colour mode, a reserved whole number, the line
// width (the path's road width), a reserved real, the working distance and
// the board size, then in the maze the flags text of three digits (eye,
// sound, entry position) and in the path the path width and the eye code;
// lines 3 to 20 per colour mode 0..2 the R, G, B of the six roles, one role
// a line; then one line per data field, its largest and smallest value. A
// file that ends after the colours, or whose limits hold a pair with its
// largest value not above its smallest, takes the built-in limits for every
// field (the slider divides by their difference).

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev::laberinto {

// The twins: one code base, told apart by this.
enum class Programa { Maze, Path };

inline constexpr int kRoles = 6;
// Per colour mode the 18 components: R, G, B of each role in order.
using ColoresLaberinto = std::array<std::array<int, 3 * kRoles>, 3>;

struct PrefeLaberinto {
  Programa programa = Programa::Maze;
  QString id = QStringLiteral("0");
  double minutos = 5;
  int columnas = 15;
  int filas = 19;
  int salidas = 4;
  int modoColor = 0;
  int reservado = 0;
  double anchoLinea = 8;
  double reservadoReal = 1;
  double distancia = 100;
  double tamano = 100;
  // The path only: the road width as a percentage of the computed one.
  double anchoCamino = 100;
  int ojo = 0;
  // The maze only: kept in its flags text.
  int sonido = 0;
  int entrada = 0;
  ColoresLaberinto colores{};
  std::vector<Limites> limites;
  bool operator==(const PrefeLaberinto&) const = default;
};

// The number of data fields: six in the maze, seven in the path (the path
// width before the rows).
int NumeroDatos(Programa p);
PrefeLaberinto PrefeDefecto(Programa p);
const ColoresLaberinto& ColoresDefecto(Programa p);
const std::vector<Limites>& LimitesDefecto(Programa p);

// nullopt when the file must give way to the defaults: a field missing or
// no number, a colour outside 0..255, a colour mode or the path's eye
// outside 0..2, a file that ends inside its limits. Whole-number settings
// are rounded half to even as read; the path's working time, board size
// and path width are whole numbers too.
std::optional<PrefeLaberinto> LeePrefeLaberinto(Programa p, const QByteArray& bytes);
QByteArray BytesPrefeLaberinto(const PrefeLaberinto& p);

// The maze's flags text: the eye from its first character, the sound from
// the second and the entry position from the third, each 0 when missing.
struct Indicadores {
  int ojo = 0;
  int sonido = 0;
  int entrada = 0;
  bool operator==(const Indicadores&) const = default;
};
Indicadores LeeIndicadores(const QString& texto);
QString TextoIndicadores(const Indicadores& i);

// The data fields in row order, and back.
std::vector<double> ValoresDatos(const PrefeLaberinto& p);
void FijaValoresDatos(PrefeLaberinto& p, const std::vector<double>& v);

}  // namespace zev::laberinto
