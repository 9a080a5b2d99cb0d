#pragma once

// The geoboard's preferences file Pref/PrefeGeoboard, 32 lines: line 1 the
// patient; line 2 working time, working distance, side, figure, sound and
// help; line 3 columns, rows, point size, line width, board size, colour
// mode and eye; line 4 the index of the last colour line (19); lines 5 to
// 24 the R, G, B of the twenty colour slots; lines 25 to 32 the largest and
// smallest value of the eight data fields. A file that ends after the
// colours keeps the built-in limits.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace zev::geoboard {

// Distance, time, board size, point size, line width, rows, columns, figure.
inline constexpr int kDatos = 8;
inline constexpr int kSlots = 20;
// The five roles: background, buttons, pegs, model sides, model fill; then
// the fifteen band colours.
inline constexpr int kRoles = 5;

using ColoresGeoplano = std::array<std::array<int, 3>, kSlots>;

struct PrefeGeoboard {
  QString id = QStringLiteral("0");
  double distancia = 10;
  double minutos = 5;
  int tamano = 100;
  int puntos = 100;
  int grosor = 3;
  int filas = 14;
  int columnas = 16;
  int figura = 1;
  int lado = 1;
  int sonido = 1;
  int ayuda = 1;
  int modoColor = 0;
  int ojo = 0;
  ColoresGeoplano colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeGeoboard&) const = default;
};

PrefeGeoboard PrefeDefecto();
const ColoresGeoplano& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();
// The steps of the data fields' step buttons.
const std::array<double, kDatos>& PasosDatos();

// nullopt when the file must give way to the defaults: a field missing or
// no number, a colour count outside 0..19, a colour outside 0..255, a
// limit line cut short. Values out of their range take their default: an
// option not 0 or 1, a colour mode not 0 or 1, an eye outside 0..2; a
// limit pair whose largest is not above its smallest takes that field's
// built-in pair. Colour slots after the file's last one keep their defaults.
std::optional<PrefeGeoboard> LeePrefeGeoboard(const QByteArray& bytes);
QByteArray BytesPrefeGeoboard(const PrefeGeoboard& p);

// The data fields in row order, and back (whole numbers rounded half to
// even).
std::array<double, kDatos> ValoresDatos(const PrefeGeoboard& p);
void FijaValoresDatos(PrefeGeoboard& p, const std::array<double, kDatos>& v);

QColor ColorSlot(const ColoresGeoplano& c, int slot);

}  // namespace zev::geoboard
