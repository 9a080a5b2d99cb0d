#include "Fotogramas.h"

#include "Espera.h"
#include "Reloj.h"

#include <QGuiApplication>
#include <QScreen>

#include <atomic>
#include <climits>
#include <cmath>

namespace zev {
namespace {

// A rate the screen does not report, or reports out of all reason, is
// taken as the common 60 Hz.
constexpr int64_t kMiliherciosComunes = 60'000;

class FotogramasPantalla final : public Fotogramas {
 public:
  int64_t Milihercios() const override {
    const QScreen* pantalla = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  ? QGuiApplication::primaryScreen()
                                  : nullptr;
    const double hz = pantalla ? pantalla->refreshRate() : 0;
    if (!(hz >= 20 && hz <= 1000)) return kMiliherciosComunes;
    return std::llround(hz * 1000);
  }
};

FotogramasPantalla g_pantalla;
std::atomic<Fotogramas*> g_instalados{nullptr};

}  // namespace

int64_t RetrazoSiguiente(int64_t ahoraNs, int64_t origenNs, double periodoNs) {
  double cuenta = std::floor(static_cast<double>(ahoraNs - origenNs) / periodoNs) + 1;
  int64_t siguiente = origenNs + std::llround(cuenta * periodoNs);
  // The rounding of a period of fractional nanoseconds can land on now.
  while (siguiente <= ahoraNs) siguiente = origenNs + std::llround(++cuenta * periodoNs);
  return siguiente;
}

int64_t Fotogramas::EsperaRetrazo() const {
  const Reloj& reloj = Reloj::Actual();
  int64_t ahora = reloj.MonotonicoNs();
  // The grid starts at the first frame waited for on this display.
  if (m_origenNs == INT64_MIN) m_origenNs = ahora;
  return EsperaHastaNs(RetrazoSiguiente(ahora, m_origenNs, PeriodoNs()));
}

Fotogramas& Fotogramas::Actual() {
  Fotogramas* instalados = g_instalados.load();
  return instalados ? *instalados : g_pantalla;
}

void Fotogramas::Instala(Fotogramas* fotogramas) { g_instalados.store(fotogramas); }

}  // namespace zev
