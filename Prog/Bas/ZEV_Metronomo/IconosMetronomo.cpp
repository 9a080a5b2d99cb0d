/*
 * Draws the pictures of the tests, sounds, pointer choice, metronome and report in code, with no
 * image files. Each function opens a Pintor on a fresh canvas from LienzoIcono, draws at fixed
 * pixel positions and returns what Termina hands over. Nothing is kept between calls, so a picture
 * depends only on its argument. In the functions that switch on a type, a number without a case of
 * its own gets the last drawing.
 */
#include "IconosMetronomo.h"

#include "IconosBarra.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace zev::metronomo {
namespace {

const QColor kTrazo(233, 237, 244);
// Marks the off state: the hidden pointer's outline and the stopped metronome.
const QColor kApagado(120, 120, 130);

// The symbol is drawn on a 96-pixel button.
class Pintor {
 public:
  Pintor() : m_p(LienzoIcono()), m_pintor(&m_p) {
    m_pintor.setRenderHint(QPainter::Antialiasing);
    m_pintor.setPen(QPen(kTrazo, 3));
    m_pintor.setBrush(Qt::NoBrush);
  }
  // Lets p->drawLine reach the painter; helpers that need the bare pointer call it by name.
  QPainter* operator->() { return &m_pintor; }
  QPixmap Termina() {
    // The painter must let go of the pixmap before it is handed out, so nothing can be drawn after
    // this.
    m_pintor.end();
    return m_p;
  }

 private:
  // Declared before the painter, because members are built in this order and the painter opens on
  // this pixmap.
  QPixmap m_p;
  QPainter m_pintor;
};

// A loudspeaker on the left half.
void Altavoz(QPainter* p) {
  QPainterPath a;
  a.moveTo(18, 40);
  a.lineTo(28, 40);
  a.lineTo(42, 28);
  a.lineTo(42, 68);
  a.lineTo(28, 56);
  a.lineTo(18, 56);
  a.closeSubpath();
  // fillPath uses neither the current pen nor the brush, so the caller's settings stay as they
  // were.
  p->fillPath(a, kTrazo);
}

}  // namespace

QPixmap IconoPrueba(int tipo) {
  Pintor p;
  switch (tipo) {
    case 0: {  // five footprints, left and right in turn
      p->setPen(Qt::NoPen);
      p->setBrush(kTrazo);
      // Left edges run 14, 28, 42, 56, 70; even steps lie low at 52 and odd ones high at 24.
      for (int k = 0; k < 5; ++k) p->drawEllipse(QRectF(14 + 14 * k, k % 2 ? 24 : 52, 10, 18));
      break;
    }
    case 1: {  // the four corners' squares, touched ones paler
      const std::array<QPointF, 4> esquinas = {QPointF(14, 14), QPointF(62, 14), QPointF(62, 62), QPointF(14, 62)};
      p->setPen(Qt::NoPen);
      for (int i = 0; i < 4; ++i) {
        // The same two colours the four-corner test gives its touched and untouched squares.
        p->setBrush(i < 2 ? QColor(255, 255, 128) : QColor(255, 255, 192));
        p->drawRect(QRectF(esquinas[i], QSizeF(20, 20)));
      }
      break;
    }
    case 2: {  // one coloured square in a corner, the centre to stop
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(0, 192, 0));
      p->drawRect(QRectF(62, 14, 20, 20));
      p->setPen(QPen(kTrazo, 3, Qt::DashLine));
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRectF(30, 38, 36, 36));
      break;
    }
    default: {  // four panels in the game's colours
      const std::array<QColor, 4> colores = {QColor(0, 192, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                             QColor(255, 255, 0)};
      // Sides of 28 starting at 18 and 50 leave a gap of 4 between panels.
      const std::array<QPointF, 4> lugares = {QPointF(18, 18), QPointF(50, 18), QPointF(50, 50), QPointF(18, 50)};
      p->setPen(Qt::NoPen);
      for (int i = 0; i < 4; ++i) {
        p->setBrush(colores[i]);
        p->drawRoundedRect(QRectF(lugares[i], QSizeF(28, 28)), 5, 5);
      }
      break;
    }
  }
  return p.Termina();
}

QPixmap IconoSonido(int tipo) {
  Pintor p;
  switch (tipo) {
    case 0:  // a speaker, crossed out
      Altavoz(p.operator->());
      p->drawLine(52, 36, 76, 60);
      p->drawLine(76, 36, 52, 60);
      break;
    case 1:  // a speaker and its waves
      Altavoz(p.operator->());
      // Qt counts arc angles in sixteenths of a degree from three o'clock, so each wave spans 60
      // degrees below to 60 above, facing away from the speaker.
      p->drawArc(QRectF(40, 34, 16, 28), -60 * 16, 120 * 16);
      p->drawArc(QRectF(40, 24, 30, 48), -60 * 16, 120 * 16);
      p->drawArc(QRectF(40, 14, 44, 68), -60 * 16, 120 * 16);
      break;
    case 2: {  // piano keys
      p->setBrush(kTrazo);
      p->drawRect(QRectF(16, 24, 64, 48));
      p->setPen(QPen(QColor(71, 78, 112), 2));
      // Five white keys share the 64 pixels, 12.8 each, so the dividers fall at 28.8, 41.6, 54.4
      // and 67.2.
      for (int k = 1; k < 5; ++k) p->drawLine(QPointF(16 + 12.8 * k, 24), QPointF(16 + 12.8 * k, 72));
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(20, 20, 30));
      // Black keys are centred on dividers 1, 2 and 4; the third has none, which gives the
      // keyboard its gap.
      for (int k : {1, 2, 4}) p->drawRect(QRectF(16 + 12.8 * k - 4, 24, 8, 28));
      break;
    }
    case 3: {  // xylophone bars, shorter to the right
      p->setPen(Qt::NoPen);
      const std::array<QColor, 5> colores = {QColor(230, 80, 80), QColor(240, 170, 60), QColor(240, 230, 80),
                                             QColor(90, 200, 90), QColor(80, 140, 230)};
      for (int k = 0; k < 5; ++k) {
        p->setBrush(colores[k]);
        // The top drops 5 while the height loses 10, so every bar stays centred on y 48: 18 + 30
        // for the first, 38 + 10 for the last.
        p->drawRect(QRectF(16 + 13 * k, 18 + 5 * k, 10, 60 - 10 * k));
      }
      break;
    }
    case 4: {  // bassoon: a long tube with its bent mouthpiece
      p->setPen(QPen(QColor(170, 110, 60), 9, Qt::SolidLine, Qt::RoundCap));
      p->drawLine(56, 14, 56, 82);
      p->setPen(QPen(kTrazo, 3, Qt::SolidLine, Qt::RoundCap));
      // Starts on the tube's centre line and is drawn after it, so the joint shows on top. The
      // brush is still empty, which keeps the curve a plain stroke.
      QPainterPath boquilla(QPointF(56, 40));
      boquilla.cubicTo(QPointF(40, 40), QPointF(30, 30), QPointF(26, 18));
      p->drawPath(boquilla);
      break;
    }
    default: {  // flute: a level tube with its holes
      p->setPen(QPen(QColor(200, 205, 215), 8, Qt::SolidLine, Qt::RoundCap));
      p->drawLine(12, 48, 84, 48);
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(40, 40, 50));
      for (int k = 0; k < 5; ++k) p->drawEllipse(QPointF(34 + 10 * k, 48), 2, 2);
      break;
    }
  }
  return p.Termina();
}

QPixmap IconoPuntero(int opcion) {
  Pintor p;
  QPainterPath flecha;
  flecha.moveTo(32, 18);
  flecha.lineTo(32, 70);
  flecha.lineTo(44, 58);
  flecha.lineTo(54, 78);
  flecha.lineTo(62, 74);
  flecha.lineTo(52, 54);
  flecha.lineTo(68, 54);
  flecha.closeSubpath();
  // Only 1 gives the solid arrow; any other value gives the grey outline with a red bar across it.
  if (opcion == 1) {
    p->fillPath(flecha, kTrazo);
  } else {
    p->setPen(QPen(kApagado, 3));
    p->drawPath(flecha);
    p->setPen(QPen(QColor(230, 80, 80), 5, Qt::SolidLine, Qt::RoundCap));
    p->drawLine(18, 78, 78, 18);
  }
  return p.Termina();
}

QPixmap IconoMetronomo(bool enMarcha) {
  Pintor p;
  const QColor trazo = enMarcha ? kTrazo : kApagado;
  QPainterPath cuerpo;
  cuerpo.moveTo(38, 14);
  cuerpo.lineTo(58, 14);
  cuerpo.lineTo(74, 82);
  cuerpo.lineTo(22, 82);
  cuerpo.closeSubpath();
  p->setPen(QPen(trazo, 3));
  p->drawPath(cuerpo);
  // The pendulum stands upright at rest and leans while it beats.
  const QPointF eje(48, 72);
  const QPointF punta = enMarcha ? QPointF(66, 24) : QPointF(48, 22);
  p->drawLine(eje, punta);
  p->setPen(Qt::NoPen);
  p->setBrush(enMarcha ? QColor(240, 200, 70) : kApagado);
  // Six tenths of the way from the pivot to the tip: (48, 42) at rest and (58.8, 43.2) while
  // beating, so the weight follows the rod.
  const QPointF pesa = eje + (punta - eje) * 0.6;
  p->drawRect(QRectF(pesa.x() - 5, pesa.y() - 4, 10, 8));
  return p.Termina();
}

QPixmap IconoInforme() {
  Pintor p;
  p->setPen(QPen(kTrazo, 3));
  p->setBrush(QColor(250, 250, 245));
  p->drawRect(QRectF(26, 14, 44, 68));
  p->setPen(QPen(kTrazo, 2));
  p->drawLine(32, 24, 64, 24);
  for (int k = 0; k < 5; ++k) {
    // Rows at 36, 45, 54, 63 and 72, in two columns, all inside the page, which ends at 82.
    const double y = 36 + 9 * k;
    p->drawLine(QPointF(32, y), QPointF(44, y));
    p->drawLine(QPointF(50, y), QPointF(64, y));
  }
  return p.Termina();
}

}  // namespace zev::metronomo
