#pragma once

// The sound output of a program: one stream to the audio device, kept
// open by a thread of its own and fed a little ahead of time with the mix of
// everything sounding. Each sound plays on a named channel (the beep, the
// wave, an opened alias); a new sound on a channel replaces the old one.
// A sound starts exactly the lead time after it was asked for, so ticks keep
// their spacing, and a loop joins its end to its start without a gap. When
// the device or the sound server goes away the stream is opened again, on a
// new connection, as soon as it returns. Thread-safe.
//
// The output is made by the sound module (see Modulos.h), which holds the
// multimedia library, so that a program loads that library only once it
// plays something.

#include "OndaPcm.h"

#include <QString>

#include <functional>
#include <memory>

namespace zev {

class MezclaSonido {
 public:
  static constexpr int kMuestrasPorSegundo = 44100;
  // How far ahead of the device the mix is written.
  static constexpr int kAdelantoMs = 50;

  virtual ~MezclaSonido() = default;

  // pcm is at kMuestrasPorSegundo; volume 0..1.
  virtual void Reproduce(const QString& canal, std::shared_ptr<const Pcm> pcm, bool bucle, float volumen) = 0;
  virtual void FijaVolumen(const QString& canal, float volumen) = 0;
  virtual void Para(const QString& canal) = 0;
  virtual bool Suena(const QString& canal) const = 0;
  // Called on the output's own thread each time an open output is lost
  // (the sound server went away); the first loss of a run of losses only.
  virtual void FijaAvisoPerdida(std::function<void()> aviso) = 0;
};

}  // namespace zev
