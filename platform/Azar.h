#pragma once

// The random numbers of the programs: a generator that can be seeded, so
// that tests repeat exactly. Seeding from the timer goes through the clock.

#include <cstdint>
#include <random>

namespace zev {

class Azar {
 public:
  // The generator in force (one per program).
  static Azar& Actual();

  // Seeds anew from the clock, as the programs do before drawing.
  void SiembraReloj();
  void Siembra(uint64_t semilla);
  // Seeds now, and from then on SiembraReloj keeps the fixed seed: tests
  // repeat exactly.
  void FijaSemilla(uint64_t semilla);

  // A number in [0, 1).
  double Siguiente();
  // A whole number in [desde, hasta], each equally likely (bounds in either
  // order).
  int Entero(int desde, int hasta);

 private:
  std::mt19937_64 m_motor{12345};
  bool m_fija = false;
  uint64_t m_semillaFija = 0;
};

}  // namespace zev
