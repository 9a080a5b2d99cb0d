#include "MezclaSonido.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace zev {
namespace {

int64_t AhoraNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr int kTasa = MezclaSonido::kMuestrasPorSegundo;
constexpr int64_t kAdelantoCuadros = int64_t{kTasa} * MezclaSonido::kAdelantoMs / 1000;
constexpr int kPeriodoMs = 5;
constexpr int kReintentoMs = 1000;
// The device is let go after this long in silence and opened again when
// the next sound comes.
constexpr int64_t kReposoNs = 10'000'000'000;

struct Voz {
  std::shared_ptr<const Pcm> pcm;
  bool bucle = false;
  float volumen = 1;
  int64_t pedidaNs = 0;
  int64_t inicioCuadro = -1;  // in stream frames, fixed at the first mix
  size_t posicion = 0;
};

}  // namespace

class AlimentadorSonido final : public QObject {
 public:
  AlimentadorSonido() {
    m_reloj.setTimerType(Qt::PreciseTimer);
    connect(&m_reloj, &QTimer::timeout, this, &AlimentadorSonido::Alimenta);
  }

  void Pon(const QString& canal, Voz voz) {
    {
      QMutexLocker cerrojo(&m_cerrojo);
      m_voces[canal] = std::move(voz);
    }
    QMetaObject::invokeMethod(this, &AlimentadorSonido::Alimenta, Qt::QueuedConnection);
  }
  void Volumen(const QString& canal, float volumen) {
    QMutexLocker cerrojo(&m_cerrojo);
    if (auto it = m_voces.find(canal); it != m_voces.end()) it->second.volumen = volumen;
  }
  void Quita(const QString& canal) {
    QMutexLocker cerrojo(&m_cerrojo);
    m_voces.erase(canal);
  }
  bool Tiene(const QString& canal) const {
    QMutexLocker cerrojo(&m_cerrojo);
    return m_voces.contains(canal);
  }
  // Run in the thread before it ends, so the device goes with it.
  void Cierra() {
    m_reloj.stop();
    m_salida.reset();
    m_dispositivo = nullptr;
  }

 private:
  bool Abre();
  void Alimenta();
  void Mezcla(int64_t cuadros, std::vector<float>& mezcla);

  mutable QMutex m_cerrojo;
  std::map<QString, Voz> m_voces;  // guarded by m_cerrojo

  QTimer m_reloj{this};  // a child, so that it moves to the thread too
  std::unique_ptr<QAudioSink> m_salida;
  QIODevice* m_dispositivo = nullptr;
  int m_canales = 2;
  int64_t m_origenNs = 0;    // when stream frame 0 is due
  int64_t m_escritos = 0;    // stream frames written
  int64_t m_ultimaVozNs = 0;
  bool m_avisado = false;
};

bool AlimentadorSonido::Abre() {
  const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
  if (dispositivo.isNull()) return false;
  QAudioFormat formato;
  formato.setSampleRate(kTasa);
  formato.setChannelCount(2);
  formato.setSampleFormat(QAudioFormat::Int16);
  if (!dispositivo.isFormatSupported(formato)) formato.setChannelCount(std::max(1, dispositivo.preferredFormat().channelCount()));
  m_canales = formato.channelCount();
  m_salida = std::make_unique<QAudioSink>(dispositivo, formato);
  // The device's own buffer holds the lead and no more: the stream starts
  // as soon as the lead is written and the mix is never further ahead.
  m_salida->setBufferSize(static_cast<qsizetype>(kAdelantoCuadros * m_canales * 2));
  m_dispositivo = m_salida->start();
  if (!m_dispositivo || m_salida->error() != QAudio::NoError) {
    m_salida.reset();
    m_dispositivo = nullptr;
    return false;
  }
  m_origenNs = AhoraNs();
  m_escritos = 0;
  if (m_avisado) qInfo("Sound output available again");
  m_avisado = false;
  return true;
}

void AlimentadorSonido::Alimenta() {
  int64_t ahora = AhoraNs();
  bool hayVoces = false;
  {
    QMutexLocker cerrojo(&m_cerrojo);
    hayVoces = !m_voces.empty();
  }
  if (hayVoces) m_ultimaVozNs = ahora;
  if (m_salida && (m_salida->error() == QAudio::FatalError || m_salida->error() == QAudio::OpenError ||
                   m_salida->state() == QAudio::StoppedState)) {
    if (!m_avisado) qWarning("Sound output lost; it is opened again when it returns");
    m_avisado = true;
    Cierra();
  }
  if (!m_salida) {
    if (!hayVoces) {
      m_reloj.stop();
      return;
    }
    if (!Abre()) {
      if (!m_avisado) qWarning("No sound output; sounds are heard once one is available");
      m_avisado = true;
      // A sound asked for meanwhile is not saved up for later; a loop goes
      // on once the output returns.
      QMutexLocker cerrojo(&m_cerrojo);
      std::erase_if(m_voces, [](const auto& v) { return !v.second.bucle; });
      if (m_voces.empty()) m_reloj.stop();
      else m_reloj.start(kReintentoMs);
      return;
    }
  }
  if (!hayVoces && ahora - m_ultimaVozNs > kReposoNs) {
    Cierra();
    return;
  }
  if (m_reloj.interval() != kPeriodoMs || !m_reloj.isActive()) m_reloj.start(kPeriodoMs);

  ahora = AhoraNs();
  int64_t tocando = (ahora - m_origenNs) * kTasa / 1'000'000'000;
  // After a stall the stream is behind the clock: what is written next is due now.
  if (m_escritos < tocando) {
    m_origenNs = ahora - m_escritos * 1'000'000'000 / kTasa;
    tocando = m_escritos;
  }
  const int64_t octetosCuadro = int64_t{m_canales} * 2;
  const int64_t cuadros = std::min<int64_t>(tocando + kAdelantoCuadros - m_escritos, m_salida->bytesFree() / octetosCuadro);
  if (cuadros <= 0) return;
  std::vector<float> mezcla(static_cast<size_t>(cuadros * 2), 0.0f);
  Mezcla(cuadros, mezcla);
  QByteArray datos(static_cast<qsizetype>(cuadros * octetosCuadro), Qt::Uninitialized);
  auto* destino = reinterpret_cast<int16_t*>(datos.data());
  for (int64_t i = 0; i < cuadros; ++i) {
    const float l = std::clamp(mezcla[2 * i], -1.0f, 1.0f);
    const float r = std::clamp(mezcla[2 * i + 1], -1.0f, 1.0f);
    if (m_canales == 1) {
      destino[i] = static_cast<int16_t>((l + r) * 0.5f * 32767.0f);
    } else {
      for (int c = 0; c < m_canales; ++c) destino[i * m_canales + c] = 0;
      destino[i * m_canales] = static_cast<int16_t>(l * 32767.0f);
      destino[i * m_canales + 1] = static_cast<int16_t>(r * 32767.0f);
    }
  }
  const qint64 escritos = m_dispositivo->write(datos);
  if (escritos > 0) m_escritos += escritos / octetosCuadro;
}

// Adds the next frames of every voice; a voice starts at the frame that is
// due the lead time after it was asked for.
void AlimentadorSonido::Mezcla(int64_t cuadros, std::vector<float>& mezcla) {
  QMutexLocker cerrojo(&m_cerrojo);
  for (auto it = m_voces.begin(); it != m_voces.end();) {
    Voz& voz = it->second;
    if (voz.inicioCuadro < 0)
      voz.inicioCuadro = std::max(m_escritos, (voz.pedidaNs - m_origenNs) * kTasa / 1'000'000'000 + kAdelantoCuadros);
    const size_t total = voz.pcm ? voz.pcm->Cuadros() : 0;
    bool terminada = total == 0;
    for (int64_t i = std::max<int64_t>(0, voz.inicioCuadro - m_escritos); i < cuadros && !terminada; ++i) {
      mezcla[2 * i] += voz.pcm->lr[2 * voz.posicion] * voz.volumen;
      mezcla[2 * i + 1] += voz.pcm->lr[2 * voz.posicion + 1] * voz.volumen;
      if (++voz.posicion == total) {
        voz.posicion = 0;
        terminada = !voz.bucle;
      }
    }
    it = terminada ? m_voces.erase(it) : std::next(it);
  }
}

MezclaSonido::MezclaSonido() : m_hilo(std::make_unique<QThread>()) {
  m_alimentador = new AlimentadorSonido;
  m_alimentador->moveToThread(m_hilo.get());
  QObject::connect(m_hilo.get(), &QThread::finished, m_alimentador, &QObject::deleteLater);
  m_hilo->start(QThread::TimeCriticalPriority);
}

MezclaSonido::~MezclaSonido() {
  QMetaObject::invokeMethod(m_alimentador, [a = m_alimentador] { a->Cierra(); }, Qt::BlockingQueuedConnection);
  m_hilo->quit();
  m_hilo->wait();
}

void MezclaSonido::Reproduce(const QString& canal, std::shared_ptr<const Pcm> pcm, bool bucle, float volumen) {
  m_alimentador->Pon(canal, Voz{std::move(pcm), bucle, volumen, AhoraNs()});
}

void MezclaSonido::FijaVolumen(const QString& canal, float volumen) { m_alimentador->Volumen(canal, volumen); }

void MezclaSonido::Para(const QString& canal) { m_alimentador->Quita(canal); }

bool MezclaSonido::Suena(const QString& canal) const { return m_alimentador->Tiene(canal); }

}  // namespace zev
