#pragma once

// The one sound service of a program: the multimedia command strings the
// programs send (opened files known by an alias), the wave files played
// asynchronously or in a loop, and the beep of a frequency and a duration.
// Everything is heard through one mixed output stream (MezclaSonido): a
// file is decoded once, when first played or opened, and kept for the life
// of the process. On a machine without an audio output nothing plays and
// nothing is reported: commands are still read and give the same results,
// so the programs behave the same; the same holds where the sound module
// cannot be loaded (Modulos.h), as if the output were Muda. Used from the
// GUI thread only.

#include "OndaPcm.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace zev {

class MezclaSonido;
struct FuncionesSonido;
struct Orden;

// Bucle plays the wave again and again until the next wave call.
enum class ModoOnda { Asincrono, Bucle };

// Muda keeps the bookkeeping of every call but never decodes a file nor
// touches a device.
enum class SalidaSonido { Sistema, Muda };

class Sonido final {
 public:
  explicit Sonido(SalidaSonido salida = SalidaSonido::Sistema);
  ~Sonido();
  Sonido(const Sonido&) = delete;
  Sonido& operator=(const Sonido&) = delete;

  // The program's sound service; released when the application ends.
  static Sonido& Actual();
  // Releases it now (its output and feeding thread), for a process whose
  // application object is never destroyed; the next Actual() makes a new one.
  static void LiberaActual();

  // 0 on success, else the command's error number (see SonidoOrdenes.h);
  // a file that cannot be decoded does not open.
  int EnviaOrden(const QString& orden);

  // A new wave replaces (stops) the one playing; an empty path only stops.
  // False when the file does not exist or is no wave that can be decoded.
  bool ReproduceOnda(const QString& ruta, ModoOnda modo);

  // Decodes a wave now and opens the output, so that its first play starts
  // at once; false when the file does not exist or is no wave that can be
  // decoded.
  bool PrecargaOnda(const QString& ruta);

  // Plays the tone and holds the program until it has sounded (also
  // without a device, as the programs expect of it): no event is handled
  // meanwhile, so input waits in the queue.
  void Pita(int frecuenciaHz, int duracionMs);
  // The same tone without holding the program: a game whose motion goes on
  // while it sounds.
  void PitaSinEsperar(int frecuenciaHz, int duracionMs);

  // Told once in the program's life, on the GUI thread, the first time the
  // sound output is lost while it runs (the sound server stopped); sound
  // returns by itself once a server answers again.
  void AlPerderSalida(std::function<void()> aviso);

 private:
  struct Abierto;
  struct AvisoPerdida {
    std::function<void()> aviso;
    bool dado = false;
  };

  // The sound module, when this service has an output and the module loads.
  const FuncionesSonido* Salida() const;
  MezclaSonido* Mezcla();
  std::shared_ptr<const Pcm> Carga(const QString& ruta);
  int Abre(const Orden& orden);
  int Reproduce(const Orden& orden);
  int FijaVolumen(const Orden& orden);
  int Para(const Orden& orden);
  int Cierra(const Orden& orden);
  void CierraTodo();

  SalidaSonido m_salida = SalidaSonido::Sistema;
  std::map<QString, Abierto> m_abiertos;
  std::map<QString, std::shared_ptr<const Pcm>> m_decodificados;
  std::shared_ptr<AvisoPerdida> m_avisoPerdida = std::make_shared<AvisoPerdida>();
  std::unique_ptr<MezclaSonido> m_mezcla;
};

}  // namespace zev
