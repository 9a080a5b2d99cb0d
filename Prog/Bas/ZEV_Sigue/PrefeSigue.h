#pragma once

// The pursuit's preferences file Pref/PrefeSigue: line 1 the patient;
// line 2 figure size, pointer size, border width, colour mode; line 3
// working time, sound toggle, sound rate, a slot that once held the beep
// length (written as the shape), the shape, the sound type, speed and
// working distance; lines 4 to 12 per colour mode 0..2 the background, the
// pointer and the figure, R, G, B; lines 13 to 20 the largest and smallest
// value of the eight limit pairs (seven data fields and one kept pair). A
// file that ends after the colours keeps the built-in limits. An older
// installation's Sigue (lines 1 to 3) with Color12 (the nine colour lines)
// is read in its place when PrefeSigue is missing.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::sigue {

inline constexpr int kDatos = 7;    // distance, time, figure, pointer, border, speed, rate
inline constexpr int kLimites = 8;  // the data fields' pairs and one kept pair

// Per colour mode the nine slots: background, pointer, figure.
using ColoresSigue = std::array<std::array<int, 9>, 3>;

struct PrefeSigue {
  QString id = QStringLiteral("0");
  double figura = 600;
  double puntero = 220;
  int borde = 10;
  int modoColor = 1;
  double minutos = 0;
  int sonido = 1;
  // No rate of its own: the field's minimum applies.
  double ritmo = 0;
  int forma = 1;
  int tipoSonido = 1;
  double velocidad = 50;
  double distancia = 0;
  ColoresSigue colores{};
  std::array<Limites, kLimites> limites{};
  bool operator==(const PrefeSigue&) const = default;
};

PrefeSigue PrefeDefecto();
const ColoresSigue& ColoresDefecto();
const std::array<Limites, kLimites>& LimitesDefecto();

// nullopt when the bytes do not read whole (a missing field, a colour that
// is no whole number 0..255, a value that is no number, a toggle that is
// not 0 or 1, limits whose smallest is not below the largest).
std::optional<PrefeSigue> LeePrefeSigue(const QByteArray& bytes);
// The older pair; nullopt when either does not read whole.
std::optional<PrefeSigue> LeeSigueAntiguo(const QByteArray& sigue, const QByteArray& color12);

QByteArray BytesPrefeSigue(const PrefeSigue& p);

// The data fields in row order, and back (the border a whole number).
std::array<double, kDatos> ValoresDatos(const PrefeSigue& p);
void FijaValoresDatos(PrefeSigue& p, const std::array<double, kDatos>& v);

}  // namespace zev::sigue
