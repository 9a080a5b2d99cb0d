/*
 * Loads an exercise's help slides into clickable labels over its window and shows them one at a
 * time. Cuenta comes first: it sets the folder, counts the slides and drops earlier pages. Carga
 * then reads the pictures once and returns the paths it could not read, and Avanza steps through
 * the pages built. The picture of functions goes to a label the caller supplies.
 */
#include "AyudaEjercicio.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace zev {
namespace {

// The page label "page / pages" at the top right of the picture, navy on
// a light box of its own so that it reads on dark slides as well.
QPixmap Rotulada(QPixmap pagina, const QString& rotulo) {
  QPainter p(&pagina);
  p.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  // The origin is the text's baseline, with a width estimated from the number of characters; the
  // box is then measured from the font and moved to it.
  const QPoint origen(pagina.width() - APixeles(140.0 * rotulo.size() + 120), APixeles(120) + p.fontMetrics().ascent());
  p.fillRect(p.fontMetrics().boundingRect(rotulo).translated(origen).adjusted(-4, -2, 4, 2), QColor(233, 237, 244));
  p.setPen(QColor(0, 0, 128));
  p.drawText(origen, rotulo);
  // The painter must let go of the pixmap before it is returned.
  p.end();
  return pagina;
}

// A picture that cannot be read leaves a white page of the slides' size.
QPixmap Lee(const QString& ruta, QStringList& faltan) {
  QPixmap imagen(ruta);
  if (imagen.isNull()) {
    faltan << ruta;
    imagen = QPixmap(APixeles(9000), APixeles(6000));
    imagen.fill(Qt::white);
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
  // Lets the next Carga read the new folder.
  m_cargada = false;
  m_carpeta = carpetaAyuda;
  m_diapositivas = 0;
  // Only the number is kept: Carga builds the names from 1 up, so a gap in the numbering yields a
  // white page and a reported path.
  for (const QString& nombre : ListaFicheros(RutaEn(carpetaAyuda, m_descripcion.subcarpeta)))
    if (nombre.startsWith(QStringLiteral("Diapo"))) ++m_diapositivas;
}

QStringList AyudaEjercicio::Carga() {
  // Later calls return an empty list, even if the first one found pictures missing.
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
  const int n = m_diapositivas;
  // With ConFunciones the picture of functions is one more page at the end: 5 slides make 6 pages,
  // the last labelled "6 / 6".
  const int paginas = forma == FormaAyuda::ConFunciones ? n + 1 : n;
  const QString carpeta = RutaEn(m_carpeta, m_descripcion.subcarpeta);
  for (int j = 0; j < paginas; ++j) {
    QPixmap imagen;
    if (j < n) {
      imagen = Lee(RutaEn(carpeta, QStringLiteral("Diapositiva%1").arg(j + 1) + m_descripcion.extension), faltan);
    } else {
      imagen = funciones;
      // The missing file is already in faltan, so only the white page is made here.
      if (imagen.isNull()) {
        imagen = QPixmap(APixeles(9000), APixeles(6000));
        imagen.fill(Qt::white);
      }
    }
    // The last slide doubles as the picture of functions. It is copied before the page label is
    // drawn, so that copy carries no number.
    if (forma == FormaAyuda::UltimaEsFunciones && j == n - 1) {
      m_funciones->setPixmap(imagen);
      Centra(m_funciones, m_ventana);
    }
    EtiquetaClic* pagina = CreaPagina(j);
    pagina->setPixmap(Rotulada(std::move(imagen), QStringLiteral("%1 / %2").arg(j + 1).arg(paginas)));
    Centra(pagina, m_ventana);
  }
  return faltan;
}

EtiquetaClic* AyudaEjercicio::CreaPagina(int j) {
  auto* pagina = new EtiquetaClic(m_ventana);
  pagina->setObjectName(QStringLiteral("Ayuda%1").arg(j));
  pagina->hide();
  connect(pagina, &EtiquetaClic::Click, this, &AyudaEjercicio::PaginaPulsada);
  m_paginas.push_back(pagina);
  return pagina;
}

// Null for an index out of range.
EtiquetaClic* AyudaEjercicio::Pagina(int j) const {
  return j >= 0 && j < numeroPaginas() ? m_paginas[j] : nullptr;
}

bool AyudaEjercicio::EsPagina(const QWidget* w) const {
  return w && std::find(m_paginas.begin(), m_paginas.end(), w) != m_paginas.end();
}

bool AyudaEjercicio::mostrada() const {
  return std::any_of(m_paginas.begin(), m_paginas.end(), [](const EtiquetaClic* p) { return p->isVisible(); });
}

// Hides the current page and shows the next. With 3 pages, three calls show them in turn and the
// fourth leaves none shown and starts over, as cierra does at any point.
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

void AyudaEjercicio::Oculta() {
  for (auto* p : m_paginas) p->hide();
}

}  // namespace zev
