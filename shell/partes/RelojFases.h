#pragma once

// The clock of a run's phases: one step due at a moment of the monotonic
// clock of Reloj, never at a coarse timer's whim. A precise timer wakes the
// program shortly before the moment and the rest is the one blocking wait
// (platform/Espera), so the step runs on the moment, within a fraction of a
// millisecond, and a test clock that moves only when waited on runs it at
// once, exactly on its moment. Input that arrives during that last stretch
// stays queued and is handled after the step, once.

#include <QTimer>

#include <cstdint>
#include <functional>

class QObject;

namespace zev {

class RelojFases {
 public:
  // vence runs in the event loop of the owner when the step is due.
  RelojFases(QObject* dueno, std::function<void()> vence);
  RelojFases(const RelojFases&) = delete;
  RelojFases& operator=(const RelojFases&) = delete;

  // The step is due ms milliseconds from now.
  void Programa(int ms);
  // ms milliseconds from origenNs, a moment read on the clock (the onset of
  // what the phase shows).
  void ProgramaDesde(int64_t origenNs, int ms);
  // ms milliseconds from the moment the step being handled was due, so a
  // chain of steps keeps its rhythm whatever each handler costs; from now
  // outside a step.
  void Sigue(int ms);
  // At venceNs, a moment of the clock to the nanosecond (a schedule that
  // must not gather the remainders of whole milliseconds); counted from now.
  void ProgramaEnNs(int64_t venceNs);
  // No step due.
  void Cancela();

  bool pendiente() const { return m_pendiente; }
  // The moment the step due was counted from, and its own.
  int64_t origenNs() const { return m_origenNs; }
  int64_t venceNs() const { return m_venceNs; }
  // The interval of the step due, in whole milliseconds.
  int intervaloMs() const { return static_cast<int>((m_venceNs - m_origenNs) / 1'000'000); }

  // Runs the step if the clock has reached its moment; true when it ran.
  // For a test that moves its clock by hand.
  bool Atiende();

 private:
  void Arma(int64_t origenNs, int64_t ms);
  void ArmaEn(int64_t origenNs, int64_t venceNs);
  void Despierta();
  void Ejecuta();

  QTimer m_reloj;
  std::function<void()> m_vence;
  bool m_pendiente = false;
  int64_t m_origenNs = 0;
  int64_t m_venceNs = 0;
  // The moment of the step whose handler runs; INT64_MIN outside one.
  int64_t m_enPasoNs;
};

}  // namespace zev
