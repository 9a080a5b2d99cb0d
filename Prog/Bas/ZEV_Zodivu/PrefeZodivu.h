#pragma once

// The group tachistoscope's preferences file Pref/PrefeZodivu: line 1 the
// patient caption; line 2 the texts P1..P7, P0, P8, P9 (the data fields 1
// to 7, the working distance, a carried value and the font name); line 3
// P10..P18, the current mode's nine colour numbers (written, never
// applied); line 4 P19..P27 (selection, character type, bold, capitals,
// frame, pause, sound, a three-digit text of colour mode, eye and level,
// and the sequence number); lines 5 to 13 the R, G, B of background, text
// and frame of modes 0, 1 and 2; lines 14 to 21 the maximum and minimum of
// each data field. A file of the shorter form ends after line 13 and takes
// the built-in limits.

#include "DescripcionEjercicio.h"

#include "Registro.h"
#include "Resultado.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::zodivu {

inline constexpr int kDatos = 8;

// Nine values a mode: background, text, frame, each R, G, B.
using ColoresZodivu = std::array<std::array<int, 9>, 3>;

// The settings of line 4 as numbers, in force.
struct AjustesPrefe {
  int seleccion = 1;  // 1 at random, 0 from the sequences
  int tipo = 2;
  int negrita = 0;
  int capitales = 0;
  int marco = 0;
  int pausa = 1;
  int sonido = 0;
  int modoColor = 0;
  int ojo = 0;
  std::optional<int> nivel;  // absent: the level keeps its value
  int secuencia = 3;
};

struct PrefeZodivu {
  QString id;
  std::array<Valor, 28> p;
  ColoresZodivu colores{};
  std::array<Limites, kDatos> limites{};
  bool conLimites = true;  // false: the shorter form was read
};

PrefeZodivu PrefeDefecto();
ColoresZodivu ColoresDefecto();
std::array<Limites, kDatos> LimitesDefecto();

// nullopt when the file cannot be read whole as either form: too few
// items, a colour that is no whole number 0..255, a limit that is no
// number, or a setting of P19..P27 (and each digit of P26) that is not a
// whole number. The data fields may hold any text.
std::optional<PrefeZodivu> LeePrefeZodivu(const QByteArray& bytes);

// The settings of P19..P27 within their ranges: the selection 0 or 1 (any
// value above 1 is 1), the toggles 0 or 1, the character type 0..tipoMaximo,
// a colour mode outside 0..2 is 0, the eye and level 0..2, the sequence
// number 0..9.
AjustesPrefe AjustesDe(const PrefeZodivu& p, int tipoMaximo);
// P19..P27 of the settings.
void FijaAjustes(PrefeZodivu& p, const AjustesPrefe& a, int nivel);

QByteArray BytesPrefeZodivu(const PrefeZodivu& p);

}  // namespace zev::zodivu
