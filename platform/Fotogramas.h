#pragma once

// The frames of the display: its refresh rate, and the moment a flushed
// frame reaches the screen. Where the display swaps its buffers on the
// retrace, the swap itself returns then; a virtual or offscreen display,
// which cannot say, stands in with a grid of retraces one frame period
// apart on the monotonic clock of Reloj. Tests install a display of the
// rate they need.

#include <climits>
#include <cstdint>
#include <functional>

namespace zev {

class Fotogramas {
 public:
  virtual ~Fotogramas() = default;
  // The refresh rate in thousandths of a hertz (60 Hz is 60000); above 0.
  virtual int64_t Milihercios() const = 0;
  // The frame period in nanoseconds.
  double PeriodoNs() const { return 1e12 / static_cast<double>(Milihercios()); }
  // Holds the program until the next retrace, when a frame sent then goes
  // on the screen, and returns the monotonic clock's time of that retrace
  // (a program woken late is that much after it). The default is the grid
  // of retraces: the first retrace after now.
  virtual int64_t EsperaRetrazo() const;

  // Right after a frame has been sent: holds the program until the display
  // server has taken every request sent so far (a round trip to it), so
  // that a clock read then is the moment the server received the frame.
  // At once on a display without a server (offscreen). mientras runs once
  // the request has gone and before the answer is awaited, while the
  // server works (also where there is no server).
  static void EsperaServidor(const std::function<void()>& mientras = {});
  // Holds the program until hastaNs on the monotonic clock, keeping the
  // display server working for the last part as before a retrace; gives
  // the clock then. For a frame that goes a moment after its retrace.
  static int64_t EsperaAtento(int64_t hastaNs);
  // Whether frames go to a display server (X11), whose window shows what
  // was flushed to it; not offscreen.
  static bool HayServidor();

  // The display in force: the primary screen's unless a test installed
  // another.
  static Fotogramas& Actual();
  // Installs a display (nullptr restores the screen's); not owned.
  static void Instala(Fotogramas* fotogramas);

 protected:
  // Holds the program until shortly before retrazoNs, keeping the display
  // server busy with small requests for the last part, so that it is
  // awake when the frame due then is sent; at once where there is no
  // server.
  static void MantieneServidorAtento(int64_t retrazoNs);

 private:
  mutable int64_t m_origenNs = INT64_MIN;
};

// A display of a fixed refresh rate, for tests and benchmarks.
class FotogramasFijos final : public Fotogramas {
 public:
  explicit FotogramasFijos(int64_t milihercios) : m_milihercios(milihercios > 0 ? milihercios : 60'000) {}
  int64_t Milihercios() const override { return m_milihercios; }

 private:
  int64_t m_milihercios;
};

// The first retrace of the grid after ahoraNs, for a grid that starts at
// origenNs and steps periodoNs.
int64_t RetrazoSiguiente(int64_t ahoraNs, int64_t origenNs, double periodoNs);

}  // namespace zev
