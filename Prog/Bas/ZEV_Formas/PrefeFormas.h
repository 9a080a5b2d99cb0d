#pragma once

// The size and shape exercise's preferences file Pref/PrefeFormas: line 1
// the patient; line 2 the texts of the data fields 1, 2, 3, 0
// (presentations, presentation time, border thickness, working distance);
// line 3 the swap flag and three digit strings (colour mode, eye,
// opposite colours; sound, pause; model right, level, border); lines 4
// to 12 red, green, blue of the background, the fill and the border of
// each colour mode; lines 13 to 16 the highest and lowest value of data
// fields 0 to 3. A file that ends after line 12 keeps the built-in limits.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::formas {

inline constexpr int kDatos = 4;

// Per colour mode 0..2 the red, green, blue of the background, the slots
// 4-6 and the slots 7-9.
using ColoresFormas = std::array<std::array<int, 9>, 3>;

struct PrefeFormas {
  QString id = QStringLiteral("0");
  std::array<QString, kDatos> datos;  // the texts of Dato(0..3)
  bool cambio = true;
  std::array<QString, 3> opciones;    // the three digit strings as written
  ColoresFormas colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeFormas&) const = default;
};

// The options the three digit strings give; a digit that is missing is 0.
struct AjustesFormas {
  int modoColor = 2;
  int ojo = 0;
  int opuestos = 0;
  int sonido = 1;
  int pausa = 0;
  int dcha = 0;
  int nivel = 0;
  int borde = 0;
  bool operator==(const AjustesFormas&) const = default;
};

PrefeFormas PrefeDefecto();
const ColoresFormas& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the bytes do not read whole: empty, a field missing before
// the limits, a colour that is no whole number 0..255, a limit that is no
// number.
std::optional<PrefeFormas> LeePrefeFormas(const QByteArray& bytes);
QByteArray BytesPrefeFormas(const PrefeFormas& p);

// The digit strings read as the program reads them: a digit out of its
// range takes the default of the table.
AjustesFormas AjustesDe(const std::array<QString, 3>& opciones);
std::array<QString, 3> OpcionesDe(const AjustesFormas& a);

}  // namespace zev::formas
