#pragma once

// The phases of a timed run, stepped by one timer. The exercise names its
// phases in an enum class and hands over one handler, a short switch that
// calls one function per phase; the helper remembers the phase due and
// starts the one timer for it. What a phase flashes or holds on the
// screen goes through the exposure layer (Exposicion.h).

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace zev {

template <typename Fase>
class FasesCorrida {
 public:
  // The handler runs in the event loop of the owner when the phase is due.
  FasesCorrida(QObject* dueno, Fase inicial, std::function<void(Fase)> paso)
      : m_fase(inicial), m_inicial(inicial), m_paso(std::move(paso)) {
    m_reloj.setSingleShot(true);
    QObject::connect(&m_reloj, &QTimer::timeout, dueno, [this] { Vence(); });
  }

  Fase fase() const { return m_fase; }
  // The phase is now f, with no timer; for a phase that waits for input.
  void Entra(Fase f) {
    m_reloj.stop();
    m_fase = f;
  }
  // The phase becomes f and its handler runs after ms milliseconds.
  void Programa(Fase f, int ms) {
    m_fase = f;
    m_reloj.start(ms);
  }
  // Back to the initial phase; a phase due is dropped.
  void Para() { Entra(m_inicial); }
  // Runs the handler of the current phase now, as the timer would.
  void Vence() {
    m_reloj.stop();
    m_paso(m_fase);
  }
  QTimer& reloj() { return m_reloj; }

 private:
  QTimer m_reloj;
  Fase m_fase;
  Fase m_inicial;
  std::function<void(Fase)> m_paso;
};

}  // namespace zev
