// The output stream on a PulseAudio connection of its own: a main loop, a
// context and a playback stream made anew at every Abre and driven from the
// feeding thread without blocking, except while Abre waits (a bounded time)
// for the server's answer.

#include "SalidaAudio.h"

#include "MezclaSonido.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>

namespace zev {
namespace {

constexpr int kCanales = 2;
constexpr int kOctetosCuadro = kCanales * 2;
// A server that answers takes milliseconds; one that hangs is given up.
constexpr auto kEsperaApertura = std::chrono::milliseconds(2000);
constexpr int kPasoEsperaUs = 50'000;

class SalidaPulse final : public SalidaAudio {
 public:
  ~SalidaPulse() override { Cierra(); }

  bool Abre(int adelantoCuadros) override {
    Cierra();
    m_bucle = pa_mainloop_new();
    if (!m_bucle) return false;
    m_contexto = pa_context_new(pa_mainloop_get_api(m_bucle), "ZEV");
    if (!m_contexto || pa_context_connect(m_contexto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !Espera([this] { return pa_context_get_state(m_contexto) == PA_CONTEXT_READY; },
                [this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_contexto)); })) {
      Cierra();
      return false;
    }
    const pa_sample_spec formato{PA_SAMPLE_S16LE, static_cast<uint32_t>(MezclaSonido::kMuestrasPorSegundo), kCanales};
    m_flujo = pa_stream_new(m_contexto, "ZEV", &formato, nullptr);
    // The server's buffer holds the lead and no more, as the mix expects.
    pa_buffer_attr atributos;
    atributos.maxlength = static_cast<uint32_t>(-1);
    atributos.tlength = static_cast<uint32_t>(adelantoCuadros * kOctetosCuadro);
    atributos.prebuf = static_cast<uint32_t>(-1);
    atributos.minreq = static_cast<uint32_t>(-1);
    atributos.fragsize = static_cast<uint32_t>(-1);
    if (!m_flujo ||
        pa_stream_connect_playback(m_flujo, nullptr, &atributos, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0 ||
        !Espera([this] { return pa_stream_get_state(m_flujo) == PA_STREAM_READY; },
                [this] { return !PA_STREAM_IS_GOOD(pa_stream_get_state(m_flujo)); })) {
      Cierra();
      return false;
    }
    return true;
  }

  void Cierra() override {
    if (m_flujo) {
      pa_stream_disconnect(m_flujo);
      pa_stream_unref(m_flujo);
      m_flujo = nullptr;
    }
    if (m_contexto) {
      pa_context_disconnect(m_contexto);
      pa_context_unref(m_contexto);
      m_contexto = nullptr;
    }
    if (m_bucle) {
      pa_mainloop_free(m_bucle);
      m_bucle = nullptr;
    }
  }

  bool Abierta() const override { return m_flujo != nullptr; }
  int Canales() const override { return kCanales; }

  bool Perdida() override {
    if (!m_flujo) return false;
    Atiende();
    return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_contexto)) || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_flujo));
  }

  qint64 OctetosLibres() override {
    if (!m_flujo) return 0;
    Atiende();
    const size_t libres = pa_stream_writable_size(m_flujo);
    return libres == static_cast<size_t>(-1) ? 0 : static_cast<qint64>(libres);
  }

  qint64 Escribe(const QByteArray& datos) override {
    if (!m_flujo || pa_stream_write(m_flujo, datos.constData(), static_cast<size_t>(datos.size()), nullptr, 0,
                                    PA_SEEK_RELATIVE) < 0)
      return -1;
    Atiende();
    return datos.size();
  }

 private:
  // Handles whatever the server has sent, without waiting.
  void Atiende() {
    while (pa_mainloop_iterate(m_bucle, 0, nullptr) > 0) {
    }
  }

  // Runs the loop until listo or fallo holds, or the time is up.
  bool Espera(const std::function<bool()>& listo, const std::function<bool()>& fallo) {
    const auto limite = std::chrono::steady_clock::now() + kEsperaApertura;
    while (!listo()) {
      if (fallo() || std::chrono::steady_clock::now() > limite) return false;
      if (pa_mainloop_prepare(m_bucle, kPasoEsperaUs) < 0 || pa_mainloop_poll(m_bucle) < 0 ||
          pa_mainloop_dispatch(m_bucle) < 0)
        return false;
    }
    return true;
  }

  pa_mainloop* m_bucle = nullptr;
  pa_context* m_contexto = nullptr;
  pa_stream* m_flujo = nullptr;
};

}  // namespace

std::unique_ptr<SalidaAudio> CreaSalidaPulse() { return std::make_unique<SalidaPulse>(); }

}  // namespace zev
