#pragma once

// A pixel-exact board for the programs that draw a picture and then read
// it back pixel by pixel (the puzzles pick their pieces by the colour under
// the pointer and check a solution by scanning for a colour). One image
// pixel is one logical pixel of the widget: no device-pixel-ratio scaling,
// no antialiasing, no smoothing, so that colours one unit apart stay
// distinct through drawing, filling and reading back.
//
// Coordinates are in twips from the top left unless a user scale is set
// (FijaEscala). A point belongs to the pixel that contains it; lines
// include both end pixels; a width is in pixels. The board keeps its
// picture across repaints; Refresca() shows it at once.

#include "LienzoEjercicio.h"

#include <QFont>
#include <QPointF>

#include <optional>
#include <vector>

namespace zev {

class TableroPixel : public LienzoEjercicio {
  Q_OBJECT
 public:
  // Modifier keys as reported with the pointer: added together.
  enum Tecla { Mayusculas = 1, Control = 2, Alt = 4 };

  explicit TableroPixel(QWidget* padre = nullptr);

  // A user scale: the widget's left, top, width and height in the
  // drawing's units (as the widget's own size in twips by default). A
  // width or height of 0 is ignored.
  void FijaEscala(double izquierda, double arriba, double ancho, double alto);
  void EscalaTwips();
  // The board's size in the current units.
  double Ancho() const;
  double Alto() const;

  // The pixel that holds a point, and the point at a pixel's top left.
  QPoint Pixel(double x, double y) const;
  QPointF Punto(QPoint pixel) const;

  // The whole picture in one colour (made at the widget's size).
  void Borra(const QColor& fondo);
  void Linea(double x1, double y1, double x2, double y2, const QColor& color, int ancho = 1);
  // A closed outline through the points, back to the first.
  void Poligono(const std::vector<QPointF>& puntos, const QColor& color, int ancho = 1);
  // A filled box between two corners (both inside it).
  void Caja(double x1, double y1, double x2, double y2, const QColor& color);
  // A circle of a radius in the current horizontal units, its outline or
  // filled.
  void Circulo(double x, double y, double radio, const QColor& color, bool relleno, int ancho = 1);
  // An arc from one angle to another, in degrees counter-clockwise from
  // the east.
  void Arco(double x, double y, double radio, double desdeGrados, double hastaGrados, const QColor& color,
            int ancho = 1);
  void PonColor(double x, double y, const QColor& color);
  // The colour at a point; invalid outside the picture.
  QColor ColorEn(double x, double y) const;
  // Text with its top left at the point, drawn without smoothing.
  void Texto(double x, double y, const QString& texto, const QColor& color, const QFont& letra);
  // The flood fill of AreaFill: bounded by `borde` when given, else the
  // connected area of the seed's colour. With `desdeCentro` the seed is
  // measured from the picture's middle instead of its top left.
  bool Rellena(double x, double y, const QColor& color, std::optional<QColor> borde = std::nullopt,
               bool desdeCentro = false);
  void Refresca();

 signals:
  // boton: 1 left, 2 right, 4 middle; teclas: Tecla values added; x and y
  // in the current units.
  void Pulsa(int boton, int teclas, double x, double y);
  // botones: the buttons held, added.
  void Mueve(int botones, int teclas, double x, double y);
  void Suelta(int boton, int teclas, double x, double y);

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  double PorPixelX() const;
  double PorPixelY() const;
  QPointF DeEvento(const QPointF& posicion) const;
  void Marca(int x, int y, uint32_t valor, int ancho);
  void TrazaLinea(QPoint a, QPoint b, uint32_t valor, int ancho);

  bool m_escalaPropia = false;
  double m_izquierda = 0, m_arriba = 0, m_ancho = 0, m_alto = 0;
};

}  // namespace zev
