#include "AyudaEjercicio.h"

#include "EtiquetaClic.h"
#include "ImagenDiferida.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace zev {
namespace {

// The page label "page / pages" at the top right of the picture, navy on
// a light box of its own so that it reads on dark slides as well.
QPixmap Rotulada(QPixmap pagina, const QString& rotulo) {
  QPainter p(&pagina);
  p.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  const QPoint origen(pagina.width() - APixeles(140.0 * rotulo.size() + 120), APixeles(120) + p.fontMetrics().ascent());
  p.fillRect(p.fontMetrics().boundingRect(rotulo).translated(origen).adjusted(-4, -2, 4, 2), QColor(233, 237, 244));
  p.setPen(QColor(0, 0, 128));
  p.drawText(origen, rotulo);
  p.end();
  return pagina;
}

QPixmap PaginaEnBlanco() {
  QPixmap imagen(APixeles(9000), APixeles(6000));
  imagen.fill(Qt::white);
  return imagen;
}

// A picture that cannot be read leaves a white page of the slides' size.
QPixmap Lee(const QString& ruta, QStringList& faltan) {
  QPixmap imagen(ruta);
  if (imagen.isNull()) {
    faltan << ruta;
    imagen = PaginaEnBlanco();
  }
  return imagen;
}

void Centra(QLabel* l, const QWidget* ventana) {
  l->adjustSize();
  l->move((ventana->width() - l->width()) / 2, (ventana->height() - l->height()) / 2);
}

}  // namespace

AyudaEjercicio::AyudaEjercicio(QWidget* ventana, QLabel* funciones, DescripcionAyuda descripcion)
    : QObject(ventana), m_ventana(ventana), m_funciones(funciones), m_descripcion(std::move(descripcion)) {}

void AyudaEjercicio::Cuenta(const QString& carpetaAyuda) {
  for (auto* p : m_paginas) p->deleteLater();
  m_paginas.clear();
  m_porLeer.clear();
  m_cargada = false;
  m_carpeta = carpetaAyuda;
  m_diapositivas = 0;
  // A slide copied from another system may carry its name in other letters.
  for (const QString& nombre : ListaFicheros(RutaEn(carpetaAyuda, m_descripcion.subcarpeta)))
    if (nombre.startsWith(QStringLiteral("Diapo"), Qt::CaseInsensitive)) ++m_diapositivas;
}

// Only the picture the window may show at once is decoded here: the
// function-key picture Funciones.bmp. The slides (for the last-slide form
// the function-key picture too) are checked from their headers, so that
// what cannot be read is reported now, and decoded when their page or the
// function-key label is first shown or asked for.
QStringList AyudaEjercicio::Carga() {
  if (m_cargada) return {};
  m_cargada = true;
  QStringList faltan;
  const FormaAyuda forma = m_descripcion.forma;
  QPixmap funciones;
  if (forma != FormaAyuda::UltimaEsFunciones) {
    const QString ruta = RutaEn(m_carpeta, QStringLiteral("Funciones.bmp"));
    funciones = QPixmap(ruta);
    if (funciones.isNull()) faltan << ruta;
    m_funciones->setPixmap(funciones);
    Centra(m_funciones, m_ventana);
  }
  const int n = DiapositivasEnPaginas();
  const int paginas = forma == FormaAyuda::ConFunciones ? n + 1 : n;
  const QString carpeta = RutaEn(m_carpeta, m_descripcion.subcarpeta);
  m_porLeer.assign(paginas, QString());
  for (int j = 0; j < paginas; ++j) {
    EtiquetaClic* pagina = CreaPagina(j);
    const QString rotulo = QStringLiteral("%1 / %2").arg(j + 1).arg(paginas);
    if (j >= n) {
      pagina->setPixmap(Rotulada(funciones.isNull() ? PaginaEnBlanco() : funciones, rotulo));
      Centra(pagina, m_ventana);
      continue;
    }
    const int diapositiva = j == 0 && m_primeraDeUltima && m_descripcion.ultimaAparte ? m_diapositivas : j + 1;
    const QString ruta = RutaEn(carpeta, QStringLiteral("Diapositiva%1").arg(diapositiva) + m_descripcion.extension);
    const bool esFunciones = EsFunciones(j);
    QImageReader cabecera(ruta);
    const QSize tamano = cabecera.size();
    if (!cabecera.canRead() || !tamano.isValid()) {
      const QPixmap imagen = Lee(ruta, faltan);
      if (esFunciones) {
        m_funciones->setPixmap(imagen);
        Centra(m_funciones, m_ventana);
      }
      pagina->setPixmap(Rotulada(imagen, rotulo));
      Centra(pagina, m_ventana);
      continue;
    }
    m_porLeer[j] = ruta;
    const QPoint centrada((m_ventana->width() - tamano.width()) / 2, (m_ventana->height() - tamano.height()) / 2);
    pagina->resize(tamano);
    pagina->move(centrada);
    CargaAlMostrar(pagina, [this, j] { LeePagina(j); });
    // The last slide is also the function-key picture: one decode, when
    // either shows first, gives both.
    if (esFunciones) {
      m_funciones->resize(tamano);
      m_funciones->move(centrada);
      CargaAlMostrar(m_funciones, [this, j] { LeePagina(j); });
    }
  }
  return faltan;
}

int AyudaEjercicio::DiapositivasEnPaginas() const {
  return m_descripcion.ultimaAparte ? std::max(m_diapositivas - 1, 0) : m_diapositivas;
}

bool AyudaEjercicio::EsFunciones(int j) const {
  return m_descripcion.forma == FormaAyuda::UltimaEsFunciones && j == DiapositivasEnPaginas() - 1;
}

void AyudaEjercicio::LeeFunciones() const {
  if (m_descripcion.forma == FormaAyuda::UltimaEsFunciones) LeePagina(DiapositivasEnPaginas() - 1);
}

void AyudaEjercicio::PreparaLector() const {
  QByteArray formato = m_descripcion.extension.toLatin1().toLower();
  if (formato.startsWith('.')) formato.remove(0, 1);
  if (formato.isEmpty()) return;
  QBuffer vacio;
  vacio.open(QIODevice::ReadOnly);
  QImageReader(&vacio, formato).canRead();
}

void AyudaEjercicio::LeePagina(int j) const {
  if (j < 0 || j >= static_cast<int>(m_porLeer.size()) || m_porLeer[j].isEmpty()) return;
  QStringList faltan;
  const QPixmap imagen = Lee(std::exchange(m_porLeer[j], QString()), faltan);
  m_paginas[j]->setPixmap(Rotulada(imagen, QStringLiteral("%1 / %2").arg(j + 1).arg(numeroPaginas())));
  Centra(m_paginas[j], m_ventana);
  if (EsFunciones(j)) {
    m_funciones->setPixmap(imagen);
    Centra(m_funciones, m_ventana);
  }
}

EtiquetaClic* AyudaEjercicio::CreaPagina(int j) {
  auto* pagina = new EtiquetaClic(m_ventana);
  pagina->setObjectName(QStringLiteral("Ayuda%1").arg(j));
  pagina->hide();
  connect(pagina, &EtiquetaClic::Click, this, &AyudaEjercicio::PaginaPulsada);
  m_paginas.push_back(pagina);
  return pagina;
}

EtiquetaClic* AyudaEjercicio::Pagina(int j) const {
  if (j < 0 || j >= numeroPaginas()) return nullptr;
  LeePagina(j);
  return m_paginas[j];
}

bool AyudaEjercicio::EsPagina(const QWidget* w) const {
  return w && std::find(m_paginas.begin(), m_paginas.end(), w) != m_paginas.end();
}

bool AyudaEjercicio::mostrada() const {
  return std::any_of(m_paginas.begin(), m_paginas.end(), [](const EtiquetaClic* p) { return p->isVisible(); });
}

void AyudaEjercicio::Avanza(bool cierra) {
  Oculta();
  if (cierra || m_siguiente >= numeroPaginas()) {
    m_siguiente = 0;
    return;
  }
  m_paginas[m_siguiente]->show();
  m_paginas[m_siguiente]->raise();
  ++m_siguiente;
}

void AyudaEjercicio::AvanzaBoton() {
  const int tope = m_descripcion.paginasBoton;
  Avanza(tope > 0 && m_siguiente >= tope);
}

void AyudaEjercicio::Oculta() {
  for (auto* p : m_paginas) p->hide();
}

}  // namespace zev
