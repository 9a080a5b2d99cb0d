#include "AnimacionCampo.h"

#include "Reloj.h"

#include <algorithm>

namespace zev {

namespace {
constexpr int kPeriodoInicialMs = 10;
}

AnimacionCampo::AnimacionCampo(QObject* padre) : QObject(padre) {
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(kPeriodoInicialMs);
  connect(&m_timer, &QTimer::timeout, this, &AnimacionCampo::Paso);
  m_ultimoNs = Reloj::Actual().MonotonicoNs();
}

void AnimacionCampo::FijaPeriodoMs(int ms) { m_timer.setInterval(std::clamp(ms, 1, 60000)); }

void AnimacionCampo::Arranca() {
  m_ultimoNs = Reloj::Actual().MonotonicoNs();
  m_timer.start();
}

void AnimacionCampo::Para() { m_timer.stop(); }

void AnimacionCampo::Paso() {
  const int64_t ahora = Reloj::Actual().MonotonicoNs();
  // A clock put in place while the field moves may stand behind the last
  // frame: that frame then lasted nothing.
  const int64_t transcurrido = std::max<int64_t>(ahora - m_ultimoNs, 0);
  m_ultimoNs = ahora;
  emit Fotograma(static_cast<double>(transcurrido) / 1e6);
}

}  // namespace zev
