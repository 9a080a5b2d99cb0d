#pragma once

// The stream to the audio device that the sound module's feeding thread
// writes: 16-bit samples at MezclaSonido::kMuestrasPorSegundo. Each Abre
// makes a connection of its own to the sound server, so that after the
// server went away (restarted, or not yet there when the program started)
// the next Abre reaches the server that runs now. Used from the feeding
// thread only.

#include <QByteArray>

#include <memory>

namespace zev {

class SalidaAudio {
 public:
  virtual ~SalidaAudio() = default;
  // A new connection and stream; false when there is no output now.
  // adelantoCuadros is how much the device's buffer holds ahead, in frames.
  virtual bool Abre(int adelantoCuadros) = 0;
  virtual void Cierra() = 0;
  virtual bool Abierta() const = 0;
  virtual int Canales() const = 0;
  // The connection or the stream went away since Abre.
  virtual bool Perdida() = 0;
  virtual qint64 OctetosLibres() = 0;
  // The bytes taken, or a negative number on failure.
  virtual qint64 Escribe(const QByteArray& datos) = 0;
};

// The multimedia library's audio sink.
std::unique_ptr<SalidaAudio> CreaSalidaQt();
#ifdef ZEV_CON_PULSE
// A PulseAudio connection of its own (the multimedia library keeps one
// connection for the life of the process, which never comes back once the
// server has gone).
std::unique_ptr<SalidaAudio> CreaSalidaPulse();
#endif

}  // namespace zev
