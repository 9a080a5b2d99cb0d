#include "Espera.h"

#include "Reloj.h"

namespace zev {
namespace {

// A sleep can overrun by a scheduler slice; the last stretch is spun.
constexpr int64_t kGiroNs = 2'000'000;
constexpr int64_t kSuenoNs = 1'000'000;

}  // namespace

int64_t EsperaHastaNs(int64_t objetivoNs) {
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
