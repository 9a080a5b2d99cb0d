#include "Espera.h"

#include "Reloj.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace zev {
namespace {

// A sleep can overrun by a scheduler slice (on a virtual machine by more,
// when its processor was given away while the program slept); the last
// stretch is spun.
constexpr int64_t kGiroNs = 4'000'000;
constexpr int64_t kSuenoNs = 1'000'000;

// Linux lets a sleeping thread wake up to 50 us late so that timers can be
// grouped; the thread that times exposures asks to be woken on time.
void PideDespertarPuntual() {
#if defined(__linux__)
  thread_local const bool hecho = (prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL), true);
  (void)hecho;
#endif
}

}  // namespace

int64_t EsperaHastaNs(int64_t objetivoNs) {
  PideDespertarPuntual();
  const Reloj& reloj = Reloj::Actual();
  int64_t ahora = reloj.MonotonicoNs();
  while (ahora < objetivoNs) {
    if (objetivoNs - ahora > kGiroNs) reloj.Duerme(kSuenoNs);
    else reloj.Gira();
    ahora = reloj.MonotonicoNs();
  }
  return ahora;
}

int64_t EsperaNs(int64_t ns) {
  const int64_t inicio = Reloj::Actual().MonotonicoNs();
  return EsperaHastaNs(inicio + ns) - inicio;
}

}  // namespace zev
