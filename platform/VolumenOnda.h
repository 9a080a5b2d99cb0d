#pragma once

// The wave-out volume of the system: a level 0..65535 for each channel.
// Where the system has no such control (this build has none) reading gives
// none and setting does nothing, so a program keeps the sound as it is.
// Tests install a volume of their own.

#include <cstdint>
#include <optional>

namespace zev {

struct NivelesVolumen {
  int izquierdo = 0;  // 0..65535
  int derecho = 0;
  bool operator==(const NivelesVolumen&) const = default;
};

class VolumenOnda {
 public:
  virtual ~VolumenOnda() = default;
  virtual std::optional<NivelesVolumen> Lee() const = 0;
  // False when nothing was set.
  virtual bool Fija(const NivelesVolumen& niveles) = 0;

  // The volume in force: the system's unless a test installed another.
  static VolumenOnda& Actual();
  // Installs one (nullptr restores the system's); not owned.
  static void Instala(VolumenOnda* volumen);
};

// A volume 0..100 as the level of both channels: volume × 65535 / 100,
// rounded half to even, held within 0..65535.
NivelesVolumen NivelesDeVolumen(double volumen);
// The volume 0..100 a left-channel level gives: level × 100 / 65535.
double VolumenDeNivel(int nivel);

}  // namespace zev
