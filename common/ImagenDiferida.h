#pragma once

// A picture of the installation read from its file the first time it is
// needed, so that a program starts without decoding the screens nobody has
// opened yet. Copies share one picture: a background that several screens
// use is decoded once.

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zev {

class ImagenDiferida {
 public:
  ImagenDiferida() = default;
  explicit ImagenDiferida(const QString& ruta);

  // Starts decoding the file on a worker thread, for a picture that will
  // be painted soon; Pixmap() then takes the decoded picture, waiting for
  // it if it is not ready yet.
  void Anticipa() const;
  // The decoded picture; empty when there is no file or it cannot be read.
  const QPixmap& Pixmap() const;
  // Lets the decoded picture go, for every copy, once no screen that shows
  // it is on show; the next Pixmap() reads the file again.
  void Suelta() const;
  // Whether the picture is held decoded, or being decoded ahead, now.
  bool Decodificada() const { return m_estado && (m_estado->leida || m_estado->anticipada.isValid()); }
  bool Vacia() const { return !m_estado; }
  QString Ruta() const { return m_estado ? m_estado->ruta : QString(); }

 private:
  struct Estado {
    QString ruta;
    QPixmap pixmap;
    QFuture<QImage> anticipada;
    bool leida = false;
  };
  std::shared_ptr<Estado> m_estado;
};

// Small pictures a form shows at its first screen, decoded on worker
// threads from the form's creation on, while its controls are made; each is
// taken once, by the load that puts it on its controls. A picture not
// decoded ahead, or taken already, is read from its file then.
class ImagenesAnticipadas {
 public:
  void Anticipa(const QString& ruta);
  QPixmap Toma(const QString& ruta);

 private:
  QHash<QString, ImagenDiferida> m_imagenes;
};

// Runs carga once, when the widget is next shown and before it is painted
// (at once when it is visible already). A later call replaces a load that
// has not run yet.
void CargaAlMostrar(QWidget* widget, std::function<void()> carga);

}  // namespace zev
