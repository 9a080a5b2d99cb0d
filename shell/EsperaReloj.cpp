#include "EsperaReloj.h"

#include "Reloj.h"

#include <QThread>

namespace zev {

// The wait is measured in nanoseconds, so it never ends up to a millisecond
// early as a count of whole milliseconds would let it; the last two
// milliseconds are spun rather than slept, so it does not end late either.
int64_t EsperaOcupada(int ms) {
  const int64_t inicio = Reloj::Actual().MonotonicoNs();
  const int64_t objetivo = int64_t{ms} * 1'000'000;
  int64_t pasado = 0;
  while ((pasado = Reloj::Actual().MonotonicoNs() - inicio) < objetivo)
    if (objetivo - pasado > 2'000'000) QThread::msleep(1);
  return pasado / 1'000'000;
}

}  // namespace zev
