/*
 * Draws a page of memory items into an off-screen image and copies it to the widget on each paint.
 * Fija only stores the choice of content; Dibuja must follow it, and must be called again after a
 * resize, for the image to change. Each drawer starts with Empieza, which sets the image and the
 * scale that the other drawing helpers use. The picture drawers also fill m_rects, which RectItem
 * and the double click read.
 */
#include "VistaContenido.h"

#include "ItemsMemoria.h"
#include "PrefeMemoria.h"

#include "Glifos.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace zev::memoria {
namespace {

// The letters shown beside the hand signs.
QString Letra26(int k) { return QString(QChar(u'a' + k - 1)); }

}  // namespace

VistaContenido::VistaContenido(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Figura"));
  hide();
}

void VistaContenido::Fija(int contenido, const QString& carpetaGraficos, bool segundoJuego,
                          const QStringList& nombres) {
  m_contenido = contenido;
  m_carpeta = carpetaGraficos;
  m_segundoJuego = segundoJuego;
  m_nombres = nombres;
}

void VistaContenido::Dibuja() {
  // Emptied first, since only PintaDibujo refills it: a symbol page would otherwise keep the
  // rectangles of the page before.
  m_rects.clear();
  switch (m_contenido) {
    case kSimbolos: MuestraSimbolos(); break;
    case kZodiaco: MuestraZodiaco(); break;
    case kCaras: MuestraCaras(); break;
    case kFigurasDibujos: MuestraFiguras(); break;
    case kManos: MuestraManos(); break;
    case kBanderas: MuestraBanderas(); break;
    default: Empieza(1000, 1000, Qt::white); break;
  }
  update();
}

QRectF VistaContenido::RectItem(int k) const {
  return k >= 1 && k <= static_cast<int>(m_rects.size()) ? m_rects[k - 1] : QRectF();
}

void VistaContenido::Empieza(double anchoUnidades, double altoUnidades, const QColor& fondo) {
  const qreal dpr = devicePixelRatioF();
  // The image has the screen's physical pixels, while the scales below use the widget's logical
  // size, so the drawing code can ignore the pixel ratio. The minimum of 1 avoids an empty image
  // for a widget with no area.
  m_imagen = QImage(QSize(std::max(1, width()), std::max(1, height())) * dpr, QImage::Format_RGB32);
  m_imagen.setDevicePixelRatio(dpr);
  m_imagen.fill(fondo);
  m_escalaX = std::max(1, width()) / anchoUnidades;
  m_escalaY = std::max(1, height()) / altoUnidades;
}

QRectF VistaContenido::Rect(double x, double y, double w, double h) const {
  return {x * m_escalaX, y * m_escalaY, w * m_escalaX, h * m_escalaY};
}

QFont VistaContenido::Letra(const QString& familia, double puntos) const {
  QFont f(familia);
  // A point is 20 twips. At 15 twips per pixel, 28 points give 560 / 15 = 37.3, so 37 pixels; the
  // minimum of 1 is there because Qt takes no pixel size of 0 or less.
  f.setPixelSize(std::max(1, static_cast<int>(20 * puntos / TwipsPorPixelPantalla() + 0.5)));
  return f;
}

void VistaContenido::Escribe(const QString& texto, double x, double y, const QFont& letra, const QColor& color) {
  QPainter p(&m_imagen);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(letra);
  p.setPen(color);
  const QFontMetricsF m(letra);
  // drawText places the baseline at the point, so the ascent is added to make y the top of the
  // text.
  p.drawText(QPointF(x * m_escalaX, y * m_escalaY + m.ascent()), texto);
}

void VistaContenido::EscribeCentrado(const QString& texto, double x, double y, const QFont& letra,
                                     const QColor& color) {
  // The width is measured in pixels and turned into page units, because Escribe scales x again.
  const double ancho = QFontMetricsF(letra).horizontalAdvance(texto) / m_escalaX;
  Escribe(texto, x - ancho / 2, y, letra, color);
}

// A picture stretched over its place; without its file, its number.
void VistaContenido::PintaDibujo(int k, const QRectF& donde) {
  // Stored even when the picture fails to load, so that the item still has a place. RectItem looks
  // up item k at index k - 1, so callers must paint the items in the order 1, 2, 3 and so on.
  m_rects.push_back(donde);
  const QImage dibujo(m_carpeta + ImagenItem(m_contenido, k, m_segundoJuego));
  QPainter p(&m_imagen);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!dibujo.isNull()) {
    p.drawImage(donde, dibujo);
    return;
  }
  p.setPen(Qt::black);
  p.drawRect(donde);
  p.drawText(donde, Qt::AlignCenter, QString::number(k));
}

void VistaContenido::MuestraSimbolos() {
  Empieza(1000, 2000, Qt::white);
  const QFont letra = Letra(FuenteSustituta(QStringLiteral("Wingdings")), 28);
  for (int i = 1; i <= 12; ++i) {
    // Item i and item i + 12 share a row: items 3 and 15 both stand at y = 420.
    Escribe(CaracterItem(kSimbolos, i), 200, 140 * i, letra, Qt::black);
    Escribe(CaracterItem(kSimbolos, i + 12), 600, 140 * i, letra, Qt::black);
  }
}

void VistaContenido::MuestraZodiaco() {
  Empieza(1000, 2000, Qt::white);
  const QFont signo = Letra(FuenteSustituta(QStringLiteral("Wingdings")), 24);
  const QFont nombre = Letra(QStringLiteral("Arial"), 18);
  for (int i = 1; i <= 12; ++i) {
    Escribe(CaracterItem(kZodiaco, i), 200, 140 * i, signo, Qt::black);
    // value() gives an empty text for a missing name, so a short list leaves gaps instead of
    // failing.
    Escribe(m_nombres.value(i - 1), 400, 140 * i, nombre, Qt::blue);
  }
}

// Faces 1 to 5 down the left, 6 to 10 down the right, each with its name
// under it.
void VistaContenido::MuestraCaras() {
  Empieza(1200, 2500, Qt::white);
  const QFont letra = Letra(QStringLiteral("Arial"), 12);
  // The column is the outer loop to keep the painting order 1 to 10. Face 7 is column 1, i = 2: x
  // = 700, y = 570, ending at 930, just above its name at 940.
  for (int columna = 0; columna < 2; ++columna)
    for (int i = 1; i <= 5; ++i) PintaDibujo(i + 5 * columna, Rect(200 + 500 * columna, 470 * i - 370, 260, 360));
  for (int i = 1; i <= 5; ++i) {
    EscribeCentrado(m_nombres.value(i - 1), 330, 470 * i, letra, Qt::black);
    EscribeCentrado(m_nombres.value(i + 4), 830, 470 * i, letra, Qt::black);
  }
}

void VistaContenido::MuestraFiguras() {
  Empieza(1000, 2500, QColor(120, 120, 120));
  constexpr std::array<double, 4> izquierdas = {60, 300, 540, 760};
  // Numbered down each column: c = 2, i = 2 is figure 8, at x = 300, y = 450.
  for (int c = 1; c <= 4; ++c)
    for (int i = 1; i <= 6; ++i) PintaDibujo(6 * (c - 1) + i, Rect(izquierdas[c - 1], 400 * i - 350, 180, 360));
}

// Six rows of four hand signs, the last two under them, each with its
// letter at its right.
void VistaContenido::MuestraManos() {
  Empieza(1000, 2100, Qt::white);
  constexpr std::array<double, 4> izquierdas = {20, 260, 500, 740};
  constexpr std::array<double, 4> letras = {180, 440, 680, 920};
  const QFont letra = Letra(QStringLiteral("Arial"), 12);
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j < 4; ++j) {
      // Numbered along each row: i = 2, j = 1 gives k = 6, the letter f.
      const int k = 4 * i - 3 + j;
      PintaDibujo(k, Rect(izquierdas[j], 300 * i - 300, 190, 300));
      Escribe(Letra26(k), letras[j], 300 * i - 220, letra, Qt::black);
    }
  PintaDibujo(25, Rect(20, 1800, 190, 300));
  PintaDibujo(26, Rect(240, 1800, 190, 300));
  Escribe(Letra26(25), 180, 1880, letra, Qt::black);
  Escribe(Letra26(26), 440, 1880, letra, Qt::black);
}

// Seven rows of four flags, each flag's name centred under it.
void VistaContenido::MuestraBanderas() {
  Empieza(1000, 2100, QColor(240, 240, 240));
  constexpr std::array<double, 4> izquierdas = {20, 260, 500, 740};
  const QFont letra = Letra(QStringLiteral("Arial"), 12);
  for (int i = 1; i <= 7; ++i)
    for (int j = 0; j < 4; ++j) {
      // The last flag, i = 7 and j = 3, is k = 28; its name is at index 27 of the list.
      const int k = 4 * i - 3 + j;
      const double arriba = 300 * i - 290;
      PintaDibujo(k, Rect(izquierdas[j], arriba, 200, 200));
      EscribeCentrado(m_nombres.value(k - 1), izquierdas[j] + 100, arriba + 200, letra, Qt::black);
    }
}

void VistaContenido::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image is null until the first Dibuja, and the widget then shows plain white.
  if (m_imagen.isNull()) p.fillRect(rect(), Qt::white);
  else p.drawImage(QPointF(0, 0), m_imagen);
}

void VistaContenido::mousePressEvent(QMouseEvent* e) {
  // The comparison is exact: Ctrl with Shift held too does not swap the sets.
  if (m_contenido == kFigurasDibujos && e->modifiers() == Qt::ControlModifier) emit CambiaJuego();
}

void VistaContenido::mouseDoubleClickEvent(QMouseEvent* e) {
  if (m_contenido != kFigurasDibujos) return;
  // Only a double click inside a figure's rectangle counts, and the return keeps it to one signal.
  for (const QRectF& r : m_rects)
    if (r.contains(e->position())) {
      emit CambiaJuego();
      return;
    }
}

}  // namespace zev::memoria
