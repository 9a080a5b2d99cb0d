#pragma once

// The clock of the programs: the date and time for file names and change
// records, and a monotonic count for elapsed times. Tests replace it.

#include <QDateTime>

#include <cstdint>

namespace zev {

class Reloj {
 public:
  virtual ~Reloj() = default;
  virtual QDateTime Ahora() const = 0;
  // Milliseconds on a monotonic clock; only differences are meaningful.
  virtual int64_t MonotonicoMs() const = 0;
  // Nanoseconds on the same clock, for waits that must not end a fraction
  // of a millisecond early; a clock that counts whole milliseconds gives
  // them in nanoseconds.
  virtual int64_t MonotonicoNs() const { return MonotonicoMs() * 1'000'000; }

  // The clock in force; the system clock unless a test installed another.
  static Reloj& Actual();
  // Installs a clock (nullptr restores the system clock); not owned.
  static void Instala(Reloj* reloj);
};

// A clock that only moves when told to.
class RelojFijo final : public Reloj {
 public:
  explicit RelojFijo(QDateTime ahora) : m_ahora(std::move(ahora)) {}
  QDateTime Ahora() const override { return m_ahora; }
  int64_t MonotonicoMs() const override { return m_ms; }
  void Fija(QDateTime ahora) { m_ahora = std::move(ahora); }
  void Avanza(int64_t ms) {
    m_ms += ms;
    m_ahora = m_ahora.addMSecs(ms);
  }

 private:
  QDateTime m_ahora;
  int64_t m_ms = 0;
};

}  // namespace zev
