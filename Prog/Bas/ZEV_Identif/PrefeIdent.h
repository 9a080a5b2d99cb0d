#pragma once

// The identification exercise's preferences file Pref/PrefeIdent (and the
// standard presets Pref/Sta/StaIde<code>, of the same layout): line 1 the
// patient; line 2 data fields 0..4 as reals; line 3 the target digit, the
// target letter, the chart scale, the target colour and the target symbol
// as texts; lines 4 to 6 the three colours of the mode in force as texts
// (written, never read back); line 7 the grid, the stimulus type, the
// shape, the colour mode, the sound and pointer digits, the eye and the
// division mask; lines 8 to 16 red, green, blue of background, character
// and figure of each colour mode; lines 17 to 21 the highest and lowest
// value of data fields 0 to 4. A file that ends after line 16 keeps the
// built-in limits.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::identif {

inline constexpr int kDatos = 5;

// Per colour mode 0..2 the red, green, blue of the background, the
// character and the figure.
using ColoresIdent = std::array<std::array<int, 9>, 3>;

struct PrefeIdent {
  QString id = QStringLiteral("0");
  std::array<double, kDatos> datos{};       // Dato(0..4), single precision
  std::array<QString, 5> blanco;            // Dato(5..9) as texts
  int rejilla = 1;                          // 0 = 2x2, 1 = 3x3
  int tipo = 2;
  int forma = 2;
  int modoColor = 0;
  QString sonidoPuntero = QStringLiteral("11");
  int ojo = 0;
  QString mascara = QStringLiteral("1111011111111");
  ColoresIdent colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeIdent&) const = default;
};

PrefeIdent PrefeDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the bytes do not read whole as far as line 16, or hold a
// value that cannot be applied: a number missing on line 2, a grid other
// than 0 or 1, a type or shape out of range (a type that is no number
// counts as 0), a colour mode out of 0..2, a non-digit in the mask, a
// colour that is no whole number 0..255, a limit that is no number.
std::optional<PrefeIdent> LeePrefeIdent(const QByteArray& bytes);
QByteArray BytesPrefeIdent(const PrefeIdent& p);

// The settings the texts give, as the program takes them.
struct AjustesIdent {
  int simbolo = 1;            // a symbol index that is no number or 0 gives 1
  bool sonido = true;
  bool puntero = true;
  // 13 division flags (entry 0 not used): all on, then a mask of more than
  // 8 characters turns off each division whose character is 0.
  std::array<bool, 14> divisiones{};
  QString escala = QStringLiteral("auto");  // a scale of "0" reads as "auto"
};
AjustesIdent AjustesDe(const PrefeIdent& p);
// The mask text of 13 division flags.
QString MascaraDe(const std::array<bool, 14>& divisiones);

}  // namespace zev::identif
