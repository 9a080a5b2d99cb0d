#pragma once

// The stereo acuity test's preferences file Pref/PrefeStereo (and the
// session presets Pref/Sta/StaSte<family>, of the same layout): line 1 the
// patient; line 2 the working distance, the angle of the largest level
// (written, never read back), the figures per disparity, the figures in a
// row, the minimum disparity and the figure scale as texts, then the
// legends, sound and automatic toggles (older files: the automatic field
// a boolean, true for the manual mode); line 3 the shell's common line
// (written, never read back); lines 4 to 8 the maximum and minimum of each
// data row. A file that ends after line 3 takes the built-in limits.

#include "DisposicionPrefe.h"
#include "FicheroPrefe.h"

#include "Registro.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::estereo {

inline constexpr int kDatos = 5;

struct PrefeStereo {
  QString id = QStringLiteral("0");
  // Line 2 as read, each value in its form.
  std::array<Valor, 9> datos{};
  LineaComun comun{};
  std::array<Limites, kDatos> limites{};
  bool conLimites = true;
};

// The settings of line 2 as the program takes them.
struct AjustesStereo {
  int leyendas = 1;
  int sonido = 1;
  int automatico = 0;
};

PrefeStereo PrefeDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the file cannot be read whole: fewer than three lines, a
// toggle that is neither a number nor a boolean, a limit that is no number.
std::optional<PrefeStereo> LeePrefeStereo(const QByteArray& bytes);

// The toggles of line 2: legends and sound 1 only for 1; the automatic
// field a number (1 only for 1) or, in older files, a boolean read the
// other way round.
AjustesStereo AjustesDe(const PrefeStereo& p);

QByteArray BytesPrefeStereo(const PrefeStereo& p);

}  // namespace zev::estereo
