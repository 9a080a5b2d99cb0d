#include "Fotogramas.h"

#include "Espera.h"
#include "Reloj.h"

#include <QGuiApplication>
#include <QScreen>

#include <dlfcn.h>

#include <cstdlib>

#include <atomic>
#include <climits>
#include <cmath>

namespace zev {
namespace {

// A rate the screen does not report, or reports out of all reason, is
// taken as the common 60 Hz.
constexpr int64_t kMiliherciosComunes = 60'000;

class FotogramasPantalla final : public Fotogramas {
 public:
  int64_t Milihercios() const override {
    const QScreen* pantalla = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  ? QGuiApplication::primaryScreen()
                                  : nullptr;
    const double hz = pantalla ? pantalla->refreshRate() : 0;
    if (!(hz >= 20 && hz <= 1000)) return kMiliherciosComunes;
    return std::llround(hz * 1000);
  }
};

FotogramasPantalla g_pantalla;

// The two calls of libxcb a round trip takes, from the library the X11
// platform has already loaded; the program links none of X11 itself.
struct ViajeXcb {
  struct Galleta {
    unsigned int secuencia;
  };
  using Pide = Galleta (*)(void* conexion);
  using Respuesta = void* (*)(void* conexion, Galleta galleta, void** error);
  using Envia = int (*)(void* conexion);
  using Descarta = void (*)(void* conexion, unsigned int secuencia);
  Pide pide = nullptr;
  Respuesta respuesta = nullptr;
  Envia envia = nullptr;
  Descarta descarta = nullptr;

  ViajeXcb() {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!xcb) return;
    pide = reinterpret_cast<Pide>(dlsym(xcb, "xcb_get_input_focus"));
    respuesta = reinterpret_cast<Respuesta>(dlsym(xcb, "xcb_get_input_focus_reply"));
    envia = reinterpret_cast<Envia>(dlsym(xcb, "xcb_flush"));
    descarta = reinterpret_cast<Descarta>(dlsym(xcb, "xcb_discard_reply"));
  }
  static const ViajeXcb& De() {
    static const ViajeXcb viaje;
    return viaje;
  }
};

// The X11 connection of the program, or none on another platform.
void* ConexionX11() {
#if QT_CONFIG(xcb)
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return nullptr;
  if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) return x11->connection();
#endif
  return nullptr;
}
std::atomic<Fotogramas*> g_instalados{nullptr};

}  // namespace

int64_t RetrazoSiguiente(int64_t ahoraNs, int64_t origenNs, double periodoNs) {
  double cuenta = std::floor(static_cast<double>(ahoraNs - origenNs) / periodoNs) + 1;
  int64_t siguiente = origenNs + std::llround(cuenta * periodoNs);
  // The rounding of a period of fractional nanoseconds can land on now.
  while (siguiente <= ahoraNs) siguiente = origenNs + std::llround(++cuenta * periodoNs);
  return siguiente;
}

int64_t Fotogramas::EsperaRetrazo() const {
  const Reloj& reloj = Reloj::Actual();
  int64_t ahora = reloj.MonotonicoNs();
  // The grid starts at the first frame waited for on this display.
  if (m_origenNs == INT64_MIN) m_origenNs = ahora;
  const int64_t retrazo = RetrazoSiguiente(ahora, m_origenNs, PeriodoNs());
  MantieneServidorAtento(retrazo);
  // The retrace itself, also when the program was woken after it: how late
  // the frame then went is the time from it to the send, which the caller
  // reads and follows.
  EsperaHastaNs(retrazo);
  return retrazo;
}

// A display server left idle between two frames can be slow to wake for
// the next one (on a virtual machine its processor may have been given
// away): the frame sent at the retrace then reaches it late. In the last
// millisecond before the retrace the program sends it a small request
// every 150 microseconds, whose answer it does not wait for, so that the
// server is awake and working when the frame goes. The program itself
// never blocks meanwhile (a blocked program can be woken late for the
// same reason), and the retrace waited for stays the one chosen before.
// Nothing where there is no server.
void Fotogramas::MantieneServidorAtento(int64_t retrazoNs) {
  constexpr int64_t kDesdeNs = 1'000'000;
  constexpr int64_t kHastaNs = 150'000;
  constexpr int64_t kPasoNs = 150'000;
  void* conexion = ConexionX11();
  const ViajeXcb& viaje = ViajeXcb::De();
  if (!conexion || !viaje.pide || !viaje.envia || !viaje.descarta) return;
  int64_t siguiente = EsperaHastaNs(retrazoNs - kDesdeNs);
  const Reloj& reloj = Reloj::Actual();
  for (int64_t ahora = siguiente; ahora < retrazoNs - kHastaNs; ahora = reloj.MonotonicoNs()) {
    if (ahora < siguiente) continue;
    viaje.descarta(conexion, viaje.pide(conexion).secuencia);
    viaje.envia(conexion);
    siguiente = ahora + kPasoNs;
  }
}

// A request with a reply: the server answers it after every request sent
// before it, and the reply's wait sends what was still in the buffer.
void Fotogramas::EsperaServidor(const std::function<void()>& mientras) {
  void* conexion = ConexionX11();
  const ViajeXcb& viaje = ViajeXcb::De();
  if (!conexion || !viaje.pide || !viaje.respuesta || !viaje.envia) {
    if (mientras) mientras();
    return;
  }
  const ViajeXcb::Galleta galleta = viaje.pide(conexion);
  if (mientras) {
    viaje.envia(conexion);
    mientras();
  }
  void* error = nullptr;
  std::free(viaje.respuesta(conexion, galleta, &error));
  std::free(error);
}

int64_t Fotogramas::EsperaAtento(int64_t hastaNs) {
  MantieneServidorAtento(hastaNs);
  return EsperaHastaNs(hastaNs);
}

bool Fotogramas::HayServidor() { return ConexionX11() != nullptr; }

Fotogramas& Fotogramas::Actual() {
  Fotogramas* instalados = g_instalados.load();
  return instalados ? *instalados : g_pantalla;
}

void Fotogramas::Instala(Fotogramas* fotogramas) { g_instalados.store(fotogramas); }

}  // namespace zev
