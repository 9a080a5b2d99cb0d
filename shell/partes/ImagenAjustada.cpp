#include "ImagenAjustada.h"

#include "Twips.h"

#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace zev {
namespace {

struct Clave {
  qint64 imagen = 0;
  int ancho = 0;
  int alto = 0;
  qreal escala = 1;
  bool operator==(const Clave&) const = default;
};

size_t qHash(const Clave& c, size_t semilla = 0) { return qHashMulti(semilla, c.imagen, c.ancho, c.alto, c.escala); }

// A toolbar's and a column's pictures at their few sizes; bounded all the
// same, so that a program that keeps setting new pictures does not keep
// every size it ever showed.
constexpr qsizetype kMaximoGuardadas = 128;

QHash<Clave, QPixmap>& Guardadas() {
  static QHash<Clave, QPixmap> guardadas;
  return guardadas;
}

// Where a label draws its picture: inside its frame and margin.
QRect RectContenido(const QLabel& etiqueta) {
  const int m = etiqueta.margin();
  return etiqueta.contentsRect().adjusted(m, m, -m, -m);
}

// The stretched picture the label shows; null where it shows none (text,
// no picture, a picture at its own size).
QPixmap AjustadaDe(const QLabel& etiqueta) {
  if (!etiqueta.hasScaledContents()) return {};
  const QPixmap imagen = etiqueta.pixmap();
  if (imagen.isNull()) return {};
  const qreal escala = etiqueta.devicePixelRatio();
  const QSize pixeles = RectContenido(etiqueta).size() * escala;
  if (pixeles.isEmpty()) return {};
  return ImagenAjustada(imagen, pixeles, escala);
}

// As a label draws its stretched picture: greyed while disabled, by the
// label's style, at the label's alignment.
void PintaAjustada(const QLabel& etiqueta, QPainter& pintor, QPixmap imagen) {
  QStyle* estilo = etiqueta.style();
  if (!etiqueta.isEnabled()) {
    QStyleOption opcion;
    opcion.initFrom(&etiqueta);
    imagen = estilo->generatedIconPixmap(QIcon::Disabled, imagen, &opcion);
  }
  const int alineacion = QStyle::visualAlignment(etiqueta.layoutDirection(), etiqueta.alignment());
  estilo->drawItemPixmap(&pintor, RectContenido(etiqueta), alineacion, imagen);
}

}  // namespace

QPixmap ImagenAjustada(const QPixmap& imagen, const QSize& pixeles, qreal escala) {
  const Clave clave{imagen.cacheKey(), pixeles.width(), pixeles.height(), escala};
  QHash<Clave, QPixmap>& guardadas = Guardadas();
  if (const auto it = guardadas.constFind(clave); it != guardadas.constEnd()) return *it;
  QPixmap hecha =
      QPixmap::fromImage(imagen.toImage().scaled(pixeles, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  hecha.setDevicePixelRatio(escala);
  if (guardadas.size() >= kMaximoGuardadas) guardadas.clear();
  guardadas.insert(clave, hecha);
  return hecha;
}

void PreparaImagenAjustada(const QPixmap& imagen, const QSize& tamano, qreal escala) {
  if (imagen.isNull() || tamano.isEmpty()) return;
  ImagenAjustada(imagen, tamano * escala, escala);
}

QSize TamanoColocado(double anchoTw, double altoTw) {
  return {std::max(0, APixeles(anchoTw)), std::max(0, APixeles(altoTw))};
}

template <class Etiqueta>
void ConImagenAjustada<Etiqueta>::paintEvent(QPaintEvent* evento) {
  const QPixmap ajustada = AjustadaDe(*this);
  if (ajustada.isNull()) {
    Etiqueta::paintEvent(evento);
    return;
  }
  QPainter pintor(this);
  this->drawFrame(&pintor);
  PintaAjustada(*this, pintor, ajustada);
}

template class ConImagenAjustada<QLabel>;
template class ConImagenAjustada<EtiquetaClic>;

}  // namespace zev
