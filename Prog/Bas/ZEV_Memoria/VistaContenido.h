#pragma once

// The preview `Figura` of a picture or symbol content: every item of the
// content laid out on one page at the right of the idle screen, with the
// names of the zodiac signs, faces and flags and the letters of the hand
// signs. The page is drawn in units of its own scale (a width and a height
// in units, whatever its size in pixels), one drawer per content.

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace zev::memoria {

class VistaContenido final : public QWidget {
  Q_OBJECT
 public:
  explicit VistaContenido(QWidget* padre = nullptr);

  // What the page shows: the content, the folder of the item pictures,
  // whether the figures are of the second set, and the names of the
  // content's items (zodiac signs, faces, flags; empty for the others).
  void Fija(int contenido, const QString& carpetaGraficos, bool segundoJuego, const QStringList& nombres);
  // Draws the page of the content in force at the widget's size.
  void Dibuja();
  int contenido() const { return m_contenido; }
  const QImage& Imagen() const { return m_imagen; }
  // The rectangle, in pixels of the widget, of item k (1..T) of the page
  // drawn; empty for the character contents.
  QRectF RectItem(int k) const;

  // The preview drawers, one per content.
  void MuestraSimbolos();
  void MuestraZodiaco();
  void MuestraCaras();
  void MuestraFiguras();
  void MuestraManos();
  void MuestraBanderas();

 signals:
  // A double click on a figure, or a press with Ctrl alone held, while
  // the figures are shown: the figure sets are to be swapped.
  void CambiaJuego();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  // The page cleared in a colour with its scale of ancho × alto units.
  void Empieza(double anchoUnidades, double altoUnidades, const QColor& fondo);
  QRectF Rect(double x, double y, double w, double h) const;
  // A font of the given points, at the pixels the screen shows them.
  QFont Letra(const QString& familia, double puntos) const;
  // A text from a point, its top-left corner there.
  void Escribe(const QString& texto, double x, double y, const QFont& letra, const QColor& color);
  // A text centred on x, its top at y.
  void EscribeCentrado(const QString& texto, double x, double y, const QFont& letra, const QColor& color);
  void PintaDibujo(int k, const QRectF& donde);

  int m_contenido = 0;
  QString m_carpeta;
  bool m_segundoJuego = false;
  QStringList m_nombres;
  QImage m_imagen;
  double m_escalaX = 1;
  double m_escalaY = 1;
  std::vector<QRectF> m_rects;
};

}  // namespace zev::memoria
