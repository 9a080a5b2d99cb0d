#pragma once

// The motion of a field that moves by itself (balls, a pursued figure):
// the program's motion is a sequence of fixed-period steps, and each step
// is due at a moment of the monotonic clock in force (Reloj), counted from
// the start with every pause left out. The field is painted once per
// display frame (the frame period of Fotogramas): at each frame every step
// due by then runs, each whole and in order, none twice, and then one
// paint is asked for with the time passed since the last step, so that a
// shape can be drawn where it is at that frame's time. A late frame
// therefore takes the steps it missed; a pause and a resume move nothing.
// Motion never counts timer ticks.

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace zev {

// The arithmetic of the steps, without a timer: which steps are due at a
// moment, and the time the field has been in motion.
class CuentaPasos {
 public:
  // periodoNs above 0.
  void Arranca(int64_t ahoraNs, int64_t periodoNs);
  void Pausa(int64_t ahoraNs);
  void Reanuda(int64_t ahoraNs);
  bool enPausa() const { return m_enPausa; }
  // The nanoseconds in motion up to ahoraNs, pauses left out (at most the
  // moment of the pause while paused; never below 0).
  int64_t EnMovimientoNs(int64_t ahoraNs) const;
  // The steps due by ahoraNs (step k, counted from 1, is due k periods
  // after the start) that have not been taken yet; taking them is
  // counting them with Toma.
  int64_t Pendientes(int64_t ahoraNs) const;
  void Toma(int64_t pasos) { m_dados += pasos; }
  int64_t dados() const { return m_dados; }
  int64_t periodoNs() const { return m_periodoNs; }
  // The time since the last step taken, in motion, at ahoraNs.
  int64_t DesdeUltimoNs(int64_t ahoraNs) const;

 private:
  int64_t m_origenNs = 0;
  int64_t m_pausaNs = 0;
  int64_t m_periodoNs = 1;
  int64_t m_dados = 0;
  bool m_enPausa = false;
};

class AnimacionPasos : public QObject {
  Q_OBJECT
 public:
  explicit AnimacionPasos(QObject* padre = nullptr);

  // Starts from now with steps of periodoMs milliseconds; the first step is
  // due one period after now.
  void Arranca(double periodoMs);
  void Para();
  void Pausa();
  void Reanuda();
  bool enMarcha() const { return m_enMarcha; }
  bool enPausa() const { return m_cuenta.enPausa(); }
  // Seconds in motion since the start, pauses left out.
  double SegundosEnMovimiento() const;
  int64_t pasosDados() const { return m_cuenta.dados(); }
  double periodoPasoMs() const { return static_cast<double>(m_cuenta.periodoNs()) / 1e6; }
  // How often a frame is asked for: the display's frame period.
  int periodoFotogramaMs() const { return m_timer.interval(); }

  // One display frame now: the steps due, then one paint. The timer calls
  // it; a test calls it after moving its clock.
  void Fotograma();

 signals:
  // One step of the motion; a handler may stop the animation, and the
  // steps still due are then left.
  void Paso();
  // Once per frame, after its steps: the milliseconds in motion since the
  // last step.
  void Pinta(double desdePasoMs);

 private:
  QTimer m_timer;
  CuentaPasos m_cuenta;
  bool m_enMarcha = false;
};

}  // namespace zev
