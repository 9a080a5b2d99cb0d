#pragma once

// The arrows exercise's preferences file Pref/PrefeFlechas (and the
// session presets Pref/Sta/StaFle<code>, of the same layout): line 1 the
// patient; line 2 the texts of the data fields 1, 2, 3, 4, 0; line 3 the
// operation option, the direction set, the colour mode, the swap flag and
// the sound-and-pointer digits as texts, then the eye as a number; lines
// 4 to 12 red, green, blue of the three colours of each colour mode;
// lines 13 to 17 the highest and lowest value of data fields 0 to 4. A file
// that ends after the colours keeps the built-in limits. An empty file
// gives only the colours, from Color9 (nine lines of red, green, blue).

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::flechas {

inline constexpr int kDatos = 5;

// Per colour mode 0..2 the red, green, blue of the background, colour 2
// and colour 3.
using ColoresFlechas = std::array<std::array<int, 9>, 3>;

struct PrefeFlechas {
  QString id = QStringLiteral("0");
  std::array<QString, kDatos> datos;      // the texts of Dato(0..4)
  std::array<QString, 5> opciones;        // P5..P9 as written
  int ojo = 0;
  ColoresFlechas colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeFlechas&) const = default;
};

// The settings the option texts give.
struct AjustesFlechas {
  int operacion = 6;   // 0..5, 6 random
  int direcciones = 2; // TipoDirecciones
  int modoColor = 0;
  // The arrow takes colour 2 instead of colour 3; on screen the colour
  // modes' swap flag holds it.
  bool cambio = false;
  int sonido = 1;
  int puntero = 1;
};

PrefeFlechas PrefeDefecto();
const ColoresFlechas& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the bytes do not read whole: a field missing before the
// colours, a colour that is no whole number 0..255, a limit that is no
// number. Empty bytes read as the defaults with the colours of Color9
// (`color9`, its bytes; unreadable: the default colours).
std::optional<PrefeFlechas> LeePrefeFlechas(const QByteArray& bytes, const QByteArray& color9);
// Nine lines of red, green, blue; nullopt when they do not read.
std::optional<ColoresFlechas> LeeColor9(const QByteArray& bytes);

// The options as the program takes them: a value out of its range takes
// its default; the swap flag is off only for a number equal to 0; a single
// digit is the sound with the pointer shown.
AjustesFlechas AjustesDe(const PrefeFlechas& p);
// The option texts for a settings state: P8 "1" or "0", P9 the two digits.
std::array<QString, 5> OpcionesDe(const AjustesFlechas& a);

QByteArray BytesPrefeFlechas(const PrefeFlechas& p);
// Color9 as installed: the nine colour lines.
QByteArray BytesColor9(const ColoresFlechas& c);

}  // namespace zev::flechas
