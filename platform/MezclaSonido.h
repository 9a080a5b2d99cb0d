#pragma once

// The sound output of a program: one stream to the audio device, kept
// open by a thread of its own and fed a little ahead of time with the mix of
// everything sounding. Each sound plays on a named channel (the beep, the
// wave, an opened alias); a new sound on a channel replaces the old one.
// A sound starts exactly the lead time after it was asked for, so ticks keep
// their spacing, and a loop joins its end to its start without a gap. When
// the device or the sound server goes away the stream is opened again as
// soon as it returns. Thread-safe.

#include "OndaPcm.h"

#include <QString>

#include <memory>

class QThread;

namespace zev {

class AlimentadorSonido;

class MezclaSonido final {
 public:
  static constexpr int kMuestrasPorSegundo = 44100;
  // How far ahead of the device the mix is written.
  static constexpr int kAdelantoMs = 50;

  MezclaSonido();
  ~MezclaSonido();
  MezclaSonido(const MezclaSonido&) = delete;
  MezclaSonido& operator=(const MezclaSonido&) = delete;

  // pcm is at kMuestrasPorSegundo; volume 0..1.
  void Reproduce(const QString& canal, std::shared_ptr<const Pcm> pcm, bool bucle, float volumen);
  void FijaVolumen(const QString& canal, float volumen);
  void Para(const QString& canal);
  bool Suena(const QString& canal) const;

 private:
  std::unique_ptr<QThread> m_hilo;
  AlimentadorSonido* m_alimentador = nullptr;  // lives in m_hilo
};

}  // namespace zev
