/*
 * Draws the toolbar and keypad pictures as 96-pixel pixmaps, so that no image files are read.
 * Lienzo gives the framed rounded button, and the other pictures, except the plain cell of
 * IconoCelda, add a glyph through ConTexto or their own strokes on top of it. IconoBoton and
 * IconoConmutador keep what they draw in maps, and IconoCelda keeps its single picture; the
 * remaining functions draw a new pixmap on each call.
 */
#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace zev {
namespace {

// The strokes below use literal coordinates measured on a 96-pixel square, with 48 as the centre,
// so changing this value alone would leave the symbols off centre.
constexpr int kLado = 96;

QPixmap Lienzo(const QColor& fondo) {
  QPixmap p(kLado, kLado);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPainterPath camino;
  // The 3-pixel inset leaves room for the border: its pen, 3 wide, is centred on the path and
  // reaches from 1.5 to 4.5, so the pixmap's edge does not cut it.
  camino.addRoundedRect(QRectF(3, 3, kLado - 6, kLado - 6), 14, 14);
  pintor.fillPath(camino, fondo);
  pintor.setPen(QPen(QColor(233, 237, 244), 3));
  pintor.drawPath(camino);
  return p;
}

QPixmap ConTexto(const QColor& fondo, const QString& texto, bool negrita = true, bool italica = false,
                 bool tachado = false) {
  QPixmap p = Lienzo(fondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  QFont letra(QStringLiteral("DejaVu Sans"));
  // Up to two characters are drawn large: "XL" gets 46 pixels, while a three-letter caption drops
  // to 26. There is no further step, so a long text is not shrunk to fit.
  letra.setPixelSize(texto.size() > 2 ? 26 : 46);
  letra.setBold(negrita);
  letra.setItalic(italica);
  pintor.setFont(letra);
  pintor.setPen(QColor(233, 237, 244));
  pintor.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, texto);
  if (tachado) {
    pintor.setPen(QPen(QColor(255, 80, 80), 6));
    // From bottom left (18, 78) to top right (78, 18), drawn after the text so that it lies over
    // it.
    pintor.drawLine(18, kLado - 18, kLado - 18, 18);
  }
  return p;
}

}  // namespace

// Declared here because the two getters below call them before their definitions; the header does
// not offer them, so callers go through the kept pictures.
QPixmap DibujaIconoBoton(Boton b);
QPixmap DibujaIconoConmutador(Conmutador c, int valor, int lengua);

// The pictures are drawn once per program and kept.
QPixmap IconoBoton(Boton b) {
  static std::map<int, QPixmap> hechos;
  // A new key inserts a null pixmap, which is what marks a picture as not drawn yet. Later calls
  // return copies sharing one cacheKey, so ImagenAjustada can find its stretched sizes again.
  auto& p = hechos[static_cast<int>(b)];
  if (p.isNull()) p = DibujaIconoBoton(b);
  return p;
}

QPixmap IconoConmutador(Conmutador c, int valor, int lengua) {
  static std::map<int, QPixmap> hechos;
  // Four slots per toggle: toggle number 3 with value 1 and language 0 gives 3 * 4 + 2 + 0 = 14.
  // Values other than 1 share the slot of 0, which holds only while DibujaIconoConmutador tests
  // nothing but valor == 1; a third look would need a wider key.
  auto& p = hechos[static_cast<int>(c) * 4 + (valor == 1 ? 1 : 0) * 2 + (lengua == 1 ? 1 : 0)];
  if (p.isNull()) p = DibujaIconoConmutador(c, valor, lengua);
  return p;
}

// A key with a left-pointing point and a cross: delete the last digit.
QPixmap IconoBorraTecla() {
  QPixmap p = Lienzo(QColor(71, 78, 112));
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QColor trazo(233, 237, 244);
  pintor.setPen(QPen(trazo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  pintor.setBrush(Qt::NoBrush);
  const QPointF forma[] = {{12, 48}, {32, 24}, {84, 24}, {84, 72}, {32, 72}};
  pintor.drawPolygon(forma, 5);
  // The cross is centred on (58, 48), the middle of the key's straight part from x 32 to 84, not
  // of the whole button.
  pintor.drawLine(QPointF(46, 36), QPointF(70, 60));
  pintor.drawLine(QPointF(70, 36), QPointF(46, 60));
  return p;
}

QPixmap IconoRepiteTecla() {
  QPixmap p = Lienzo(QColor(71, 78, 112));
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QColor trazo(233, 237, 244);
  pintor.setPen(QPen(trazo, 5, Qt::SolidLine, Qt::RoundCap));
  pintor.setBrush(Qt::NoBrush);
  // Three quarters of a circle, from the top clockwise round to the left.
  const QRectF circulo(24, 24, 48, 48);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at 90
  // and sweeping -270 ends at -180, the circle's leftmost point (24, 48).
  pintor.drawArc(circulo, 90 * 16, -270 * 16);
  // The head at the arc's end on the left, pointing on up round the circle.
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(trazo);
  const QPointF punta[] = {{24, 32}, {13, 50}, {35, 50}};
  pintor.drawPolygon(punta, 3);
  return p;
}

QPixmap LienzoIcono(const QColor& fondo) { return Lienzo(fondo); }

QPixmap IconoTexto(const QString& texto) { return ConTexto(QColor(71, 78, 112), texto); }

QPixmap IconoAltavoz(int valor) {
  const QColor trazo(233, 237, 244);
  const auto pluma = [&](double grosor) { return QPen(trazo, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
  QPixmap p = Lienzo(QColor(71, 78, 112));
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  // The speaker: a box and its cone.
  QPainterPath altavoz;
  altavoz.moveTo(20, 38);
  altavoz.lineTo(32, 38);
  altavoz.lineTo(50, 22);
  altavoz.lineTo(50, 74);
  altavoz.lineTo(32, 58);
  altavoz.lineTo(20, 58);
  altavoz.closeSubpath();
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(trazo);
  pintor.drawPath(altavoz);
  pintor.setBrush(Qt::NoBrush);
  // Only 0 is silent here, and any other value sounds, unlike the toggles below, where only 1
  // counts as on.
  if (valor == 0) {
    pintor.setPen(pluma(5));
    pintor.drawLine(58, 36, 78, 60);
    pintor.drawLine(78, 36, 58, 60);
  } else {
    pintor.setPen(pluma(4));
    // Both waves span 50 degrees either side of three o'clock and are centred at height 48, level
    // with the cone; they reach x 64 and x 78.
    pintor.drawArc(QRectF(44, 34, 20, 28), -50 * 16, 100 * 16);
    pintor.drawArc(QRectF(42, 24, 36, 48), -50 * 16, 100 * 16);
  }
  return p;
}

QPixmap IconoPodium() {
  QPixmap p = Lienzo(QColor(71, 78, 112));
  QPainter pintor(&p);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(233, 237, 244));
  // Second, first and third places, left to right.
  pintor.drawRect(16, 50, 22, 30);
  // The three bars have different tops but share the base line y = 80, here 34 + 46.
  pintor.drawRect(38, 34, 22, 46);
  pintor.drawRect(60, 58, 22, 22);
  pintor.setBrush(QColor(230, 190, 60));
  pintor.drawEllipse(QPointF(49, 22), 8, 8);
  return p;
}

QPixmap IconoCurva(bool activo) {
  const QColor trazo = activo ? QColor(233, 237, 244) : QColor(120, 120, 130);
  QPixmap p = Lienzo(activo ? QColor(71, 78, 112) : QColor(60, 60, 70));
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(trazo, 3));
  pintor.drawLine(18, 18, 18, 78);
  pintor.drawLine(18, 78, 80, 78);
  // The painter's brush is left at its default, none, so the open curve is stroked and not filled.
  QPainterPath curva(QPointF(22, 70));
  curva.cubicTo(QPointF(40, 20), QPointF(58, 20), QPointF(78, 56));
  pintor.setPen(QPen(activo ? QColor(255, 90, 90) : trazo, 4));
  pintor.drawPath(curva);
  return p;
}

QPixmap IconoCelda() {
  // Made on the first call and not at program load, because a QPixmap needs the GUI application to
  // exist.
  static const QPixmap p = [] {
    QPixmap celda(kLado, kLado);
    celda.fill(QColor(52, 85, 125));
    return celda;
  }();
  return p;
}

QPixmap DibujaIconoBoton(Boton b) {
  const QColor fondo(71, 78, 112);
  switch (b) {
    case Boton::Inicio: return ConTexto(QColor(40, 120, 60), QStringLiteral("\u25B6"));
    case Boton::Ajustes: return ConTexto(fondo, QStringLiteral("\u25CE"));
    case Boton::Borra: return ConTexto(fondo, QStringLiteral("\u2716"));
    case Boton::Graba: return ConTexto(fondo, QStringLiteral("\u2193"));
    case Boton::Lee: return ConTexto(fondo, QStringLiteral("\u2191"));
    case Boton::Progreso: return ConTexto(fondo, QStringLiteral("\u2197"));
    case Boton::Imprime: return ConTexto(fondo, QStringLiteral("\u25A4"));
    case Boton::Prefe: return ConTexto(fondo, QStringLiteral("\u2699"));
    case Boton::Binaural: return ConTexto(fondo, QStringLiteral("\u266B"));
    case Boton::Excel: return ConTexto(fondo, QStringLiteral("XL"));
    case Boton::Ayuda: return ConTexto(fondo, QStringLiteral("?"));
    case Boton::Vuelve: return ConTexto(QColor(130, 50, 50), QStringLiteral("\u2190"));
  }
  // Reached only by a value outside the enumerators; it gives an empty button, so the result is
  // not null and IconoBoton does not redraw it each time.
  return Lienzo(fondo);
}

// A framed letter with the lines of a caption under it; off, the lines
// are struck through.
static QPixmap IconoLeyendas(const QColor& fondo, bool encendido) {
  QPixmap p = Lienzo(fondo);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QColor trazo = encendido ? QColor(233, 237, 244) : QColor(150, 150, 160);
  pintor.setPen(QPen(trazo, 3));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(QRectF(30, 12, 36, 36));
  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(28);
  letra.setBold(true);
  pintor.setFont(letra);
  pintor.drawText(QRectF(30, 12, 36, 36), Qt::AlignCenter, QStringLiteral("a"));
  pintor.drawLine(QPointF(16, 60), QPointF(80, 60));
  pintor.drawLine(QPointF(16, 72), QPointF(64, 72));
  if (!encendido) {
    pintor.setPen(QPen(QColor(220, 80, 80), 4));
    // The slant crosses both caption lines, the lower near x = 36 and the upper near x = 65.
    pintor.drawLine(QPointF(12, 82), QPointF(84, 52));
  }
  return p;
}

QPixmap DibujaIconoConmutador(Conmutador c, int valor, int lengua) {
  const QColor fondo = valor == 1 ? QColor(90, 71, 112) : QColor(60, 60, 70);
  // Passed as tachado by the toggles whose glyph stays the same in both states; the letter toggles
  // show their state by case, weight or slant instead.
  const bool apagado = valor != 1;
  switch (c) {
    case Conmutador::Pausa: return ConTexto(fondo, QStringLiteral("\u2016"), true, false, apagado);
    case Conmutador::Sonido: return ConTexto(fondo, QStringLiteral("\u266A"), true, false, apagado);
    case Conmutador::Capital: return ConTexto(fondo, valor == 1 ? QStringLiteral("A") : QStringLiteral("a"));
    case Conmutador::Negrita:
      // The only toggle that reads lengua; the weight of the letter is the state.
      return ConTexto(fondo, lengua == 1 ? QStringLiteral("B") : QStringLiteral("N"), valor == 1);
    case Conmutador::Italica: return ConTexto(fondo, QStringLiteral("I"), false, valor == 1);
    case Conmutador::Dislexia: return ConTexto(fondo, QStringLiteral("bd"), true, false, apagado);
    case Conmutador::Leyendas: return IconoLeyendas(fondo, valor == 1);
    case Conmutador::Ayuda: return ConTexto(fondo, QStringLiteral("?"), true, false, apagado);
  }
  return Lienzo(fondo);
}

}  // namespace zev
