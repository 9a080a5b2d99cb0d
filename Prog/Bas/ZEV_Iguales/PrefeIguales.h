#pragma once

// The preferences file of the equal and different groups exercises,
// Pref/PrefeIguales or Pref/PrefeDistintos: line 1 the patient caption;
// line 2 the common line (read back and ignored); lines 3 to 5 the 21
// settings as whole numbers, seven a line; lines 6 to 14 the R, G, B of
// background, text and frame of modes 0, 1 and 2; lines 15 to 21 the
// maximum and minimum of data fields 0 to 6. The equal groups exercise also
// takes the older files PrefeIgualCar (the shell's 28 values with their
// colours and, optionally, limits) and PrefeCaracter (the 28 values, the
// colours in Color8, the built-in limits).

#include "DisposicionPrefe.h"
#include "FicheroPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::iguales {

inline constexpr int kAjustes = 21;
inline constexpr int kDatos = 7;

// The settings by their place in the file.
enum Ajuste {
  kDistancia = 0, kPresentaciones, kGrupos, kCaracteres, kTamano, kEspacioH, kEspacioV,
  kAyudas, kLetra, kNegrita, kItalica, kCapital, kDislexia, kMarcos,
  kSonido, kLeyendas, kPausa, kTipo, kModoColor, kOjo, kNivel
};

// Background, text and frame of a colour mode, each R, G, B.
using ColoresGrupos = std::array<std::array<int, 9>, 3>;

struct PrefeGrupos {
  QString id = QStringLiteral("0");
  std::array<int, kAjustes> ajustes{};
  ColoresGrupos colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeGrupos&) const = default;
};

PrefeGrupos PrefeDefecto();
std::array<Limites, kDatos> LimitesDefecto();

// nullopt unless the bytes read whole: every setting a whole number, every
// colour 0..255, every limit a number.
std::optional<PrefeGrupos> LeePrefeGrupos(const QByteArray& bytes);
QByteArray BytesPrefeGrupos(const PrefeGrupos& p, const LineaComun& comun);

// The 28 values of an older file as settings: the data fields from P0 and
// P4..P8, the style digits of P20 (bold, italic, capitals), character
// type, dyslexia, frames, sound, legends and pause, colour mode and eye,
// the similar level, the font index (2 outside 0..15). nullopt when a value
// that is used cannot be read.
std::optional<PrefeGrupos> ConvierteValores(const ValoresPrefe& p, int distancia);

// The older files read whole: PrefeIgualCar with its colours and,
// when it goes on after them, its limits; PrefeCaracter with the colours of
// Color8. nullopt when a file does not read.
std::optional<PrefeGrupos> LeePrefeIgualCar(const QByteArray& bytes);
std::optional<PrefeGrupos> LeePrefeCaracter(const QByteArray& prefe, const QByteArray& color8);

}  // namespace zev::iguales
