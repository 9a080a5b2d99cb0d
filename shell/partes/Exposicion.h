#pragma once

// The exposure layer of the timed exercises: whatever is shown for a
// measured time (a flashed group, a ready sign, a pause, a red flash) goes
// through it. A requested time becomes whole frames of the display
// (nearest, a half to the even count, at least one). What is to be seen is
// painted and the surface flushed at once; the onset and the offset are
// read on the monotonic clock once each flush has reached the screen, so
// the paint's own cost counts in the exposure. The hold between them is
// the suite's one blocking wait: no event is handled during it, and input
// stays queued and is handled after it, in order, once.

#include <cstdint>
#include <functional>

class QWidget;

namespace zev {

// One exposure as it was on the screen.
struct MedidaExposicion {
  int fotogramas = 0;      // the frames requested
  int64_t encendidoNs = 0;  // monotonic clock when the stimulus was on the screen
  int64_t apagadoNs = 0;    // and when what replaced it was
  int64_t EncendidaNs() const { return apagadoNs - encendidoNs; }
};

// Shows a widget of the field above its siblings. A child shown where
// others overlap it keeps its place in the stacking order; under a window
// system the flush of the hold then holds the siblings, not it. Every
// stimulus shown for an exposure goes up with this.
void MuestraEncima(QWidget* w);

class Exposicion {
 public:
  // superficie: the widget whose flush puts a frame on the screen (the
  // exercise field); the paint functions draw into it or its children.
  explicit Exposicion(QWidget* superficie) : m_superficie(superficie) {}

  // The whole frames of a time at a refresh rate (thousandths of a hertz):
  // the time is first taken to the microsecond, so that a time typed as
  // "0.075" at 60 Hz is the half 4.5 and gives 4.
  static int FotogramasDe(double segundos, int64_t milihercios);

  // Paints, flushes the surface and returns the clock when the frame is on
  // the screen.
  int64_t Presenta(const std::function<void()>& pinta) const;
  // Presents and holds the frame for the whole frames of segundos; the next
  // Presenta replaces it on the frame due. The offset is that next onset.
  MedidaExposicion Muestra(const std::function<void()>& pinta, double segundos) const;
  // Shows, holds, hides: the frames and the measured on-time.
  MedidaExposicion Expone(const std::function<void()>& muestra, double segundos,
                          const std::function<void()>& oculta) const;

  // Holds the program on the clock with no frame to keep (input queued);
  // returns the nanoseconds held.
  static int64_t Espera(double segundos);
  // The beep of a frequency and a duration through the sound module; the
  // program is held for its length, also without a sound device.
  static void Pita(int frecuenciaHz, int duracionMs);

 private:
  QWidget* m_superficie;
};

}  // namespace zev
