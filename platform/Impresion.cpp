#include "Impresion.h"

#include "ColaImpresion.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

namespace zev {
namespace {

QPrinter* g_impresoraPruebas = nullptr;

constexpr double kTwipsPorPulgada = 1440;

}  // namespace

void Impresion::InstalaImpresora(QPrinter* impresora) { g_impresoraPruebas = impresora; }

QString TituloTrabajo(const QString& que) {
  const QString programa = QCoreApplication::applicationName();
  return que.isEmpty() ? programa : programa + QStringLiteral(" – ") + que;
}

Impresion::Impresion(Orientacion orientacion, const QString& que) : m_orientacion(orientacion) {
  if (g_impresoraPruebas) {
    m_impresora = g_impresoraPruebas;
  } else {
    const QPrinterInfo porDefecto = QPrinterInfo::defaultPrinter();
    if (porDefecto.isNull()) {
      m_error = CausaFallo::SinImpresora;
      return;
    }
    m_propia = std::make_unique<QPrinter>(porDefecto, QPrinter::HighResolution);
    m_impresora = m_propia.get();
    m_ultimoTrabajo = UltimoTrabajo(m_impresora->printerName());
  }
  Abre(que);
}

Impresion::Impresion(QPrinter* impresora) : m_impresora(impresora) {
  if (m_impresora) Abre(QString());
}

Impresion::~Impresion() {
  if (!m_terminada && m_pintor.isActive()) m_pintor.end();
}

void Impresion::Abre(const QString& que) {
  m_impresora->setDocName(TituloTrabajo(que));
  if (m_orientacion == Orientacion::Apaisada) m_impresora->setPageOrientation(QPageLayout::Landscape);
  if (!m_pintor.begin(m_impresora)) {
    m_impresora->setPageOrientation(QPageLayout::Portrait);
    m_error = CausaFallo::NoSeImprime;
    return;
  }
  m_escalaX = m_impresora->logicalDpiX() / kTwipsPorPulgada;
  m_escalaY = m_impresora->logicalDpiY() / kTwipsPorPulgada;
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
  m_fuente = m_impresora ? QFont(f, m_impresora) : f;
  if (Abierta()) m_pintor.setFont(m_fuente);
}

double Impresion::AnchoTexto(const QString& texto) const {
  if (!m_impresora) return 0;
  return QFontMetricsF(m_fuente, m_impresora).horizontalAdvance(texto) / m_escalaX;
}

double Impresion::AltoTexto() const {
  if (!m_impresora) return 0;
  return QFontMetricsF(m_fuente, m_impresora).height() / m_escalaY;
}

void Impresion::FijaPosicion(double x, double y) {
  m_x = x;
  m_y = y;
}

void Impresion::Imprime(const QString& texto) {
  if (!Abierta()) return;
  const QFontMetricsF metricas(m_fuente, m_impresora);
  if (m_y > 0 && APuntosY(m_y) + metricas.height() > m_pintor.device()->height()) NuevaPagina();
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
  m_impresora->newPage();
  m_x = 0;
  m_y = 0;
}

Resultado Impresion::Termina() {
  if (m_terminada) return Resultado::Bien();
  m_terminada = true;
  if (!Abierta()) return Resultado::Fallo(m_error);
  const bool bien = m_pintor.end();
  m_impresora->setPageOrientation(QPageLayout::Portrait);
  if (!bien) return Resultado::Fallo(CausaFallo::ImpresionSinTerminar);
  // The painter's end only says the document was made; the queue says
  // whether it will be printed.
  if (m_propia && m_impresora->outputFormat() == QPrinter::NativeFormat) {
    switch (EstadoDelTrabajo(m_impresora->printerName(), m_impresora->docName(), m_ultimoTrabajo)) {
      case EstadoTrabajo::Aceptado: break;
      case EstadoTrabajo::Rechazado:
        return Resultado::Fallo(CausaFallo::ImpresoraRechaza, {m_impresora->printerName()});
      case EstadoTrabajo::Retenido:
        return Resultado::Fallo(CausaFallo::TrabajoRetenido, {m_impresora->printerName()});
    }
  }
  return Resultado::Bien();
}

Resultado ImprimeImagenPagina(const QImage& imagen, Orientacion orientacion, const QString& que) {
  if (imagen.isNull()) return Resultado::Fallo(CausaFallo::SinImagen);
  Impresion impresion(orientacion, que);
  impresion.FijaEscala(imagen.width(), imagen.height());
  impresion.ImprimeImagen(imagen, 0, 0, imagen.width(), imagen.height());
  return impresion.Termina();
}

}  // namespace zev
