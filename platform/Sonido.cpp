#include "Sonido.h"

#include "Espera.h"
#include "MezclaSonido.h"
#include "SonidoOrdenes.h"
#include "Tono.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace zev {

// An opened file and the volume it plays at.
struct Sonido::Abierto {
  QString ruta;
  std::shared_ptr<const Pcm> pcm;  // none without an output
  float volumen = 1;
};

namespace {

Sonido* g_actual = nullptr;

void Libera() {
  delete g_actual;
  g_actual = nullptr;
}

const QString kCanalOnda = QStringLiteral("onda");
const QString kCanalPitido = QStringLiteral("pitido");
QString CanalAlias(const QString& alias) { return QStringLiteral("alias:") + alias; }

// A decoder gives up on a file it cannot read long before this.
constexpr int kLimiteDecodificacionMs = 30000;

// Files other than waves (MP3 and the like) go through the system's
// decoders. The wait handles no input: clicks made meanwhile stay queued.
std::optional<Pcm> DecodificaConSistema(const QString& ruta) {
  QAudioDecoder decodificador;
  QAudioFormat formato;
  formato.setSampleRate(MezclaSonido::kMuestrasPorSegundo);
  formato.setChannelCount(2);
  formato.setSampleFormat(QAudioFormat::Float);
  decodificador.setAudioFormat(formato);
  decodificador.setSource(QUrl::fromLocalFile(ruta));
  Pcm pcm;
  pcm.muestrasPorSegundo = MezclaSonido::kMuestrasPorSegundo;
  bool fallo = false;
  QEventLoop espera;
  QObject::connect(&decodificador, &QAudioDecoder::bufferReady, &espera, [&] {
    const QAudioBuffer b = decodificador.read();
    const QAudioFormat f = b.format();
    if (f.sampleRate() != pcm.muestrasPorSegundo || f.channelCount() < 1) {
      fallo = true;
      return;
    }
    for (qsizetype i = 0; i < b.frameCount(); ++i)
      for (int c = 0; c < 2; ++c) {
        const int canal = std::min(c, f.channelCount() - 1);
        const qsizetype k = i * f.channelCount() + canal;
        const float v = f.sampleFormat() == QAudioFormat::Float ? b.constData<float>()[k]
                        : f.sampleFormat() == QAudioFormat::Int16 ? b.constData<int16_t>()[k] / 32768.0f
                                                                  : 0.0f;
        pcm.lr.push_back(v);
      }
  });
  QObject::connect(&decodificador, &QAudioDecoder::finished, &espera, &QEventLoop::quit);
  QObject::connect(&decodificador, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &espera, [&] {
    fallo = true;
    espera.quit();
  });
  QTimer::singleShot(kLimiteDecodificacionMs, &espera, [&] {
    fallo = true;
    espera.quit();
  });
  decodificador.start();
  if (decodificador.error() != QAudioDecoder::NoError) return std::nullopt;
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  decodificador.stop();
  if (fallo || pcm.lr.empty()) return std::nullopt;
  return pcm;
}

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

MezclaSonido* Sonido::Mezcla() {
  if (m_salida != SalidaSonido::Sistema || !QCoreApplication::instance()) return nullptr;
  if (!m_mezcla) m_mezcla = std::make_unique<MezclaSonido>();
  return m_mezcla.get();
}

std::shared_ptr<const Pcm> Sonido::Carga(const QString& ruta) {
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  if (const auto it = m_decodificados.find(absoluta); it != m_decodificados.end()) return it->second;
  QFile fichero(absoluta);
  std::optional<Pcm> pcm;
  if (fichero.open(QIODevice::ReadOnly)) pcm = LeeWav(fichero.readAll());
  if (!pcm && fichero.isOpen()) pcm = DecodificaConSistema(absoluta);
  if (!pcm) return nullptr;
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
  if (m_salida == SalidaSonido::Sistema) {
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
  if (m_mezcla)
    for (const auto& [alias, abierto] : m_abiertos) m_mezcla->Para(CanalAlias(alias));
  m_abiertos.clear();
}

bool Sonido::ReproduceOnda(const QString& ruta, ModoOnda modo) {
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

void Sonido::Pita(int frecuenciaHz, int duracionMs) {
  if (frecuenciaHz <= 0 || duracionMs <= 0) return;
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

}  // namespace zev
