/*
 * Paints text lines and pictures on a printer obtained from the printing module and reports how
 * the document ended. Once they have a printer, both constructors call Abre, which starts the
 * QPainter; without an active painter the drawing calls do nothing. Positions stay in user units
 * until m_escalaX and m_escalaY turn them into device pixels. Termina closes the document and
 * gives its outcome, or the reason left in m_error when nothing opened.
 */
#include "Impresion.h"

#include "Modulos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace zev {
namespace {

QPrinter* g_impresoraPruebas = nullptr;

constexpr double kTwipsPorPulgada = 1440;
constexpr double kProporcionA4 = 210.0 / 297.0;

}  // namespace

void Impresion::InstalaImpresora(QPrinter* impresora) { g_impresoraPruebas = impresora; }

QString TituloTrabajo(const QString& que) {
  // The executable's own name (ZEV_Marca, ZEV_Admin): on a shared queue a
  // held job is traced to the program that sent it.
  const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return que.isEmpty() ? programa : programa + QStringLiteral(" – ") + que;
}

double ProporcionPaginaImpresora() {
  const FuncionesImpresion* modulo = ModuloImpresion();
  const double proporcion = modulo ? modulo->proporcionPagina() : 0;
  return proporcion > 0 ? proporcion : kProporcionA4;
}

Impresion::Impresion(Orientacion orientacion, const QString& que) : m_orientacion(orientacion) {
  const FuncionesImpresion* modulo = ModuloImpresion();
  if (!modulo) {
    m_error = CausaFallo::NoSeImprime;
    return;
  }
  if (g_impresoraPruebas) {
    m_impresora = modulo->envuelve(g_impresoraPruebas);
  } else {
    m_impresora = modulo->impresoraPorDefecto();
    if (!m_impresora) {
      m_error = CausaFallo::SinImpresora;
      return;
    }
    m_porDefecto = true;
    // Taken before Abre starts the document: a number read later could already be this document's
    // own job, and EstadoDelTrabajo asks about jobs after it.
    m_ultimoTrabajo = m_impresora->UltimoTrabajo();
  }
  Abre(que);
}

// m_porDefecto stays false, so Termina asks no queue about this printer. Without a printer or
// module, m_error keeps its initial NoSeImprime.
Impresion::Impresion(QPrinter* impresora) {
  const FuncionesImpresion* modulo = impresora ? ModuloImpresion() : nullptr;
  if (modulo) m_impresora = modulo->envuelve(impresora);
  if (m_impresora) Abre(QString());
}

Impresion::~Impresion() {
  if (!m_terminada && m_pintor.isActive()) m_pintor.end();
}

void Impresion::Abre(const QString& que) {
  m_dispositivo = m_impresora->Dispositivo();
  m_impresora->FijaTitulo(TituloTrabajo(que));
  if (m_orientacion == Orientacion::Apaisada) m_impresora->FijaOrientacion(Orientacion::Apaisada);
  if (!m_pintor.begin(m_dispositivo)) {
    // Termina returns early when the painter never started, so the orientation is put back here.
    m_impresora->FijaOrientacion(Orientacion::Vertical);
    m_error = CausaFallo::NoSeImprime;
    return;
  }
  // At 600 dots per inch a twip is 600 / 1440, about 0.417 pixels, so 1440 twips cover 600 pixels.
  m_escalaX = m_dispositivo->logicalDpiX() / kTwipsPorPulgada;
  m_escalaY = m_dispositivo->logicalDpiY() / kTwipsPorPulgada;
  FijaFuente(QStringLiteral("Arial"), 10, false);
}

void Impresion::FijaEscala(double ancho, double alto) {
  if (!Abierta() || ancho <= 0 || alto <= 0) return;
  m_escalaX = m_pintor.device()->width() / ancho;
  m_escalaY = m_pintor.device()->height() / alto;
}

void Impresion::FijaFuente(const QString& nombre, double puntos, bool negrita) {
  QFont f(nombre);
  f.setPointSizeF(puntos > 0 ? puntos : 10);
  f.setBold(negrita);
  // Tied to the device so that the point size follows the printer's resolution and the metrics
  // agree with what is drawn.
  m_fuente = m_dispositivo ? QFont(f, m_dispositivo) : f;
  if (Abierta()) m_pintor.setFont(m_fuente);
}

double Impresion::AnchoTexto(const QString& texto) const {
  if (!m_dispositivo) return 0;
  return QFontMetricsF(m_fuente, m_dispositivo).horizontalAdvance(texto) / m_escalaX;
}

double Impresion::AltoTexto() const {
  if (!m_dispositivo) return 0;
  return QFontMetricsF(m_fuente, m_dispositivo).height() / m_escalaY;
}

void Impresion::FijaPosicion(double x, double y) {
  m_x = x;
  m_y = y;
}

void Impresion::Imprime(const QString& texto) {
  if (!Abierta()) return;
  const QFontMetricsF metricas(m_fuente, m_dispositivo);
  // A line already at the top of a page stays there even when it is taller than the page; moving
  // it would only leave a blank page.
  if (m_y > 0 && APuntosY(m_y) + metricas.height() > m_pintor.device()->height()) NuevaPagina();
  // drawText places the baseline, so adding the ascent makes m_y the top of the line. Empty text
  // draws nothing but still moves down one line.
  if (!texto.isEmpty()) m_pintor.drawText(QPointF(APuntosX(m_x), APuntosY(m_y) + metricas.ascent()), texto);
  m_x = 0;
  m_y += metricas.height() / m_escalaY;
}

void Impresion::ImprimeImagen(const QImage& imagen, double x, double y, double ancho, double alto) {
  if (!Abierta() || imagen.isNull()) return;
  m_pintor.drawImage(QRectF(APuntosX(x), APuntosY(y), APuntosX(ancho), APuntosY(alto)), imagen);
}

void Impresion::NuevaPagina() {
  if (!Abierta()) return;
  m_impresora->NuevaPagina();
  m_x = 0;
  m_y = 0;
}

// Only the first call gives the outcome; later ones return Bien without touching the printer.
Resultado Impresion::Termina() {
  if (m_terminada) return Resultado::Bien();
  m_terminada = true;
  if (!Abierta()) return Resultado::Fallo(m_error);
  const bool bien = m_pintor.end();
  m_impresora->FijaOrientacion(Orientacion::Vertical);
  if (!bien) return Resultado::Fallo(CausaFallo::ImpresionSinTerminar);
  // The painter's end only says the document was made; the queue says
  // whether it will be printed.
  if (m_porDefecto) {
    switch (m_impresora->EstadoDelTrabajo(m_ultimoTrabajo)) {
      case EstadoTrabajo::Aceptado: break;
      case EstadoTrabajo::Rechazado:
        return Resultado::Fallo(CausaFallo::ImpresoraRechaza, {m_impresora->Nombre()});
      case EstadoTrabajo::Retenido:
        return Resultado::Fallo(CausaFallo::TrabajoRetenido, {m_impresora->Nombre()});
    }
  }
  return Resultado::Bien();
}

Resultado ImprimeImagenPagina(const QImage& imagen, Orientacion orientacion, const QString& que) {
  if (imagen.isNull()) return Resultado::Fallo(CausaFallo::SinImagen);
  Impresion impresion(orientacion, que);
  // One user unit becomes one image pixel, so the image's own size fills the page; the two axes
  // scale separately and the proportions follow the page.
  impresion.FijaEscala(imagen.width(), imagen.height());
  impresion.ImprimeImagen(imagen, 0, 0, imagen.width(), imagen.height());
  return impresion.Termina();
}

}  // namespace zev
