#pragma once

// A drawing surface that keeps what is drawn on it (the exercise field
// "Campo" and the preview box "Campo0"): the exercise paints into its
// image and calls repaint() when it must be seen at once. The pointer's
// presses, moves and releases are reported in twips.
//
// A field the patient works on with the pointer has, on first asking, the
// shapes of its pieces with their hit test, a drag helper over them, and an
// animation clock; a field that never asks for them has none.
//
// The image is made at the screen's device pixel ratio, so that a scaled
// display shows the stimulus at its full resolution. A painter on it works
// in logical pixels, as the true-size arithmetic does; code that reads or
// writes single pixels of the image works in device pixels and converts
// with the image's devicePixelRatio().

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

namespace zev {

class AnimacionCampo;
class ArrastreCampo;
class FormasCampo;

class LienzoEjercicio : public QWidget {
  Q_OBJECT
 public:
  // A surface whose drawing reads and writes single pixels on the
  // assumption of one image pixel per logical pixel keeps to that.
  enum class Resolucion { Completa, Logica };
  explicit LienzoEjercicio(QWidget* padre = nullptr, Resolucion resolucion = Resolucion::Completa);
  ~LienzoEjercicio() override;

  // The image the exercise draws on; sized to the widget, filled with colour.
  QImage& Imagen() { return m_imagen; }
  void Limpia(const QColor& fondo);
  // Whether the image has the widget's size at the screen's pixel ratio.
  bool ImagenAlDia() const;

  // The colour drawn at a point of the field, in twips from the top left;
  // an invalid colour outside the image.
  QColor ColorEn(double xTwips, double yTwips) const;

  FormasCampo& Formas();
  ArrastreCampo& Arrastre();
  AnimacionCampo& Animacion();

 signals:
  // boton: 1 left, 2 right, 4 middle; x and y in twips from the top left.
  void MouseDown(int boton, double xTwips, double yTwips);
  void MouseMove();
  // The pointer moved: the buttons held (1 left, 2 right, 4 middle, added)
  // and where it is, in twips from the top left.
  void MouseArrastra(int botones, double xTwips, double yTwips);
  // A button was let go (boton as for MouseDown), where the pointer is,
  // also outside the field when the press was on it.
  void MouseUp(int boton, double xTwips, double yTwips);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  double Escala() const;
  QImage ImagenNueva() const;

  Resolucion m_resolucion = Resolucion::Completa;
  QImage m_imagen;
  std::unique_ptr<FormasCampo> m_formas;
  ArrastreCampo* m_arrastre = nullptr;
  AnimacionCampo* m_animacion = nullptr;
};

}  // namespace zev
