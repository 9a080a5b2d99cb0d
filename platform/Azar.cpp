#include "Azar.h"

#include "Reloj.h"

#include <utility>

namespace zev {
namespace {

// Spreads the bits of a value, so that seeds that differ by one millisecond
// give unrelated sequences (the SplitMix64 finaliser).
uint64_t Mezcla(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

Azar& Azar::Actual() {
  static Azar azar;
  return azar;
}

void Azar::SiembraReloj() {
  if (m_fija) {
    Siembra(m_semillaFija);
    return;
  }
  const Reloj& reloj = Reloj::Actual();
  const auto monotonico = static_cast<uint64_t>(reloj.MonotonicoMs());
  const auto fecha = static_cast<uint64_t>(reloj.Ahora().toMSecsSinceEpoch());
  // Two seedings within one clock tick still draw different numbers.
  static uint64_t vez = 0;
  ++vez;
  Siembra(Mezcla(monotonico) ^ Mezcla(fecha ^ 0x5851F42D4C957F2Dull) ^ Mezcla(vez * 0x9E3779B97F4A7C15ull));
}

void Azar::Siembra(uint64_t semilla) { m_motor.seed(semilla); }

void Azar::FijaSemilla(uint64_t semilla) {
  m_fija = true;
  m_semillaFija = semilla;
  Siembra(semilla);
}

// The top 53 bits make every double of [0, 1) equally spaced, and the same
// on every standard library (the std distributions are not).
double Azar::Siguiente() { return static_cast<double>(m_motor() >> 11) * 0x1.0p-53; }

// Rejection keeps every value of the range equally likely; reversed bounds
// are taken in order.
int Azar::Entero(int desde, int hasta) {
  if (desde > hasta) std::swap(desde, hasta);
  const uint64_t cuantos = static_cast<uint64_t>(static_cast<int64_t>(hasta) - desde) + 1;
  const uint64_t descarte = (0 - cuantos) % cuantos;  // 2^64 mod cuantos
  uint64_t r = m_motor();
  while (r < descarte) r = m_motor();
  return static_cast<int>(static_cast<int64_t>(desde) + static_cast<int64_t>(r % cuantos));
}

}  // namespace zev
