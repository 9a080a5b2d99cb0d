#pragma once

// The exposure layer of the timed exercises: whatever is shown for a
// measured time (a flashed group, a ready sign, a pause, a red flash) goes
// through it. A requested time becomes whole frames of the display
// (nearest, a half to the even count, at least one). What is to be seen is
// painted and rendered into a frame before the onset (for an exposure, the
// stimulus and the blank both, the blank put on the screen first), so that
// sending either is the same small copy, the pixels where the two differ,
// whatever its paint costs. A frame is sent at a retrace, the
// display server's receipt awaited (a round trip), and the onset or the
// offset read on the monotonic clock then; the blank is sent whole frames
// after the stimulus. The hold between them is the suite's one blocking
// wait: no event is handled during it, and input stays queued and is
// handled after it, in order, once.

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <functional>

class QWidget;

namespace zev {

// One exposure as it was on the screen.
struct MedidaExposicion {
  int fotogramas = 0;      // the frames requested
  int64_t encendidoNs = 0;  // monotonic clock when the display server had the stimulus
  int64_t apagadoNs = 0;    // and when it had what replaced it
  int64_t retrazoEncendidoNs = 0;  // the retraces the two were sent at
  int64_t retrazoApagadoNs = 0;
  int64_t retrasoApagadoNs = 0;  // how long after its retrace the blank went, to follow a late stimulus
  // How long the program's threads waited for a processor while the
  // stimulus's answer was awaited (-1 where the system does not say): the
  // part of a late answer that is the program's, not the server's.
  int64_t esperaProgramaEncendidoNs = -1;
  // The steps of the blank's send on the same clock, to tell a late blank's
  // cause: the end of the wait for its retrace, and the moment its pixels
  // were written to the display connection (its receipt is apagadoNs).
  int64_t despiertoApagadoNs = 0;
  int64_t escritoApagadoNs = 0;
  int64_t EncendidaNs() const { return apagadoNs - encendidoNs; }
};

// Shows a widget of the field above its siblings. A child shown where
// others overlap it keeps its place in the stacking order; under a window
// system the flush of the hold then holds the siblings, not it. Every
// stimulus shown for an exposure goes up with this.
void MuestraEncima(QWidget* w);

// How long a blank is held back after its retrace, so that it follows a
// stimulus that went late by the same time and the stimulus stays on the
// screen its whole frames. Judged against the recent sends of about the
// same area (the blank's change is the stimulus's, so it costs what the
// stimulus usually does).
class RetencionBlanco {
 public:
  // escritoNs: from the stimulus's retrace to its pixels written to the
  // display connection; respuestaNs: from then to the server's answer;
  // esperaProgramaNs: how long the program's threads waited for a
  // processor meanwhile (-1 unknown). Records the send and gives the hold
  // for its blank.
  int64_t Retraso(int64_t escritoNs, int64_t respuestaNs, int64_t esperaProgramaNs, int64_t area,
                  double periodoNs);

 private:
  struct Envio {
    int64_t escrito, respuesta, area;
  };
  static constexpr int kRecientes = 32;
  Envio m_recientes[kRecientes] = {};
  int m_cuantos = 0, m_siguiente = 0;
};

class Exposicion {
 public:
  // superficie: the widget whose flush puts a frame on the screen (the
  // exercise field); the paint functions draw into it or its children.
  explicit Exposicion(QWidget* superficie) : m_superficie(superficie) {}

  // The whole frames of a time at a refresh rate (thousandths of a hertz):
  // the time is first taken to the microsecond, so that a time typed as
  // "0.075" at 60 Hz is the half 4.5 and gives 4.
  static int FotogramasDe(double segundos, int64_t milihercios);

  // Paints, sends the frame at a retrace and returns the clock when the
  // display server has it.
  int64_t Presenta(const std::function<void()>& pinta) const;
  // Presents and holds the frame for the whole frames of segundos; the next
  // Presenta replaces it on the frame due, if what it paints is ready
  // within a frame. The offset is that next onset.
  MedidaExposicion Muestra(const std::function<void()>& pinta, double segundos) const;
  // Shows, holds, hides: the frames and the on-time from the server's
  // receipt of the stimulus to its receipt of the blank. Both are painted
  // before the onset: nothing runs between onset and offset.
  MedidaExposicion Expone(const std::function<void()>& muestra, double segundos,
                          const std::function<void()>& oculta) const;

  // Where two frames of one size differ, in the surface's logical pixels
  // (whole tiles); empty when they are the same.
  static QRegion Diferencia(const QImage& a, const QImage& b);

  // One listener told of every exposure as it was on the screen, after its
  // offset: a benchmark times a program's own flashes by it against what
  // the display server received. None by default; nullptr removes it.
  static void Escucha(std::function<void(const MedidaExposicion&)> oyente);
  // Holds the program on the clock with no frame to keep (input queued);
  // returns the nanoseconds held.
  static int64_t Espera(double segundos);
  // The beep of a frequency and a duration through the sound module; the
  // program is held for its length, also without a sound device.
  static void Pita(int frecuenciaHz, int duracionMs);

 private:
  struct Envio {
    int64_t retrazoNs = 0;   // the retrace it was sent at
    int64_t despiertoNs = 0;  // the clock when the wait for it ended
    int64_t escritoNs = 0;    // and once the frame was written to the connection
    int64_t recibidoNs = 0;  // the clock once the server had it
    // How long the program's threads waited for a processor between the
    // write and the receipt; -1 when not read.
    int64_t esperaProgramaNs = -1;
  };
  bool Visible() const;
  void Sincroniza() const;
  QImage Prepara(const std::function<void()>& pinta) const;
  QWidget* Cubre(const QImage& cuadro) const;
  Envio Envia(QWidget* cortina, const QImage& cuadro, const QRegion& cambio, int64_t retrasoNs = 0,
              bool mideEspera = false) const;
  Envio EnviaSolo(const std::function<void()>& pinta) const;
  void Retira() const;

  QWidget* m_superficie;
};

}  // namespace zev
