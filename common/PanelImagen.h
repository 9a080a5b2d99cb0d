#pragma once

// A panel of a form: a widget that paints a background picture stretched to
// its size (or a plain colour when the picture is missing), as every screen
// of the programs is painted. A picture given by its file is decoded when
// the panel is first painted.

#include "ImagenDiferida.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace zev {

class PanelImagen : public QWidget {
  Q_OBJECT
 public:
  explicit PanelImagen(QWidget* padre = nullptr);

  void FijaImagen(const QPixmap& imagen);
  void FijaImagen(const ImagenDiferida& imagen);
  void FijaColor(const QColor& color);
  // A picture laid over the background in the place `fraccion` gives as
  // fractions of the panel, drawn whole at its own aspect ratio and centred
  // there: the background stretches to any screen, a mark keeps its shape.
  void FijaMarca(const ImagenDiferida& marca, const QRectF& fraccion);
  // Where the mark is drawn, in the panel's coordinates (empty: no mark).
  QRectF LugarMarca() const;
  const QPixmap& Imagen() const { return m_diferida.Vacia() ? m_imagen : m_diferida.Pixmap(); }

 signals:
  // A click on the panel's background, outside its controls.
  void Click();
  void MouseMove();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QPixmap m_imagen;
  ImagenDiferida m_diferida;
  QColor m_color{QColor(24, 52, 84)};
  ImagenDiferida m_marca;
  QRectF m_fraccionMarca;
};

// Loads a picture of the installation; a missing picture gives an empty
// pixmap (the panel then shows its colour), never a failure.
QPixmap CargaImagen(const QString& ruta);

}  // namespace zev
