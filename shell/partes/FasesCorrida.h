#pragma once

// The one stepper of a timed run. The exercise names its phases (present,
// expose, answer, feedback, pause and the like) in an enum class and hands
// over one handler, a short switch that calls one function per phase; the
// stepper remembers the phase in force and when it is due. A timed phase
// is due at a moment of the monotonic clock (RelojFases: a precise timer,
// then the blocking wait to the moment), so an interval the exercise gives
// is kept within a fraction of a millisecond, and a chain of phases keeps
// its rhythm. A phase that waits for input has no moment. What a phase
// shows for a measured time goes through the exposure layer on the run's
// surface: a blocking show, hold and hide, during which input stays queued
// and is handled after it, in order, once.

#include "Exposicion.h"
#include "RelojFases.h"

#include <QObject>

#include <functional>
#include <utility>

class QWidget;

namespace zev {

template <typename Fase>
class FasesCorrida {
 public:
  // The handler runs in the event loop of the owner when the phase is due.
  // superficie: the widget whose flush puts a frame on the screen (the
  // exercise field); it can be given later.
  FasesCorrida(QObject* dueno, Fase inicial, std::function<void(Fase)> paso, QWidget* superficie = nullptr)
      : m_fase(inicial), m_inicial(inicial), m_paso(std::move(paso)),
        m_reloj(dueno, [this] { m_paso(m_fase); }), m_exposicion(superficie) {}
  FasesCorrida(const FasesCorrida&) = delete;
  FasesCorrida& operator=(const FasesCorrida&) = delete;

  Fase fase() const { return m_fase; }
  // Whether the phase in force is due at a moment.
  bool pendiente() const { return m_reloj.pendiente(); }
  // The interval the phase due was given, and its moment on the clock.
  int intervaloMs() const { return m_reloj.intervaloMs(); }
  int64_t origenNs() const { return m_reloj.origenNs(); }
  int64_t venceNs() const { return m_reloj.venceNs(); }

  // The phase is now f, with no moment: it waits for input.
  void Entra(Fase f) {
    m_reloj.Cancela();
    m_fase = f;
  }
  // The phase becomes f and its handler runs ms milliseconds from now.
  void Programa(Fase f, int ms) {
    m_fase = f;
    m_reloj.Programa(ms);
  }
  // ... ms milliseconds from a moment read on the clock, the onset of
  // what the phase shows (what Presenta returns).
  void ProgramaDesde(Fase f, int64_t origenNs, int ms) {
    m_fase = f;
    m_reloj.ProgramaDesde(origenNs, ms);
  }
  // ... ms milliseconds from the moment the phase being handled was due:
  // the next step of a rhythm.
  void Sigue(Fase f, int ms) {
    m_fase = f;
    m_reloj.Sigue(ms);
  }
  // Back to the initial phase; a phase due is dropped.
  void Para() { Entra(m_inicial); }
  // Runs the handler of the phase in force now, its moment dropped: what
  // the exercise's named timer handler does.
  void Vence() {
    m_reloj.Cancela();
    m_paso(m_fase);
  }
  // Runs the phase due if the clock has reached its moment; for a test
  // that moves its clock by hand.
  bool Atiende() { return m_reloj.Atiende(); }

  // The exposure layer on the run's surface.
  void FijaSuperficie(QWidget* superficie) { m_exposicion = Exposicion(superficie); }
  const Exposicion& exposicion() const { return m_exposicion; }
  // Paints, flushes and returns the clock when the frame is on the screen.
  int64_t Presenta(const std::function<void()>& pinta) const { return m_exposicion.Presenta(pinta); }
  // Presents and holds for the whole frames of segundos.
  MedidaExposicion Muestra(const std::function<void()>& pinta, double segundos) const {
    return m_exposicion.Muestra(pinta, segundos);
  }
  // Shows, holds, hides.
  MedidaExposicion Expone(const std::function<void()>& muestra, double segundos,
                          const std::function<void()>& oculta) const {
    return m_exposicion.Expone(muestra, segundos, oculta);
  }

 private:
  Fase m_fase;
  Fase m_inicial;
  std::function<void(Fase)> m_paso;
  RelojFases m_reloj;
  Exposicion m_exposicion;
};

}  // namespace zev
