#include "Sonido.h"

#include "SonidoOrdenes.h"
#include "Tono.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace zev {

// An opened file; without an audio output only its path is kept.
struct Sonido::Abierto {
  QString ruta;
  // Declared before the player so that the player goes first.
  std::unique_ptr<QAudioOutput> salida;
  std::unique_ptr<QMediaPlayer> reproductor;
};

namespace {

Sonido* g_actual = nullptr;

void LiberaActual() {
  delete g_actual;
  g_actual = nullptr;
}

// The tone's samples repeated on every channel the device plays.
QByteArray Intercala(const std::vector<int16_t>& muestras, int canales) {
  QByteArray datos;
  datos.reserve(static_cast<qsizetype>(muestras.size() * canales * sizeof(int16_t)));
  for (const int16_t muestra : muestras)
    for (int c = 0; c < canales; ++c) datos.append(reinterpret_cast<const char*>(&muestra), sizeof muestra);
  return datos;
}

QAudioFormat FormatoPitido(const QAudioDevice& dispositivo) {
  QAudioFormat formato;
  formato.setSampleRate(kMuestrasPorSegundoTono);
  formato.setChannelCount(1);
  formato.setSampleFormat(QAudioFormat::Int16);
  if (!dispositivo.isFormatSupported(formato)) {
    const QAudioFormat preferido = dispositivo.preferredFormat();
    formato.setSampleRate(preferido.sampleRate());
    formato.setChannelCount(preferido.channelCount());
  }
  return formato;
}

}  // namespace

Sonido::Sonido(SalidaSonido salida) : m_salida(salida) {}

Sonido::~Sonido() {
  if (m_pitido) m_pitido->stop();
  CierraTodo();
}

Sonido& Sonido::Actual() {
  if (!g_actual) {
    g_actual = new Sonido;
    // Players are released while the application still exists.
    qAddPostRoutine(LiberaActual);
  }
  return *g_actual;
}

bool Sonido::HaySalida() const {
  return m_salida == SalidaSonido::Sistema && QCoreApplication::instance() &&
         !QMediaDevices::defaultAudioOutput().isNull();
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
  auto abierto = std::make_unique<Abierto>();
  abierto->ruta = orden.ruta;
  if (HaySalida()) {
    abierto->salida = std::make_unique<QAudioOutput>();
    abierto->reproductor = std::make_unique<QMediaPlayer>();
    abierto->reproductor->setAudioOutput(abierto->salida.get());
    abierto->reproductor->setSource(QUrl::fromLocalFile(QFileInfo(orden.ruta).absoluteFilePath()));
  }
  m_abiertos.emplace(orden.alias, std::move(abierto));
  return ErrorOrden::kNinguno;
}

int Sonido::Reproduce(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  if (QMediaPlayer* reproductor = it->second->reproductor.get()) {
    reproductor->setLoops(orden.repite ? QMediaPlayer::Infinite : 1);
    reproductor->play();
  }
  return ErrorOrden::kNinguno;
}

int Sonido::FijaVolumen(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  if (QAudioOutput* salida = it->second->salida.get()) salida->setVolume(orden.volumen / 1000.0f);
  return ErrorOrden::kNinguno;
}

int Sonido::Para(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  if (QMediaPlayer* reproductor = it->second->reproductor.get()) reproductor->stop();
  return ErrorOrden::kNinguno;
}

int Sonido::Cierra(const Orden& orden) {
  const auto it = m_abiertos.find(orden.alias);
  if (it == m_abiertos.end()) return ErrorOrden::kAliasDesconocido;
  if (QMediaPlayer* reproductor = it->second->reproductor.get()) reproductor->stop();
  m_abiertos.erase(it);
  return ErrorOrden::kNinguno;
}

void Sonido::CierraTodo() {
  for (auto& [alias, abierto] : m_abiertos)
    if (abierto->reproductor) abierto->reproductor->stop();
  m_abiertos.clear();
}

bool Sonido::ReproduceOnda(const QString& ruta, ModoOnda modo) {
  if (m_ondaActual) m_ondaActual->stop();
  m_ondaActual = nullptr;
  if (ruta.isEmpty()) return true;
  if (!QFileInfo(ruta).isFile()) return false;
  if (!HaySalida()) return true;
  m_ondaActual = OndaDe(QFileInfo(ruta).absoluteFilePath());
  m_ondaActual->setLoopCount(modo == ModoOnda::Bucle ? QSoundEffect::Infinite : 1);
  // A wave still loading starts as soon as it is loaded.
  m_ondaActual->play();
  return true;
}

QSoundEffect* Sonido::OndaDe(const QString& ruta) {
  auto& onda = m_ondas[ruta];
  if (!onda) {
    onda = std::make_unique<QSoundEffect>();
    onda->setSource(QUrl::fromLocalFile(ruta));
  }
  return onda.get();
}

void Sonido::Pita(int frecuenciaHz, int duracionMs) {
  if (m_pitido) m_pitido->stop();
  if (!HaySalida()) return;
  const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
  const QAudioFormat formato = FormatoPitido(dispositivo);
  const auto muestras = SintetizaTono(frecuenciaHz, duracionMs, formato.sampleRate());
  if (muestras.empty()) return;
  m_pitido.reset();
  m_bufferPitido = std::make_unique<QBuffer>();
  m_bufferPitido->setData(Intercala(muestras, formato.channelCount()));
  m_bufferPitido->open(QIODevice::ReadOnly);
  m_pitido = std::make_unique<QAudioSink>(dispositivo, formato);
  QAudioSink* sink = m_pitido.get();
  // The device goes idle once the whole tone has been played.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State estado) {
    if (estado == QAudio::IdleState) sink->stop();
  });
  sink->start(m_bufferPitido.get());
}

}  // namespace zev
