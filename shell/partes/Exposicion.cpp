#include "Exposicion.h"

#include "Espera.h"
#include "Fotogramas.h"
#include "Reloj.h"
#include "Sonido.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zev {
namespace {

// The next frame is sent this long after the retrace that begins the last
// frame held: late enough that it cannot land on that retrace, early
// enough that its preparation ends before the retrace after.
int64_t MargenNs(double periodoNs) { return std::min<int64_t>(500'000, std::llround(periodoNs / 4)); }

const QString kNombreCortina = QStringLiteral("CortinaExposicion");

// A frame rendered beforehand, laid over the whole surface while it is
// sent: putting the stimulus or the blank on the screen is one opaque copy
// of the frame's pixels, whatever their own paint costs, and what lies
// under it is not painted meanwhile. Hidden between exposures, below its
// siblings.
class Cortina final : public QWidget {
 public:
  explicit Cortina(QWidget* superficie) : QWidget(superficie) {
    setObjectName(kNombreCortina);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
  void Pon(const QImage& cuadro) { m_cuadro = cuadro; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, m_cuadro);
  }

 private:
  QImage m_cuadro;
};

Cortina* CortinaDe(QWidget* superficie) {
  auto* c = dynamic_cast<Cortina*>(superficie->findChild<QWidget*>(kNombreCortina, Qt::FindDirectChildrenOnly));
  return c ? c : new Cortina(superficie);
}

int64_t Ahora() { return Reloj::Actual().MonotonicoNs(); }

int64_t AreaDe(const QRegion& region) {
  int64_t area = 0;
  for (const QRect& r : region) area += int64_t(r.width()) * r.height();
  return area;
}

std::function<void(const MedidaExposicion&)>& Oyente() {
  static std::function<void(const MedidaExposicion&)> oyente;
  return oyente;
}

}  // namespace

// A stimulus written late (the program was held past its retrace) reached
// the server that much late for certain: its blank follows it by the same
// time. An answer that comes late is not as sure: the server may have
// taken the stimulus late, or the answer waited in the program for a
// processor while the stimulus was on the screen on time. The part of the
// delay the program's threads spent waiting for a processor is the
// program's and is not followed; the rest is the server's and is. Where the
// system does not say how long the program waited, the onset is taken in
// the middle of the part beyond the usual answer, so that the stimulus
// stays within its frames by half that time whichever it was. An onset
// less than 0.3 ms later than usual is the ordinary spread of a send and is
// not followed; the hold is at most a quarter of a frame, so that the blank
// still lands in the frame it was meant for on a display that shows frames
// at its retraces.
int64_t RetencionBlanco::Retraso(int64_t escritoNs, int64_t respuestaNs, int64_t esperaProgramaNs, int64_t area,
                                 double periodoNs) {
  constexpr int64_t kDispersionNs = 300'000;
  if (escritoNs < 0 || respuestaNs < 0 || area <= 0) return 0;
  std::vector<int64_t> escritos, respuestas;
  escritos.reserve(kRecientes);
  respuestas.reserve(kRecientes);
  for (int i = 0; i < m_cuantos; ++i)
    if (2 * m_recientes[i].area >= area && m_recientes[i].area <= 2 * area) {
      escritos.push_back(m_recientes[i].escrito);
      respuestas.push_back(m_recientes[i].respuesta);
    }
  m_recientes[m_siguiente] = {escritoNs, respuestaNs, area};
  m_siguiente = (m_siguiente + 1) % kRecientes;
  m_cuantos = std::min(m_cuantos + 1, kRecientes);
  if (escritos.size() < 4) return 0;
  const auto mediana = [](std::vector<int64_t>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const int64_t tardeEscrito = std::max<int64_t>(0, escritoNs - mediana(escritos));
  const int64_t tardeRespuesta = std::max<int64_t>(0, respuestaNs - mediana(respuestas));
  const int64_t delServidor =
      esperaProgramaNs >= 0 ? std::max<int64_t>(0, tardeRespuesta - esperaProgramaNs) : tardeRespuesta / 2;
  const int64_t tarde = tardeEscrito + delServidor;
  if (tarde <= kDispersionNs) return 0;
  return std::min<int64_t>(tarde, std::llround(periodoNs / 4));
}

void Exposicion::Escucha(std::function<void(const MedidaExposicion&)> oyente) { Oyente() = std::move(oyente); }

void MuestraEncima(QWidget* w) {
  if (!w) return;
  w->show();
  w->raise();
}

int Exposicion::FotogramasDe(double segundos, int64_t milihercios) {
  if (!(segundos > 0) || milihercios <= 0) return 1;
  // Frames = microseconds × mHz / 10^9, rounded half to even in whole numbers.
  const int64_t us = std::llround(std::min(segundos, 3600.0) * 1e6);
  const int64_t num = us * milihercios;
  constexpr int64_t den = 1'000'000'000;
  int64_t q = num / den;
  const int64_t r2 = 2 * (num % den);
  if (r2 > den || (r2 == den && q % 2 == 1)) ++q;
  return static_cast<int>(std::max<int64_t>(q, 1));
}

bool Exposicion::Visible() const {
  return m_superficie && m_superficie->isVisible() && !m_superficie->size().isEmpty();
}

// What was waiting to be painted goes to the screen before anything of an
// exposure is, so that the frame sent later is the only thing painted then.
void Exposicion::Sincroniza() const {
  if (Visible()) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Paints what is to be seen into the surface and its children, and renders
// it into a frame; nothing of it reaches the screen yet.
QImage Exposicion::Prepara(const std::function<void()>& pinta) const {
  if (pinta) pinta();
  if (!Visible()) return {};
  const qreal escala = m_superficie->devicePixelRatioF();
  QImage cuadro(m_superficie->size() * escala, QImage::Format_RGB32);
  cuadro.setDevicePixelRatio(escala);
  m_superficie->render(&cuadro);
  return cuadro;
}

// The frame laid over the whole surface and put on the screen now: what
// the screen shows from here on comes from the frame's pixels alone.
QWidget* Exposicion::Cubre(const QImage& cuadro) const {
  if (cuadro.isNull()) return nullptr;
  Cortina* cortina = CortinaDe(m_superficie);
  cortina->Pon(cuadro);
  cortina->setGeometry(m_superficie->rect());
  cortina->show();
  cortina->raise();
  cortina->repaint();
  // Taken by the server before the stimulus goes, so that the stimulus's
  // copy does not wait on this one.
  Fotogramas::EsperaServidor();
  return cortina;
}

namespace {

// A backing store can be written to directly only once its window is on
// the screen and the store has been sized for it: before the window's
// first expose (a display server maps a window a moment after it is
// shown) the store has no pixels, and writing to it fails. Until then a
// frame goes as an ordinary paint, which the window takes at its expose.
bool AlmacenEscribible(QWidget* tope, QBackingStore* almacen) {
  QWindow* ventana = tope->windowHandle();
  return almacen && ventana && ventana->isExposed() && tope->isVisible() && !almacen->size().isEmpty() &&
         !tope->testAttribute(Qt::WA_TranslucentBackground);
}

// Before a paint may write where the last frame sent went, the window's
// backing store can wait for the display server to have read that frame
// (under X11 a round trip of its own, which a server woken from idle can
// take milliseconds to answer). Asked for here, ahead of the retrace, the
// wait is over when the frame goes, and what runs at the retrace is the
// copy and its send alone. Nothing is painted: an opaque window's store
// keeps its pixels.
void AdelantaEsperaDelAlmacen(QWidget* w, const QRegion& cambio) {
  QWidget* tope = w ? w->window() : nullptr;
  QBackingStore* almacen = tope ? tope->backingStore() : nullptr;
  if (!tope || !AlmacenEscribible(tope, almacen)) return;
  almacen->beginPaint(cambio.translated(w->mapTo(tope, QPoint())));
  almacen->endPaint();
}

// A frame's pixels written into the window's backing store ahead of its
// retrace, to be flushed then.
struct CopiaAdelantada {
  QBackingStore* almacen = nullptr;
  QWindow* ventana = nullptr;
  QRegion region;
};

// Where what the window shows changes only when its backing store is
// flushed to a display server (X11), the frame's pixels in cambio are
// written into the store before the retrace, the store's wait for the
// server included, and at the retrace only the flush goes: one small
// request, whatever the copy of the pixels costs, so the server is not
// left idle between the requests that keep it awake and the frame. The
// parts of the frame that other widgets cover stay as they are, as a
// paint would leave them. Elsewhere (offscreen, whose store is the screen
// itself) nothing is written ahead and the frame is painted at the
// retrace.
CopiaAdelantada CopiaAntes(QWidget* w, const QImage& cuadro, const QRegion& cambio) {
  if (!Fotogramas::HayServidor() || cuadro.isNull() || !w->isVisible()) return {};
  QWidget* tope = w->window();
  QBackingStore* almacen = tope->backingStore();
  QWindow* ventana = tope->windowHandle();
  if (!AlmacenEscribible(tope, almacen) || w->internalWinId() || w->nativeParentWidget() != tope) return {};
  const QPoint origen = w->mapTo(tope, QPoint());
  const QRegion region = (cambio & w->visibleRegion()).translated(origen);
  almacen->beginPaint(region);
  QPaintDevice* dispositivo = almacen->paintDevice();
  if (dispositivo) {
    QPainter p(dispositivo);
    p.setClipRegion(region);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(origen, cuadro);
  }
  almacen->endPaint();
  if (!dispositivo) return {};
  return {almacen, ventana, region};
}

}  // namespace

// At the retrace: the frame's pixels in cambio sent, and the clock once the
// display server has them.
Exposicion::Envio Exposicion::Envia(QWidget* cortina, const QImage& cuadro, const QRegion& cambio,
                                    int64_t retrasoNs, bool mideEspera) const {
  if (cortina) static_cast<Cortina*>(cortina)->Pon(cuadro);
  const CopiaAdelantada copia = cortina ? CopiaAntes(cortina, cuadro, cambio) : CopiaAdelantada{};
  if (QWidget* destino = cortina ? cortina : m_superficie; destino && !copia.almacen)
    AdelantaEsperaDelAlmacen(destino, cortina ? cambio : QRegion(destino->rect()));
  Envio e;
  e.retrazoNs = Fotogramas::Actual().EsperaRetrazo();
  // A blank held back after its retrace keeps the server working until it
  // goes, as the retrace's wait did.
  e.despiertoNs = retrasoNs > 0 ? Fotogramas::EsperaAtento(e.retrazoNs + retrasoNs) : Ahora();
  if (copia.almacen) copia.almacen->flush(copia.region, copia.ventana);
  else if (cortina) cortina->repaint(cambio);
  else if (m_superficie) m_superficie->repaint();
  e.escritoNs = Ahora();
  // The program's wait for a processor is read while the server takes the
  // frame, and again once its answer is in.
  int64_t esperaAntes = -1;
  Fotogramas::EsperaServidor(mideEspera ? std::function<void()>([&] { esperaAntes = EsperaPorProcesadorNs(); })
                                        : std::function<void()>());
  e.recibidoNs = Ahora();
  if (esperaAntes >= 0)
    if (const int64_t despues = EsperaPorProcesadorNs(); despues >= 0)
      e.esperaProgramaNs = std::max<int64_t>(0, despues - esperaAntes);
  return e;
}

// The surface under the frame already shows what the frame does: the
// frame was rendered from it, and no event ran since. Taking the frame
// away therefore leaves the window's pixels as they are, instead of
// repainting the whole surface and sending it to the display right after
// the frame that ends an exposure, while the display is still taking that
// frame. What the surface's widgets asked to repaint meanwhile is painted
// as usual.
void Exposicion::Retira() const {
  if (!m_superficie) return;
  if (auto* c = m_superficie->findChild<QWidget*>(kNombreCortina, Qt::FindDirectChildrenOnly); c && c->isVisible()) {
    c->setUpdatesEnabled(false);
    c->hide();
    c->setUpdatesEnabled(true);
    // Restacked with no area, so that its place is not painted either.
    c->setGeometry(QRect());
    c->lower();
  }
}

// A frame of its own, sent whole: its paint is done before the retrace.
Exposicion::Envio Exposicion::EnviaSolo(const std::function<void()>& pinta) const {
  Sincroniza();
  const QImage cuadro = Prepara(pinta);
  QWidget* cortina = nullptr;
  if (!cuadro.isNull()) {
    cortina = CortinaDe(m_superficie);
    cortina->setGeometry(m_superficie->rect());
    cortina->show();
    cortina->raise();
  }
  const Envio e = Envia(cortina, cuadro, QRegion(m_superficie ? m_superficie->rect() : QRect()));
  Retira();
  return e;
}

// A surface not on the screen yet (its window still being made, or shown
// and not yet exposed by the display, as at a program's start) shows what
// is painted when its window first appears, which no retrace governs: no
// retrace is waited for and nothing is sent.
int64_t Exposicion::Presenta(const std::function<void()>& pinta) const {
  const QWindow* ventana = Visible() ? m_superficie->window()->windowHandle() : nullptr;
  if (!ventana || !ventana->isExposed()) {
    if (pinta) pinta();
    return Ahora();
  }
  return EnviaSolo(pinta).recibidoNs;
}

MedidaExposicion Exposicion::Muestra(const std::function<void()>& pinta, double segundos) const {
  const Fotogramas& pantalla = Fotogramas::Actual();
  MedidaExposicion m;
  m.fotogramas = FotogramasDe(segundos, pantalla.Milihercios());
  const Envio e = EnviaSolo(pinta);
  m.encendidoNs = e.recibidoNs;
  const double periodo = pantalla.PeriodoNs();
  EsperaHastaNs(e.retrazoNs + std::llround((m.fotogramas - 1) * periodo) + MargenNs(periodo));
  return m;
}

// Both frames are rendered before the onset and the blank put on the
// screen under them; the stimulus and then the blank are the same copy,
// the pixels where the two differ. The blank is sent whole frames after
// the stimulus was, so the server holds the stimulus those frames from the
// moment it received it.
MedidaExposicion Exposicion::Expone(const std::function<void()>& muestra, double segundos,
                                    const std::function<void()>& oculta) const {
  const Fotogramas& pantalla = Fotogramas::Actual();
  MedidaExposicion m;
  m.fotogramas = FotogramasDe(segundos, pantalla.Milihercios());
  Sincroniza();
  const QImage estimulo = Prepara(muestra);
  const QImage blanco = Prepara(oculta);
  const QRegion cambio = Diferencia(estimulo, blanco);
  QWidget* cortina = Cubre(blanco);
  const Envio encendido = Envia(cortina, estimulo, cambio, 0, true);
  const double periodo = pantalla.PeriodoNs();
  static RetencionBlanco retencion;
  const int64_t retraso =
      retencion.Retraso(encendido.escritoNs - encendido.retrazoNs, encendido.recibidoNs - encendido.escritoNs,
                        encendido.esperaProgramaNs, AreaDe(cambio), periodo);
  EsperaHastaNs(encendido.retrazoNs + std::llround((m.fotogramas - 1) * periodo) + MargenNs(periodo));
  const Envio apagado = Envia(cortina, blanco, cambio, retraso);
  Retira();
  m.encendidoNs = encendido.recibidoNs;
  m.apagadoNs = apagado.recibidoNs;
  m.retrazoEncendidoNs = encendido.retrazoNs;
  m.retrazoApagadoNs = apagado.retrazoNs;
  m.retrasoApagadoNs = retraso;
  m.esperaProgramaEncendidoNs = encendido.esperaProgramaNs;
  m.despiertoApagadoNs = apagado.despiertoNs;
  m.escritoApagadoNs = apagado.escritoNs;
  if (Oyente()) Oyente()(m);
  return m;
}

// The places where two frames of one size differ, in tiles of the surface's
// logical pixels, each row of tiles merged into runs.
QRegion Exposicion::Diferencia(const QImage& a, const QImage& b) {
  QRegion region;
  if (a.isNull() || a.size() != b.size() || a.format() != b.format()) return region;
  constexpr int kLado = 32;
  const qreal escala = a.devicePixelRatio();
  const int ancho = a.width(), alto = a.height();
  const int bytesPixel = a.depth() / 8;
  for (int y0 = 0; y0 < alto; y0 += kLado) {
    const int y1 = std::min(alto, y0 + kLado);
    int inicio = -1;
    for (int x0 = 0; x0 < ancho + kLado; x0 += kLado) {
      bool difiere = false;
      if (x0 < ancho) {
        const int w = std::min(kLado, ancho - x0);
        for (int y = y0; y < y1 && !difiere; ++y)
          difiere = std::memcmp(a.constScanLine(y) + x0 * bytesPixel, b.constScanLine(y) + x0 * bytesPixel,
                                static_cast<size_t>(w) * bytesPixel) != 0;
      }
      if (difiere && inicio < 0) inicio = x0;
      if (!difiere && inicio >= 0) {
        const QRectF r(inicio / escala, y0 / escala, (std::min(x0, ancho) - inicio) / escala, (y1 - y0) / escala);
        region += r.toAlignedRect();
        inicio = -1;
      }
    }
  }
  return region;
}

int64_t Exposicion::Espera(double segundos) {
  if (!(segundos > 0)) return 0;
  return EsperaNs(std::llround(std::min(segundos, 3600.0) * 1e9));
}

void Exposicion::Pita(int frecuenciaHz, int duracionMs) { Sonido::Actual().Pita(frecuenciaHz, duracionMs); }

}  // namespace zev
