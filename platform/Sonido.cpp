/*
 * Turns command strings, wave calls and beeps into sounds on named channels of one mixer.
 * EnviaOrden() parses a text and hands it to a handler that works on the aliases in m_abiertos,
 * while waves and beeps each use a fixed channel. Mezcla() creates the mixer at first need, and
 * Carga() fills the cache of decoded samples that aliases and waves share. Without an output, a
 * null mixer or null samples mark the silent path, and the alias bookkeeping goes on.
 */
#include "Sonido.h"

#include "Espera.h"
#include "MezclaSonido.h"
#include "Modulos.h"
#include "SonidoOrdenes.h"
#include "Tono.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zev {

// An opened file and the volume it plays at.
struct Sonido::Abierto {
  QString ruta;
  // Shared with the m_decodificados cache, so closing the alias leaves the samples decoded for the
  // next open.
  std::shared_ptr<const Pcm> pcm;  // none without an output
  float volumen = 1;
};

namespace {

Sonido* g_actual = nullptr;

// May run more than once, from LiberaActual() and again as a post routine; nulling the pointer
// makes the later run delete nothing.
void Libera() {
  delete g_actual;
  g_actual = nullptr;
}

const QString kCanalOnda = QStringLiteral("onda");
const QString kCanalPitido = QStringLiteral("pitido");
// The prefix keeps a file opened under the alias "onda" on the channel "alias:onda", apart from
// the wave channel.
QString CanalAlias(const QString& alias) { return QStringLiteral("alias:") + alias; }

// The program holds without handling events: the suite's one blocking wait.
void Retiene(int ms) { EsperaNs(int64_t{ms} * 1'000'000); }

}  // namespace

Sonido::Sonido(SalidaSonido salida) : m_salida(salida) {}

Sonido::~Sonido() = default;

void Sonido::LiberaActual() { Libera(); }

Sonido& Sonido::Actual() {
  if (!g_actual) {
    g_actual = new Sonido;
    // The output is released while the application still exists.
    qAddPostRoutine(Libera);
  }
  return *g_actual;
}

// Null means silence to the callers: a Muda service, no application object, or no sound module.
const FuncionesSonido* Sonido::Salida() const {
  if (m_salida != SalidaSonido::Sistema || !QCoreApplication::instance()) return nullptr;
  return ModuloSonido();
}

// Keeps the mixer once made, and tries again at the next call while Salida() gives null. Code that
// only stops or adjusts a sound tests m_mezcla instead, so it never creates a mixer for that.
MezclaSonido* Sonido::Mezcla() {
  if (!m_mezcla)
    if (const FuncionesSonido* salida = Salida()) {
      m_mezcla = salida->creaMezcla();
      // The loss is reported on the output's thread and told on the GUI
      // thread, where this service may be gone by then.
      m_mezcla->FijaAvisoPerdida([estado = std::weak_ptr<AvisoPerdida>(m_avisoPerdida)] {
        if (QCoreApplication* app = QCoreApplication::instance())
          QMetaObject::invokeMethod(app, [estado] {
            // Locking fails once the Sonido is gone, and the queued call then does nothing.
            const auto e = estado.lock();
            if (!e || e->dado || !e->aviso) return;
            // Set before the call, so that a loss handled while aviso runs is not told twice. A
            // loss that finds no aviso returns above and leaves dado false, so a later one can
            // still be told.
            e->dado = true;
            e->aviso();
          }, Qt::QueuedConnection);
      });
    }
  return m_mezcla.get();
}

// Writes to the state the mixer's callback watches, so it may be called before or after the mixer
// is made.
void Sonido::AlPerderSalida(std::function<void()> aviso) { m_avisoPerdida->aviso = std::move(aviso); }

std::shared_ptr<const Pcm> Sonido::Carga(const QString& ruta) {
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  // A cached file is not read again, even if it has changed on disk. Failures are not cached, so a
  // bad file is tried anew at each call.
  if (const auto it = m_decodificados.find(absoluta); it != m_decodificados.end()) return it->second;
  QFile fichero(absoluta);
  std::optional<Pcm> pcm;
  if (fichero.open(QIODevice::ReadOnly)) pcm = LeeWav(fichero.readAll());
  // The module's decoder is only the second choice, for a file that opened but that LeeWav() could
  // not read.
  if (const FuncionesSonido* salida = Salida(); !pcm && fichero.isOpen() && salida) pcm = salida->decodifica(absoluta);
  if (!pcm) return nullptr;
  // Resampled once here to the mixer's rate, so that playing needs no conversion of the rate.
  auto cargado = std::make_shared<const Pcm>(Remuestrea(*pcm, MezclaSonido::kMuestrasPorSegundo));
  m_decodificados.emplace(absoluta, cargado);
  return cargado;
}

int Sonido::EnviaOrden(const QString& texto) {
  const Orden orden = InterpretaOrden(texto);
  if (orden.error != ErrorOrden::kNinguno) return orden.error;
  switch (orden.tipo) {
    case TipoOrden::Abre: return Abre(orden);
    case TipoOrden::Reproduce: return Reproduce(orden);
    case TipoOrden::Volumen: return FijaVolumen(orden);
    case TipoOrden::Para: return Para(orden);
    case TipoOrden::Cierra: return Cierra(orden);
    case TipoOrden::CierraTodo: CierraTodo(); return ErrorOrden::kNinguno;
  }
  return ErrorOrden::kOrdenDesconocida;
}

int Sonido::Abre(const Orden& orden) {
  if (m_abiertos.contains(orden.alias)) return ErrorOrden::kAliasRepetido;
  if (!QFileInfo(orden.ruta).isFile()) return ErrorOrden::kFicheroNoEncontrado;
  Abierto abierto{orden.ruta, nullptr, 1};
  // Only a service with an output decodes; otherwise pcm stays null and Reproduce() passes over it
  // with success.
  if (Salida()) {
    abierto.pcm = Carga(orden.ruta);
    if (!abierto.pcm) return ErrorOrden::kFicheroNoValido;
  }
  m_abiertos.emplace(orden.alias, std::move(abierto));
  return ErrorOrden::kNinguno;
}

int Sonido::Reproduce(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  if (MezclaSonido* mezcla = Mezcla(); mezcla && it->second.pcm)
    mezcla->Reproduce(CanalAlias(orden.alias), it->second.pcm, orden.repite, it->second.volumen);
  return ErrorOrden::kNinguno;
}

int Sonido::FijaVolumen(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  // Kept in the entry as well, so that it holds for the next play when nothing sounds now; 250
  // becomes 0.25.
  it->second.volumen = orden.volumen / 1000.0f;
  if (m_mezcla) m_mezcla->FijaVolumen(CanalAlias(orden.alias), it->second.volumen);
  return ErrorOrden::kNinguno;
}

int Sonido::Para(const Orden& orden) {
  if (!m_abiertos.contains(orden.alias)) return ErrorOrden::kAliasDesconocido;
  if (m_mezcla) m_mezcla->Para(CanalAlias(orden.alias));
  return ErrorOrden::kNinguno;
}

int Sonido::Cierra(const Orden& orden) {
  if (!m_abiertos.contains(orden.alias)) return ErrorOrden::kAliasDesconocido;
  if (m_mezcla) m_mezcla->Para(CanalAlias(orden.alias));
  m_abiertos.erase(orden.alias);
  return ErrorOrden::kNinguno;
}

void Sonido::CierraTodo() {
  // The channels are stopped before the map is cleared, as their names come from its keys. The
  // wave and beep channels are left alone.
  if (m_mezcla)
    for (const auto& [alias, abierto] : m_abiertos) m_mezcla->Para(CanalAlias(alias));
  m_abiertos.clear();
}

bool Sonido::ReproduceOnda(const QString& ruta, ModoOnda modo) {
  // Stops the old wave before the path is checked, so a call with a missing file silences it too.
  if (m_mezcla) m_mezcla->Para(kCanalOnda);
  if (ruta.isEmpty()) return true;
  if (!QFileInfo(ruta).isFile()) return false;
  MezclaSonido* mezcla = Mezcla();
  if (!mezcla) return true;
  const auto pcm = Carga(ruta);
  if (!pcm) return false;
  mezcla->Reproduce(kCanalOnda, pcm, modo == ModoOnda::Bucle, 1);
  return true;
}

bool Sonido::PrecargaOnda(const QString& ruta) {
  if (!QFileInfo(ruta).isFile()) return false;
  if (!Mezcla()) return true;
  return Carga(ruta) != nullptr;
}

void Sonido::Pita(int frecuenciaHz, int duracionMs) {
  if (frecuenciaHz <= 0 || duracionMs <= 0) return;
  // The limit also bounds the wait below: a request for 90000 ms sounds and holds for 60000.
  const int ms = std::min(duracionMs, kDuracionMaximaTonoMs);
  int retencionMs = ms;
  if (MezclaSonido* mezcla = Mezcla()) {
    const auto muestras = SintetizaTono(frecuenciaHz, ms, MezclaSonido::kMuestrasPorSegundo);
    mezcla->Reproduce(kCanalPitido, std::make_shared<const Pcm>(PcmDeMono(muestras, MezclaSonido::kMuestrasPorSegundo)),
                      false, 1);
    // The tone is heard the lead time after this call.
    retencionMs += MezclaSonido::kAdelantoMs;
  }
  Retiene(retencionMs);
}

void Sonido::PitaSinEsperar(int frecuenciaHz, int duracionMs) {
  if (frecuenciaHz <= 0 || duracionMs <= 0) return;
  // Without a mixer nothing is left to do, as this call keeps no wait.
  if (MezclaSonido* mezcla = Mezcla()) {
    const int ms = std::min(duracionMs, kDuracionMaximaTonoMs);
    const auto muestras = SintetizaTono(frecuenciaHz, ms, MezclaSonido::kMuestrasPorSegundo);
    mezcla->Reproduce(kCanalPitido, std::make_shared<const Pcm>(PcmDeMono(muestras, MezclaSonido::kMuestrasPorSegundo)),
                      false, 1);
  }
}

}  // namespace zev
