#pragma once

// The tangram's preferences file Pref/PrefeTangram, 24 lines: line 1 the
// patient; line 2 working time, piece size, group, figure, circle size,
// central-zone size, sound, centre mode, eye; line 3 sound, colour mode,
// the option digits (board game, then solution lines, as "10"), the model
// and border colours of the mode in force as RGB values, circle and zone
// again; lines 4 to 18 per colour mode 0..2 the R, G, B of background,
// pieces, point, model and border, one role a line; lines 19 to 24 the
// largest and smallest value of the six data fields. A file that ends
// after line 3 gives every default; one that ends after the colours keeps
// the built-in limits.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::tangram {

inline constexpr int kDatos = 6;   // time, size, group, figure, circle, zone
inline constexpr int kRoles = 5;   // background, pieces, point, model, border
inline constexpr int kGrupos = 16;

// Per colour mode the 15 components: R, G, B of each role in order.
using ColoresTangram = std::array<std::array<int, 3 * kRoles>, 3>;

struct PrefeTangram {
  QString id = QStringLiteral("0");
  double minutos = 5;
  double tamano = 100;
  int grupo = 2;
  int figura = 1;
  double circulo = 100;
  double zona = 67;
  int sonido = 0;
  int centro = 0;
  int ojo = 0;
  int modoColor = 0;
  int mesa = 0;
  int lineas = 0;
  ColoresTangram colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeTangram&) const = default;
};

PrefeTangram PrefeDefecto();
const ColoresTangram& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the file must give way to the defaults: a field missing or
// no number, a file that ends after line 3, a colour outside 0..255, an
// eye outside 0..2, limits whose smallest is above the largest (a group of
// one figure holds its figure field at 1). The
// values are taken as the program applies them: time and size rounded, a
// sound or centre mode above 1 as 1, a colour mode above 1 as 0, the
// option digits by position, a piece-size minimum below 1 as 1.
std::optional<PrefeTangram> LeePrefeTangram(const QByteArray& bytes);
QByteArray BytesPrefeTangram(const PrefeTangram& p);

// The option digits of line 3 as read: one character gives the board game
// 1 when its value is above 0 and no lines; two or more, the board game
// from the first digit and the lines from the second.
struct Opciones {
  int mesa = 0;
  int lineas = 0;
};
Opciones LeeOpciones(const QString& digitos);
QString DigitosOpciones(int mesa, int lineas);

// A colour as one whole number, red + 256 green + 65536 blue.
int ValorRGB(int r, int g, int b);

// The data fields in row order, and back.
std::array<double, kDatos> ValoresDatos(const PrefeTangram& p);
void FijaValoresDatos(PrefeTangram& p, const std::array<double, kDatos>& v);

}  // namespace zev::tangram
