#pragma once

// The one sound service of a program: the multimedia command strings the
// programs send (opened files known by an alias), the wave files played
// asynchronously or in a loop, and the beep of a frequency and a duration.
// On a machine without an audio output nothing plays and nothing is
// reported: commands are still read and give the same results, so the
// programs behave the same. Used from the GUI thread only; the Qt
// Multimedia objects are made when first needed.

#include <QString>

#include <map>
#include <memory>

class QAudioOutput;
class QAudioSink;
class QBuffer;
class QMediaPlayer;
class QSoundEffect;

namespace zev {

struct Orden;

// Bucle plays the wave again and again until the next wave call.
enum class ModoOnda { Asincrono, Bucle };

// Muda keeps the bookkeeping of every call but never touches a device.
enum class SalidaSonido { Sistema, Muda };

class Sonido final {
 public:
  explicit Sonido(SalidaSonido salida = SalidaSonido::Sistema);
  ~Sonido();
  Sonido(const Sonido&) = delete;
  Sonido& operator=(const Sonido&) = delete;

  // The program's sound service; released when the application ends.
  static Sonido& Actual();

  // 0 on success, else the command's error number (see SonidoOrdenes.h).
  int EnviaOrden(const QString& orden);

  // A new wave replaces (stops) the one playing; an empty path only stops.
  // False when the file does not exist.
  bool ReproduceOnda(const QString& ruta, ModoOnda modo);

  // Returns at once; the tone plays on. A new beep cuts the one sounding.
  void Pita(int frecuenciaHz, int duracionMs);

 private:
  struct Abierto;

  bool HaySalida() const;
  int Abre(const Orden& orden);
  int Reproduce(const Orden& orden);
  int FijaVolumen(const Orden& orden);
  int Para(const Orden& orden);
  int Cierra(const Orden& orden);
  void CierraTodo();
  QSoundEffect* OndaDe(const QString& ruta);

  SalidaSonido m_salida = SalidaSonido::Sistema;
  std::map<QString, std::unique_ptr<Abierto>> m_abiertos;
  // Loaded waves stay loaded, so that a metronome tick starts without delay.
  std::map<QString, std::unique_ptr<QSoundEffect>> m_ondas;
  QSoundEffect* m_ondaActual = nullptr;
  std::unique_ptr<QBuffer> m_bufferPitido;
  std::unique_ptr<QAudioSink> m_pitido;
};

}  // namespace zev
