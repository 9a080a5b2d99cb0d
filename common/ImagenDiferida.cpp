#include "ImagenDiferida.h"

#include <QEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <QWidget>

namespace zev {
namespace {

// The pending load of one widget, run by its next show event.
class CargaPendiente final : public QObject {
 public:
  explicit CargaPendiente(QWidget* widget) : QObject(widget) {
    setObjectName(kNombre);
    widget->installEventFilter(this);
  }

  static CargaPendiente* De(QWidget* widget) {
    return dynamic_cast<CargaPendiente*>(widget->findChild<QObject*>(kNombre, Qt::FindDirectChildrenOnly));
  }

  static inline const QString kNombre = QStringLiteral("CargaAlMostrar");

  void Fija(std::function<void()> carga) { m_carga = std::move(carga); }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Show && m_carga) std::exchange(m_carga, {})();
    return false;
  }

 private:
  std::function<void()> m_carga;
};

// A picture decoded off the event loop, in the pixel format a screen pixmap
// keeps (premultiplied when it has an alpha channel, 32-bit otherwise), so
// that the pixmap made of it on the event loop does not convert it again.
QImage DecodificaParaPantalla(const QString& ruta) {
  QImage imagen(ruta);
  if (imagen.isNull()) return imagen;
  const QImage::Format formato =
      imagen.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  return imagen.format() == formato ? imagen : std::move(imagen).convertToFormat(formato);
}

}  // namespace

ImagenDiferida::ImagenDiferida(const QString& ruta) : m_estado(std::make_shared<Estado>()) { m_estado->ruta = ruta; }

void ImagenDiferida::Anticipa() const {
  if (!m_estado || m_estado->leida || m_estado->anticipada.isValid()) return;
  m_estado->anticipada = QtConcurrent::run([ruta = m_estado->ruta] { return DecodificaParaPantalla(ruta); });
}

const QPixmap& ImagenDiferida::Pixmap() const {
  static const QPixmap kVacia;
  if (!m_estado) return kVacia;
  if (!m_estado->leida) {
    m_estado->leida = true;
    if (m_estado->anticipada.isValid())
      m_estado->pixmap = QPixmap::fromImage(std::exchange(m_estado->anticipada, {}).result());
    else
      m_estado->pixmap.load(m_estado->ruta);
  }
  return m_estado->pixmap;
}

void ImagenDiferida::Suelta() const {
  if (!m_estado) return;
  // A decode still running finishes on its worker and its picture goes
  // with it.
  m_estado->anticipada = {};
  m_estado->pixmap = QPixmap();
  m_estado->leida = false;
}

void ImagenesAnticipadas::Anticipa(const QString& ruta) {
  ImagenDiferida imagen(ruta);
  imagen.Anticipa();
  m_imagenes.insert(ruta, imagen);
}

QPixmap ImagenesAnticipadas::Toma(const QString& ruta) {
  const ImagenDiferida imagen = m_imagenes.take(ruta);
  if (!imagen.Vacia()) return imagen.Pixmap();
  QPixmap leida;
  leida.load(ruta);
  return leida;
}

void CargaAlMostrar(QWidget* widget, std::function<void()> carga) {
  auto* pendiente = CargaPendiente::De(widget);
  if (widget->isVisible()) {
    if (pendiente) pendiente->Fija({});
    carga();
    return;
  }
  if (!pendiente) pendiente = new CargaPendiente(widget);
  pendiente->Fija(std::move(carga));
}

}  // namespace zev
