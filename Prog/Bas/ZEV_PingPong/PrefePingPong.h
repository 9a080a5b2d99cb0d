#pragma once

// The ping-pong game's preferences file Pref/PrefePingPong: line 1 the
// patient; line 2 time (minutes), working distance, colour mode, ball
// size, pad size, speed, max balls, sound type and the flag digits (sound
// on, eye code, pad/ball swap); lines 3 to 14 per colour mode 0..2 the
// background, colour 2, colour 3 and frame, R, G, B; lines 15 to 20 the
// largest and smallest value of data fields 0..5. A file that ends after
// the colours keeps the built-in limits. An older installation's PingPong
// (line 1 the ID, line 2 the same nine fields, lines 3 to 5 the frame of
// modes 0, 1, 2) with Color11 (nine lines: background, colour 2, colour 3
// of modes 0, 1, 2) is converted once into it.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::pingpong {

inline constexpr int kDatos = 6;  // distance, time, speed, max balls, ball size, pad size

// Per colour mode the twelve slots: background, colour 2 (the ball), colour
// 3 (the pad), frame.
using ColoresPingPong = std::array<std::array<int, 12>, 3>;

struct PrefePingPong {
  QString id = QStringLiteral("0");
  double minutos = 5;
  double distancia = 0;
  int modoColor = 1;
  double tamanoBola = 300;
  double tamanoPala = 1800;
  int velocidad = 25;
  int maxBolas = 5;
  int tipoSonido = 1;
  int sonido = 1;
  int ojo = 0;
  int cambio = 0;
  ColoresPingPong colores{};
  std::array<Limites, kDatos> limites{};
  bool operator==(const PrefePingPong&) const = default;
};

PrefePingPong PrefeDefecto();
const ColoresPingPong& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// nullopt when the bytes do not read whole (a missing field, a colour that
// is no whole number 0..255, a value that is no number, limits
// whose smallest is not below the largest).
std::optional<PrefePingPong> LeePrefePingPong(const QByteArray& bytes);
// The older pair; nullopt when either does not read whole.
std::optional<PrefePingPong> LeePingPongAntiguo(const QByteArray& pingPong, const QByteArray& color11);

QByteArray BytesPrefePingPong(const PrefePingPong& p);

// The values of the data fields in row order, and back.
std::array<double, kDatos> ValoresDatos(const PrefePingPong& p);
void FijaValoresDatos(PrefePingPong& p, const std::array<double, kDatos>& v);

}  // namespace zev::pingpong
