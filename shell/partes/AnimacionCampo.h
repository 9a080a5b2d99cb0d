#pragma once

// The clock of a field that moves by itself (balls, a pursued figure, moving
// distractors): while it runs it asks for a frame every period, and each
// frame is given the time that passed since the last one on the monotonic
// clock in force (Reloj), never a count of the timer's ticks, which come
// late or bunched on a loaded machine. A test installs a clock of its own
// and moves the animation by moving that clock.

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace zev {

class AnimacionCampo : public QObject {
  Q_OBJECT
 public:
  explicit AnimacionCampo(QObject* padre = nullptr);

  // How often a frame is asked for; the frames' own lengths are measured.
  void FijaPeriodoMs(int ms);
  int periodoMs() const { return m_timer.interval(); }
  // The first frame counts from now; a stop and a new start leave the
  // stopped time out.
  void Arranca();
  void Para();
  bool enMarcha() const { return m_timer.isActive(); }
  // A frame now, out of turn (a key moved the pad): the same measure.
  void Paso();

 signals:
  // The milliseconds since the last frame (or since the start).
  void Fotograma(double transcurridoMs);

 private:
  QTimer m_timer;
  int64_t m_ultimoNs = 0;
};

}  // namespace zev
