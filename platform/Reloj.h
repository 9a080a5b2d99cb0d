#pragma once

// The clock of the programs: the date and time for file names and change
// records, and a monotonic count for elapsed times. Tests replace it.

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <functional>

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
  // The two steps of a blocking wait on this clock: a sleep of about ns
  // nanoseconds, and one turn of the spin of its last stretch. The system
  // clock sleeps and spins; a test clock moves its own time instead, so a
  // wait on it ends without real time passing.
  virtual void Duerme(int64_t ns) const;
  virtual void Gira() const {}

  // The clock in force; the system clock unless a test installed another.
  static Reloj& Actual();
  // Installs a clock (nullptr restores the system clock); not owned.
  static void Instala(Reloj* reloj);
};

// A clock that only moves when told to. A blocking wait on it tells it:
// its sleeps and spins move the monotonic count (not the date), so a wait
// ends at once, having lasted its length on this clock.
class RelojFijo final : public Reloj {
 public:
  explicit RelojFijo(QDateTime ahora) : m_ahora(std::move(ahora)) {}
  QDateTime Ahora() const override { return m_ahora; }
  int64_t MonotonicoMs() const override { return m_ns / 1'000'000; }
  int64_t MonotonicoNs() const override { return m_ns; }
  void Duerme(int64_t ns) const override { m_ns += std::max<int64_t>(ns, 0); }
  void Gira() const override { m_ns += 1'000; }
  void Fija(QDateTime ahora) { m_ahora = std::move(ahora); }
  void Avanza(int64_t ms) {
    m_ns += ms * 1'000'000;
    m_ahora = m_ahora.addMSecs(ms);
  }

 private:
  QDateTime m_ahora;
  mutable int64_t m_ns = 0;
};

// A monotonic clock for the timing tests: every reading moves it a fixed
// step, as time passes between two readings of a real clock; its sleeps
// move it by their length. espia, when set, runs at each reading, so a
// test can look at the screen while a program waits.
class RelojPasos final : public Reloj {
 public:
  explicit RelojPasos(int64_t pasoNs = 1'000, int64_t inicioNs = 0) : m_paso(pasoNs), m_ns(inicioNs) {}
  QDateTime Ahora() const override { return QDateTime::currentDateTime(); }
  int64_t MonotonicoMs() const override { return MonotonicoNs() / 1'000'000; }
  int64_t MonotonicoNs() const override {
    if (espia) espia();
    return m_ns += m_paso;
  }
  void Duerme(int64_t ns) const override { m_ns += std::max<int64_t>(ns, 0); }
  // Moves the clock without a reading, as the work of a paint would.
  void Avanza(int64_t ns) { m_ns += ns; }
  std::function<void()> espia;

 private:
  int64_t m_paso;
  mutable int64_t m_ns;
};

}  // namespace zev
