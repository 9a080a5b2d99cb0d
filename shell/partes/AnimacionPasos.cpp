/*
 * Splits the motion into clock arithmetic, which is handed each moment as an argument, and a timer
 * object that reads the clock and emits the signals. A timeout takes and emits the pending steps,
 * then asks for a paint with the remainder. A resume shifts the origin, so the later divisions
 * need not know of pauses.
 */
#include "AnimacionPasos.h"

#include "Fotogramas.h"
#include "Reloj.h"

#include <algorithm>
#include <cmath>

namespace zev {

void CuentaPasos::Arranca(int64_t ahoraNs, int64_t periodoNs) {
  m_origenNs = ahoraNs;
  // Pendientes divides by the period, so it is kept at 1 or more.
  m_periodoNs = std::max<int64_t>(periodoNs, 1);
  m_dados = 0;
  m_enPausa = false;
}

void CuentaPasos::Pausa(int64_t ahoraNs) {
  // A second pause keeps the first moment; moving it would count the time between as motion.
  if (m_enPausa) return;
  m_enPausa = true;
  m_pausaNs = ahoraNs;
}

void CuentaPasos::Reanuda(int64_t ahoraNs) {
  if (!m_enPausa) return;
  m_enPausa = false;
  // The motion takes up where it stood: the start moves by the pause.
  m_origenNs += std::max<int64_t>(ahoraNs - m_pausaNs, 0);
}

int64_t CuentaPasos::EnMovimientoNs(int64_t ahoraNs) const {
  return std::max<int64_t>((m_enPausa ? m_pausaNs : ahoraNs) - m_origenNs, 0);
}

int64_t CuentaPasos::Pendientes(int64_t ahoraNs) const {
  // With a 10 ms period, 35 ms in motion and 1 step taken, 3 - 1 gives 2 due; once they are taken,
  // DesdeUltimoNs gives 5 ms.
  return std::max<int64_t>(EnMovimientoNs(ahoraNs) / m_periodoNs - m_dados, 0);
}

int64_t CuentaPasos::DesdeUltimoNs(int64_t ahoraNs) const {
  return std::max<int64_t>(EnMovimientoNs(ahoraNs) - m_dados * m_periodoNs, 0);
}

AnimacionPasos::AnimacionPasos(QObject* padre) : QObject(padre) {
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &AnimacionPasos::Fotograma);
}

void AnimacionPasos::Arranca(double periodoMs) {
  const auto periodoNs = static_cast<int64_t>(std::llround(std::max(periodoMs, 0.001) * 1e6));
  m_cuenta.Arranca(Reloj::Actual().MonotonicoNs(), periodoNs);
  m_enMarcha = true;
  // One frame of the display in force, at least a millisecond.
  const double fotogramaMs = Fotogramas::Actual().PeriodoNs() / 1e6;
  // The timer takes whole milliseconds: 16.67 becomes 16, and a period under 1 ms becomes 1, as an
  // interval of 0 would fire without rest.
  m_timer.setInterval(std::max(1, static_cast<int>(std::floor(fotogramaMs))));
  m_timer.start();
}

void AnimacionPasos::Para() {
  m_enMarcha = false;
  m_timer.stop();
}

void AnimacionPasos::Pausa() {
  if (!m_enMarcha) return;
  m_cuenta.Pausa(Reloj::Actual().MonotonicoNs());
  m_timer.stop();
}

void AnimacionPasos::Reanuda() {
  if (!m_enMarcha || !m_cuenta.enPausa()) return;
  m_cuenta.Reanuda(Reloj::Actual().MonotonicoNs());
  m_timer.start();
}

double AnimacionPasos::SegundosEnMovimiento() const {
  return static_cast<double>(m_cuenta.EnMovimientoNs(Reloj::Actual().MonotonicoNs())) / 1e9;
}

void AnimacionPasos::Fotograma() {
  if (!m_enMarcha || m_cuenta.enPausa()) return;
  // Read once, so time spent in the step handlers adds no steps to this frame.
  const int64_t ahora = Reloj::Actual().MonotonicoNs();
  // Each step counts as taken before it runs, so a handler that pauses or
  // stops never has it run twice.
  for (int64_t n = m_cuenta.Pendientes(ahora); n > 0 && m_enMarcha && !m_cuenta.enPausa(); --n) {
    m_cuenta.Toma(1);
    emit Paso();
  }
  if (!m_enMarcha) return;
  emit Pinta(static_cast<double>(m_cuenta.DesdeUltimoNs(ahora)) / 1e6);
}

}  // namespace zev
