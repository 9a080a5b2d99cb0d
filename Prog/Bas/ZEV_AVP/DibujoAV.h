#pragma once

// What the patient looks at, drawn on an image: chart pages of rows in
// black or in the grey of a contrast, the line and column views, the
// single optotype, the astigmatism dial, the cross grid, and the sample of
// the adjustment screen with its height measured from the drawn pixels.
// Positions are in twips as the chart was laid out and are turned into
// pixels only when drawn; the image's resolution is set so that a font
// size in points is twips / 20 exactly.

#include "GeometriaAV.h"

#include <QColor>
#include <QFont>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace zev {
class Azar;
}

namespace zev::av {

// The chart's font: Arial bold, drawn with its metric-compatible substitute.
inline const char* const kFuenteCarta = "Liberation Sans";
inline const char* const kLetrasSloan = "CDHKNORSVZ";
inline const char* const kLetrasHOVT = "HOVT";
inline const char* const kCadenaHOVT = "1234143231421342412324132314214342313214";
inline const char* const kCadenaOrientacion = "1324143231421423123421324";

// Pictures 1..12 of each picture optotype: 1..4 on white, 5..8 on red,
// 9..12 on green. The files are read ahead as they are stored, a kilobyte
// or two each; a picture is decoded the first time it is drawn, so that the
// 36 pictures do not take their full size in memory before any is shown. A
// missing or unreadable picture is drawn from its shape instead.
class ImagenesOptotipo {
 public:
  void Pon(Optotipo o, int k, QByteArray fichero);
  // Null when the picture is missing or does not decode.
  const QImage* Imagen(Optotipo o, int k) const;

 private:
  static int Juego(Optotipo o) { return o == Optotipo::E ? 0 : o == Optotipo::C ? 1 : 2; }

  mutable std::array<std::array<QByteArray, 13>, 3> m_ficheros;
  mutable std::array<std::array<QImage, 13>, 3> m_imagenes;
};

struct EstadoCarta {
  Optotipo optotipo = Optotipo::Letras;
  bool hovt = false;
  bool duocromo = false;
  bool invertido = false;  // red on the left
  double contraste = 1;
  bool seriePotencia = false;
  double potencia = 0;
  int cifras = 2;
  int limiteLinea = 8;
  double distanciaCm = 500;
  double twipsPorMmH = 0;
};

// A click hits when |x - cx| < tx and |y - cy| < ty (twips).
struct ZonaOptotipo {
  double cx = 0, cy = 0, tx = 0, ty = 0;
  bool Contiene(double x, double y) const;
};

struct FilaDibujada {
  int fila = 0;
  double izquierda = 0, derecha = 0, yMarca = 0;
  std::vector<ZonaOptotipo> zonas;
};

// What a drawing leaves for the mouse and the keys.
struct Dibujo {
  std::vector<FilaDibujada> filas;  // page view
  double centroLinea = 0, tolLinea = 0;      // line view: y
  double centroColumna = 0, tolColumna = 0;  // column view: x
  int caben = 0;                             // optotypes of this size that fit
  double mar = 0;                            // line and column: the size shown
  QColor colorCaja = Qt::white;              // of the A.V. box
  // Line view of letters, for the self-test: each letter, its centre x and
  // half width, and the y of the arrow tip (the bottom of the letters).
  QString letras;
  std::vector<double> centrosX;
  double medioAncho = 0;
  double puntaFlecha = 0;
};

class PintorAV {
 public:
  PintorAV(QImage& campo, double twipsPorPixel, const ImagenesOptotipo* imagenes, Azar& azar);

  Dibujo DibujaPagina(const TablaAV& t, int pagina, const EstadoCarta& e);
  Dibujo DibujaLinea(const TablaAV& t, int fila, const EstadoCarta& e);
  Dibujo DibujaColumna(const TablaAV& t, int fila, const EstadoCarta& e, bool unico);
  void DibujaReloj();
  void DibujaCruz();
  // The A.V. box at the top right, from xDesde (fraction of the width).
  void EscribeCaja(const QString& texto, const QColor& color, double xDesde);

  double AnchoTw() const { return m_anchoTw; }
  double AltoTw() const { return m_altoTw; }

 private:
  Dibujo DibujaFondo(const EstadoCarta& e, bool columna);
  void DibujaFila(const TablaAV& t, int fila, double y, const EstadoCarta& e, Dibujo& d);
  void DibujaFilaGris(const TablaAV& t, int fila, double y, const EstadoCarta& e, Dibujo& d);
  void EscribeCentrado(const QString& texto, double cx, double cy, const QColor& color, double puntos = 14);
  QString LetrasDistintas(const QString& juego, int n, int intentos);
  QString Digitos(const char* cadena, int n, int inicio);
  const QImage* Imagen(Optotipo o, int k) const;
  void PintaImagen(Optotipo o, int k, double x, double y, double lado, const QColor& tinta);

  QImage& m_campo;
  double m_p;  // twips per pixel
  double m_anchoTw, m_altoTw;
  const ImagenesOptotipo* m_imagenes;
  Azar& m_azar;
  QColor m_fondoCaja = Qt::white;
};

// Fits the image's resolution to twips per pixel, so that one point is
// 20 twips on it.
void AjustaResolucion(QImage& imagen, double twipsPorPixel);
// The chart font at a size in points.
QFont FuenteCarta(double puntos);
// Width and height of "E" (twips) at a size in points, on an image of that
// resolution.
std::pair<double, double> MideLetraE(double puntos, double twipsPorPixel);

// Shapes on a five-stroke grid filling the square (x, y, lado) in pixels.
// E: digit 1 opening right, 2 down, 3 left, 4 up; the grey rows' drawn E
// uses the other vertical sense (2 up, 4 down), as its digits always did.
void DibujaE(QPainter& p, double x, double y, double lado, int direccion, const QColor& tinta);
void DibujaC(QPainter& p, double x, double y, double lado, int direccion, const QColor& tinta, const QColor& fondo);
void DibujaLea(QPainter& p, double x, double y, double lado, int simbolo, const QColor& tinta);

// The sample of the adjustment screen.
struct Muestra {
  double alturaMm = 0;   // computed
  double medidaMm = 0;   // measured on the drawn pixels
  double logMar = 0;
  double av = 0;
};
Muestra DibujaMuestra(QImage& caja, double twipsPorPixel, Optotipo tipo, double logMar, double distanciaCm,
                      double twipsPorMmH, double twipsPorMmV, double contraste, const QString& lineaAV,
                      const QString& lineaCalculada, const QString& lineaMedida, QChar signo);

}  // namespace zev::av
