#include "RelojFases.h"

#include "Espera.h"
#include "Reloj.h"

#include <QObject>

#include <algorithm>
#include <climits>

namespace zev {
namespace {

// The timer wakes the program this long before the moment; the blocking
// wait does the rest. A precise timer is late by less than this.
constexpr int64_t kAntelacionNs = 2'000'000;
// Longer than any specified interval, and within what a timer takes.
constexpr int64_t kMaximoMs = 24LL * 3600 * 1000;

int64_t Ahora() { return Reloj::Actual().MonotonicoNs(); }

}  // namespace

RelojFases::RelojFases(QObject* dueno, std::function<void()> vence)
    : m_vence(std::move(vence)), m_enPasoNs(INT64_MIN) {
  m_reloj.setSingleShot(true);
  m_reloj.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_reloj, &QTimer::timeout, dueno, [this] { Despierta(); });
}

void RelojFases::Programa(int ms) { Arma(Ahora(), ms); }

void RelojFases::ProgramaDesde(int64_t origenNs, int ms) { Arma(origenNs, ms); }

void RelojFases::Sigue(int ms) { Arma(m_enPasoNs != INT64_MIN ? m_enPasoNs : Ahora(), ms); }

void RelojFases::ProgramaEnNs(int64_t venceNs) {
  const int64_t ahora = Ahora();
  ArmaEn(ahora, std::clamp<int64_t>(venceNs, ahora - kMaximoMs * 1'000'000, ahora + kMaximoMs * 1'000'000));
}

void RelojFases::Cancela() {
  m_reloj.stop();
  m_pendiente = false;
}

void RelojFases::Arma(int64_t origenNs, int64_t ms) {
  ms = std::clamp<int64_t>(ms, 0, kMaximoMs);
  ArmaEn(origenNs, origenNs + ms * 1'000'000);
}

void RelojFases::ArmaEn(int64_t origenNs, int64_t venceNs) {
  m_origenNs = origenNs;
  m_venceNs = venceNs;
  m_pendiente = true;
  const int64_t restanteNs = m_venceNs - Ahora() - kAntelacionNs;
  m_reloj.start(static_cast<int>(std::max<int64_t>(0, restanteNs / 1'000'000)));
}

// The timer is due a little before the moment: the wait on the clock ends
// on it. A test clock moves to it within the wait.
void RelojFases::Despierta() {
  if (!m_pendiente) return;
  EsperaHastaNs(m_venceNs);
  Ejecuta();
}

bool RelojFases::Atiende() {
  if (!m_pendiente || Ahora() < m_venceNs) return false;
  Ejecuta();
  return true;
}

void RelojFases::Ejecuta() {
  m_reloj.stop();
  m_pendiente = false;
  const int64_t antes = m_enPasoNs;
  m_enPasoNs = m_venceNs;
  m_vence();
  m_enPasoNs = antes;
}

}  // namespace zev
