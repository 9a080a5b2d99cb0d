// The sound module: the output stream on the multimedia library's audio
// sink, and the system's decoders for sound files other than waves.

#include "MezclaSonido.h"
#include "Modulos.h"
#include "SalidaAudio.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace zev {
namespace {

// The steady clock is not moved by changes of the system time, so differences between two readings
// stay valid as stream time.
int64_t AhoraNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr int kTasa = MezclaSonido::kMuestrasPorSegundo;
// The lead in frames. The 64-bit product is formed before the division, so no fraction is lost
// early: 40 ms at 44100 per second would give 1764.
constexpr int64_t kAdelantoCuadros = int64_t{kTasa} * MezclaSonido::kAdelantoMs / 1000;
constexpr int kPeriodoMs = 5;
constexpr int kReintentoMs = 1000;
// The device is let go after this long in silence and opened again when
// the next sound comes.
constexpr int64_t kReposoNs = 10'000'000'000;

// The multimedia library's sink on the default output device.
class SalidaQt final : public SalidaAudio {
 public:
  bool Abre(int adelantoCuadros) override {
    Cierra();
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
    if (dispositivo.isNull()) return false;
    QAudioFormat formato;
    formato.setSampleRate(kTasa);
    formato.setChannelCount(2);
    formato.setSampleFormat(QAudioFormat::Int16);
    // Only the channel count gives way when stereo is refused; rate and sample type stay, because
    // the mix is made for them. Canales() then tells the feeder how to lay out its frames.
    if (!dispositivo.isFormatSupported(formato))
      formato.setChannelCount(std::max(1, dispositivo.preferredFormat().channelCount()));
    m_canales = formato.channelCount();
    m_salida = std::make_unique<QAudioSink>(dispositivo, formato);
    // In bytes: frames times channels times two bytes a sample. It has to be set before start() to
    // take effect.
    m_salida->setBufferSize(static_cast<qsizetype>(adelantoCuadros) * m_canales * 2);
    // Push mode: the sink returns a device to write to and keeps ownership of it, so the pointer
    // dies with the sink and Cierra clears both.
    m_dispositivo = m_salida->start();
    if (!m_dispositivo || m_salida->error() != QAudio::NoError) {
      Cierra();
      return false;
    }
    return true;
  }
  void Cierra() override {
    m_salida.reset();
    m_dispositivo = nullptr;
  }
  bool Abierta() const override { return m_salida != nullptr; }
  int Canales() const override { return m_canales; }
  // An underrun or an idle sink is not a loss; only a fatal or open error, or a stopped stream,
  // is. A closed output reports false, so the feeder goes on to its own check for an open one.
  bool Perdida() override {
    return m_salida && (m_salida->error() == QAudio::FatalError || m_salida->error() == QAudio::OpenError ||
                        m_salida->state() == QAudio::StoppedState);
  }
  qint64 OctetosLibres() override { return m_salida ? m_salida->bytesFree() : 0; }
  qint64 Escribe(const QByteArray& datos) override { return m_dispositivo ? m_dispositivo->write(datos) : -1; }

 private:
  std::unique_ptr<QAudioSink> m_salida;
  QIODevice* m_dispositivo = nullptr;
  int m_canales = 2;
};

std::unique_ptr<SalidaAudio> CreaSalida() {
#ifdef ZEV_CON_PULSE
  return CreaSalidaPulse();
#else
  return CreaSalidaQt();
#endif
}

// One sound on a channel. The samples are shared, so the caller may drop its pointer while they
// play. pedidaNs is taken from the same clock as the stream's origin, which lets Mezcla turn it
// into a frame number; posicion counts frames, not samples.
struct Voz {
  std::shared_ptr<const Pcm> pcm;
  bool bucle = false;
  float volumen = 1;
  int64_t pedidaNs = 0;
  int64_t inicioCuadro = -1;  // in stream frames, fixed at the first mix
  size_t posicion = 0;
};

// Mixes the voices and keeps the device filled, from a timer in the feeding thread. Other threads
// may call Pon, Volumen, Quita, Tiene and FijaAviso, which touch only the voices and the notice,
// under the lock. The output, the timer and the stream counters have no lock and belong to the
// feeding thread.
class AlimentadorSonido final : public QObject {
 public:
  AlimentadorSonido() : m_salida(CreaSalida()) {
    m_reloj.setTimerType(Qt::PreciseTimer);
    connect(&m_reloj, &QTimer::timeout, this, &AlimentadorSonido::Alimenta);
  }

  void Pon(const QString& canal, Voz voz) {
    {
      QMutexLocker cerrojo(&m_cerrojo);
      // A voice already on the channel is replaced, so each channel plays one sound at a time.
      m_voces[canal] = std::move(voz);
    }
    // Queued, so that Alimenta runs in the feeding thread whoever calls. This also wakes the
    // feeder when its timer was stopped, and it is posted after the lock is released.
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
  void FijaAviso(std::function<void()> aviso) {
    QMutexLocker cerrojo(&m_cerrojo);
    m_aviso = std::move(aviso);
  }
  // Run in the thread before it ends, so the device goes with it.
  void Cierra() {
    // A timer can be stopped only from the thread it lives in, hence the need to run this there.
    m_reloj.stop();
    m_salida->Cierra();
  }

 private:
  bool Abre();
  void Alimenta();
  void Mezcla(int64_t cuadros, std::vector<float>& mezcla);

  void AvisaPerdida();

  // Mutable so that the const Tiene can lock it.
  mutable QMutex m_cerrojo;
  std::map<QString, Voz> m_voces;  // guarded by m_cerrojo
  std::function<void()> m_aviso;   // guarded by m_cerrojo

  QTimer m_reloj{this};  // a child, so that it moves to the thread too
  std::unique_ptr<SalidaAudio> m_salida;
  int m_canales = 2;
  int64_t m_origenNs = 0;    // when stream frame 0 is due
  int64_t m_escritos = 0;    // stream frames written
  int64_t m_ultimaVozNs = 0;
  bool m_avisado = false;
};

// Opens the output and starts a new timeline: frame 0 is due now and nothing is written yet. On
// failure the old counters stay as they were.
bool AlimentadorSonido::Abre() {
  // The device's own buffer holds the lead and no more: the stream starts
  // as soon as the lead is written and the mix is never further ahead.
  if (!m_salida->Abre(static_cast<int>(kAdelantoCuadros))) return false;
  m_canales = m_salida->Canales();
  m_origenNs = AhoraNs();
  m_escritos = 0;
  if (m_avisado) qInfo("Sound output available again");
  m_avisado = false;
  return true;
}

// The notice is copied under the lock and called outside it: the mutex is not recursive, so a
// notice that called back into the mixer would otherwise block for good. It runs in the feeding
// thread.
void AlimentadorSonido::AvisaPerdida() {
  std::function<void()> aviso;
  {
    QMutexLocker cerrojo(&m_cerrojo);
    aviso = m_aviso;
  }
  if (aviso) aviso();
}

// One step of the feeder: notice a lost output, open one if there are voices, let it go after long
// silence, then top the stream up to the lead. With no voices it still writes silence until the
// rest time has passed, so a sound that comes soon finds the stream running.
void AlimentadorSonido::Alimenta() {
  int64_t ahora = AhoraNs();
  bool hayVoces = false;
  {
    QMutexLocker cerrojo(&m_cerrojo);
    hayVoces = !m_voces.empty();
  }
  if (hayVoces) m_ultimaVozNs = ahora;
  if (m_salida->Perdida()) {
    // m_avisado keeps an outage to one warning, however many retries follow; a successful Abre
    // clears it.
    if (!m_avisado) {
      qWarning("Sound output lost; it is opened again when it returns");
      AvisaPerdida();
    }
    m_avisado = true;
    m_salida->Cierra();
  }
  if (!m_salida->Abierta()) {
    if (!hayVoces) {
      // With neither device nor voices there is nothing to time; the next Pon calls Alimenta and
      // sets things going again.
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
  // Returns from the retry pace, or from a stopped timer, to the feeding pace. Starting a running
  // timer would restart its interval, hence the check.
  if (m_reloj.interval() != kPeriodoMs || !m_reloj.isActive()) m_reloj.start(kPeriodoMs);

  // Read again because opening may have taken long and set a later origin; the earlier reading
  // would lie before frame 0.
  ahora = AhoraNs();
  int64_t tocando = (ahora - m_origenNs) * kTasa / 1'000'000'000;
  // After a stall the stream is behind the clock: what is written next is due now.
  if (m_escritos < tocando) {
    // Moves the origin so that the next unwritten frame falls on the present. If the clock stands
    // at frame 1000 and 900 are written, the origin moves 100 frames later and the playing frame
    // becomes 900.
    m_origenNs = ahora - m_escritos * 1'000'000'000 / kTasa;
    tocando = m_escritos;
  }
  const int64_t octetosCuadro = int64_t{m_canales} * 2;
  // Fills up to the lead, but no more than the device has room for. Playing frame 1000 with a lead
  // of 400 and 1250 written asks for 150 frames; room for 100 cuts that to 100.
  const int64_t cuadros = std::min<int64_t>(tocando + kAdelantoCuadros - m_escritos, m_salida->OctetosLibres() / octetosCuadro);
  if (cuadros <= 0) return;
  // The mix is stereo whatever the device has; the channels are adapted when the samples are
  // converted below.
  std::vector<float> mezcla(static_cast<size_t>(cuadros * 2), 0.0f);
  Mezcla(cuadros, mezcla);
  QByteArray datos(static_cast<qsizetype>(cuadros * octetosCuadro), Qt::Uninitialized);
  auto* destino = reinterpret_cast<int16_t*>(datos.data());
  for (int64_t i = 0; i < cuadros; ++i) {
    // Voices are summed without scaling, so the sum can leave the range: 0.8 and 0.6 give 1.4,
    // which is cut to 1 and becomes 32767 instead of overflowing the 16 bits.
    const float l = std::clamp(mezcla[2 * i], -1.0f, 1.0f);
    const float r = std::clamp(mezcla[2 * i + 1], -1.0f, 1.0f);
    if (m_canales == 1) {
      // A mono device gets the average of both sides.
      destino[i] = static_cast<int16_t>((l + r) * 0.5f * 32767.0f);
    } else {
      // The buffer is uninitialized, so the channels beyond left and right must be silenced
      // explicitly.
      for (int c = 0; c < m_canales; ++c) destino[i * m_canales + c] = 0;
      destino[i * m_canales] = static_cast<int16_t>(l * 32767.0f);
      destino[i * m_canales + 1] = static_cast<int16_t>(r * 32767.0f);
    }
  }
  const qint64 escritos = m_salida->Escribe(datos);
  if (escritos > 0) m_escritos += escritos / octetosCuadro;
}

// Adds the next frames of every voice; a voice starts at the frame that is
// due the lead time after it was asked for.
void AlimentadorSonido::Mezcla(int64_t cuadros, std::vector<float>& mezcla) {
  // Held for the whole mix, so no voice can be replaced or removed while its reference is in use.
  QMutexLocker cerrojo(&m_cerrojo);
  for (auto it = m_voces.begin(); it != m_voces.end();) {
    Voz& voz = it->second;
    // Counting from the request gives sounds an even delay, whichever timer step picks them up.
    // Asked for at frame 1000 with a lead of 400, a voice starts at 1400; if 1500 are already
    // written it starts at 1500, since written frames cannot be changed.
    if (voz.inicioCuadro < 0)
      voz.inicioCuadro = std::max(m_escritos, (voz.pedidaNs - m_origenNs) * kTasa / 1'000'000'000 + kAdelantoCuadros);
    // A voice with no samples counts as finished and is removed at once.
    const size_t total = voz.pcm ? voz.pcm->Cuadros() : 0;
    bool terminada = total == 0;
    for (int64_t i = std::max<int64_t>(0, voz.inicioCuadro - m_escritos); i < cuadros && !terminada; ++i) {
      mezcla[2 * i] += voz.pcm->lr[2 * voz.posicion] * voz.volumen;
      mezcla[2 * i + 1] += voz.pcm->lr[2 * voz.posicion + 1] * voz.volumen;
      // At the end a loop goes back to its first frame within the same buffer, so there is no gap;
      // any other voice ends here.
      if (++voz.posicion == total) {
        voz.posicion = 0;
        terminada = !voz.bucle;
      }
    }
    it = terminada ? m_voces.erase(it) : std::next(it);
  }
}

// The interface the program sees: it owns the feeding thread and passes each request on to the
// feeder living in it.
class MezclaSistema final : public MezclaSonido {
 public:
  MezclaSistema() : m_hilo(std::make_unique<QThread>()) {
    // Created without a parent, because an object with one cannot be moved to another thread. It
    // is deleted through the thread's finished signal instead.
    m_alimentador = new AlimentadorSonido;
    m_alimentador->moveToThread(m_hilo.get());
    QObject::connect(m_hilo.get(), &QThread::finished, m_alimentador, &QObject::deleteLater);
    m_hilo->start(QThread::TimeCriticalPriority);
  }
  ~MezclaSistema() override {
    // Waits until the feeder has closed the device in its own thread; only then may the loop be
    // ended. Must not run in the feeding thread itself, where a blocking call would deadlock.
    QMetaObject::invokeMethod(m_alimentador, [a = m_alimentador] { a->Cierra(); }, Qt::BlockingQueuedConnection);
    m_hilo->quit();
    m_hilo->wait();
  }
  MezclaSistema(const MezclaSistema&) = delete;
  MezclaSistema& operator=(const MezclaSistema&) = delete;

  void Reproduce(const QString& canal, std::shared_ptr<const Pcm> pcm, bool bucle, float volumen) override {
    // The time is stamped here, before any wait for the lock or the feeder, so that such delays do
    // not shift the start.
    m_alimentador->Pon(canal, Voz{std::move(pcm), bucle, volumen, AhoraNs()});
  }
  void FijaVolumen(const QString& canal, float volumen) override { m_alimentador->Volumen(canal, volumen); }
  void Para(const QString& canal) override { m_alimentador->Quita(canal); }
  // True from the request until the last frame is mixed, which comes before that frame is heard.
  bool Suena(const QString& canal) const override { return m_alimentador->Tiene(canal); }
  void FijaAvisoPerdida(std::function<void()> aviso) override { m_alimentador->FijaAviso(std::move(aviso)); }

 private:
  std::unique_ptr<QThread> m_hilo;
  AlimentadorSonido* m_alimentador = nullptr;  // lives in m_hilo
};

// A decoder gives up on a file it cannot read long before this.
constexpr int kLimiteDecodificacionMs = 30000;

// Files other than waves (MP3 and the like) go through the system's
// decoders. The wait handles no input: clicks made meanwhile stay queued.
std::optional<Pcm> DecodificaConSistema(const QString& ruta) {
  // The decoder works by signals, so a local event loop turns it into a blocking call that
  // collects buffers until it finishes, fails or runs out of time.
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
    // Nothing here resamples, so a buffer at another rate makes the whole file fail.
    if (f.sampleRate() != pcm.muestrasPorSegundo || f.channelCount() < 1) {
      fallo = true;
      return;
    }
    for (qsizetype i = 0; i < b.frameCount(); ++i)
      for (int c = 0; c < 2; ++c) {
        // Mono is doubled to both sides; of more than two channels the first two are taken.
        const int canal = std::min(c, f.channelCount() - 1);
        const qsizetype k = i * f.channelCount() + canal;
        // 16-bit samples are divided by 32768, so -32768 becomes exactly -1.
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
  // An error raised within start() has already called quit(), which has no effect on a loop not
  // yet running; without this check the wait would last until the time limit.
  if (decodificador.error() != QAudioDecoder::NoError) return std::nullopt;
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  decodificador.stop();
  if (fallo || pcm.lr.empty()) return std::nullopt;
  return pcm;
}

}  // namespace

// Outside the unnamed namespace because SalidaAudio.h declares it for other files.
std::unique_ptr<SalidaAudio> CreaSalidaQt() { return std::make_unique<SalidaQt>(); }

namespace {

std::unique_ptr<MezclaSonido> CreaMezcla() { return std::make_unique<MezclaSistema>(); }

const FuncionesSonido kFunciones{kVersionModulos, CreaMezcla, DecodificaConSistema};

}  // namespace
}  // namespace zev

extern "C" Q_DECL_EXPORT const zev::FuncionesSonido* zev_funciones_sonido(int version) {
  return version == zev::kVersionModulos ? &zev::kFunciones : nullptr;
}
