#pragma once

// The central tachistoscope's preferences file PrefeCentral (and each
// session's copy Sta/StaTCP<code>): 23 lines. Line 1 the patient ID; line 2
// the common line (letter-size divisor, beep duration, working distance,
// screen height, inches flag, ready time); lines 3 to 5 the values P0..P9,
// P10..P18, P19..P27; lines 6 to 14 the R, G, B of the background, central
// text and frame of colour modes 0, 1 and 2; lines 15 to 23 the maximum
// and minimum of each of the nine data fields.

#include "DescripcionEjercicio.h"
#include "FicheroPrefe.h"

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::zorir {

inline constexpr int kDatos = 9;
// The slots of the values.
inline constexpr int kFuente = 9;
inline constexpr int kVersion = 10;
inline constexpr int kColoresPeriferia = 11;  // 11..16
inline constexpr int kPausa = 18;
inline constexpr int kAzar = 19;
inline constexpr int kNegrita = 20;
inline constexpr int kCapital = 21;
inline constexpr int kSonido = 22;
inline constexpr int kContenidoCentro = 23;
inline constexpr int kContenidoPeriferia = 24;
inline constexpr int kMarcos = 25;  // two digits: frames, then the percentage box
inline constexpr int kModoColor = 26;
inline constexpr int kOjo = 27;

// Nine values a mode: background, central text, frame, each R, G, B.
using ColoresZorIR = std::array<std::array<int, 9>, 3>;

struct PrefeZorIR {
  QString id;
  LineaComun comun;
  std::array<Valor, 28> p;
  ColoresZorIR colores{};
  std::array<Limites, kDatos> limites{};
};

// The built-in values, colours and limits of a new installation.
PrefeZorIR PrefeDefecto();

// nullopt when the file is missing, ends before its last limit, or a value
// cannot be applied (a data field or a limit that is no number, an option
// that is no whole number, a colour outside 0..255, a corner colour outside
// 0..0xFFFFFF, a font index outside 0..15, a content, colour mode or eye
// code outside 0..2).
std::optional<PrefeZorIR> LeePrefeZorIR(const QByteArray& bytes);
std::optional<PrefeZorIR> LeePrefeZorIR(const QString& ruta);

QByteArray BytesPrefeZorIR(const PrefeZorIR& p);
Resultado GrabaPrefeZorIR(const QString& ruta, const PrefeZorIR& p);

// A value as a whole number (a bare number or a number text); nullopt for
// anything else.
std::optional<int32_t> EnteroDe(const Valor& v);

}  // namespace zev::zorir
