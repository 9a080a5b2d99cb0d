#pragma once

// The tic-tac exercise's preferences file Pref/PrefeTicTac (and the
// session presets Pref/Sta/StaTic<code>, of the same layout): line 1 the
// patient on screen when saved; line 2 the texts of the data fields 1, 2,
// 3, 4, 0; line 3 the exercise mode, the rotation option, then as texts the
// symbol form and pointer digits, the help drawing, pause and sound digits,
// and the colour mode and eye digits; lines 4 to 12 red, green, blue of the
// background, colour 2 and colour 3 of each colour mode; lines 13 to 17
// the highest and lowest value of data fields 0 to 4, which a file may
// lack. The presentation time's limits are in seconds; a file that keeps
// the older pair 5000, 10 reads it as 5, 0.01.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace zev::tictac {

inline constexpr int kDatos = 5;

// Per colour mode 0..2 the red, green, blue of the background, colour 2
// and colour 3.
using ColoresTicTac = std::array<std::array<int, 9>, 3>;

struct OpcionesTicTac {
  int modo = 0;        // 0 sequence, 1 random, 2 standard
  int giro = 6;        // 0..5 an operation, 6 one drawn per trial
  int forma = 2;       // 0 square, 1 circle, 2 X
  int puntero = 1;
  int ayuda = 1;       // the operation's drawing beside the trial
  int pausa = 1;       // 1: the next trial after a click
  int sonido = 1;
  int modoColor = 0;
  int ojo = 0;
  bool operator==(const OpcionesTicTac&) const = default;
};

struct PrefeTicTac {
  QString id = QStringLiteral("0");
  std::array<QString, kDatos> datos;  // the texts of Dato(0..4)
  int modo = 0;
  int giro = 6;
  QString formaPuntero = QStringLiteral("21");
  QString ayudaPausaSonido = QStringLiteral("111");
  QString colorOjo = QStringLiteral("00");
  ColoresTicTac colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefeTicTac&) const = default;
};

// The defaults; the presentation time's text in the locale's notation.
PrefeTicTac PrefeDefecto(QChar signoDecimal);
const ColoresTicTac& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the bytes do not read whole: a field missing before the
// colours, the file ending after line 3, a colour that is no whole number
// 0..255, a limit that is no number, a mode or option digit that is not
// one the program has.
std::optional<PrefeTicTac> LeePrefeTicTac(const QByteArray& bytes);
QByteArray BytesPrefeTicTac(const PrefeTicTac& p);

// The options the texts of line 3 give (the file read whole already
// checked them): a one-character text sets only its first option.
OpcionesTicTac OpcionesDe(const PrefeTicTac& p);
// Line 3 for a settings state.
void EscribeOpciones(PrefeTicTac& p, const OpcionesTicTac& o);

}  // namespace zev::tictac
