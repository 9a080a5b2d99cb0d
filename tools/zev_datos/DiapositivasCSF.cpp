/*
 * Makes the help pages, pointer toggle pictures and default table file of the contrast test. For a
 * help page, DibujaDiapositivaCSF first has the bilingual text painted by the shared page code and
 * then opens a painter on the result to add an illustration in the lower part. The illustrations
 * come from Parche, DibujaFlechas and DibujaRegla, chosen by page index. The Graba functions are
 * separate entry points, each given its own target folder, and they report failure through
 * Resultado.
 */
#include "DiapositivasCSF.h"

#include "FiguraCSF.h"
#include "PaginaAyuda.h"
#include "TablasCSF.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <array>
#include <vector>

namespace zev {
namespace {

const std::array<std::vector<LineaBilingue>, kDiapositivasCSF> kDiapositivas = {{
    {{"Sensibilidad al contraste", "Contrast sensitivity"},
     {"Se busca el contraste más bajo al que se ve", "The test finds the lowest contrast at which"},
     {"la orientación de unas líneas, en cinco", "the direction of the lines is seen, at five"},
     {"frecuencias espaciales y para cada ojo.", "spatial frequencies and for each eye."}},
    {{"Colocación", "Seating"},
     {"El paciente se sienta a la distancia de trabajo", "The patient sits at the working distance"},
     {"del panel de datos, con la pantalla a la altura", "of the data panel, the screen at the height"},
     {"de los ojos y sin reflejos. Tape el otro ojo.", "of the eyes, without glare. Cover the other eye."}},
    {{"Comprobar la figura", "Checking the patch"},
     {"En Calibración, mida el lado de la figura y la", "In Calibration, measure the side of the patch and"},
     {"tira de 12 ciclos por grado con una regla; corrija", "the 12 cycles-per-degree strip with a ruler;"},
     {"con el ajuste X. A 400 cm, 6 c/g: periodo 11,6 mm.", "correct with the X adjustment. At 400 cm, 6 c/d: 11.6 mm."}},
    {{"Respuestas del paciente", "The patient's answers"},
     {"Flechas izquierda, arriba o derecha: la inclinación", "Left, up or right arrow: the tilt of the lines."},
     {"de las líneas. Flecha abajo: no se ven.", "Down arrow: not seen."},
     {"También el teclado numérico: 4, 8, 6 y 2.", "The keypad too: 4, 8, 6 and 2."}},
    {{"Teclas del operador", "Operator keys"},
     {"F1 esta página  ·  F3 puntero  ·  Esc fin del ojo", "F1 this page  ·  F3 pointer  ·  Esc ends the eye"},
     {"+ / - contraste  ·  * / / frecuencia  ·  = ojo siguiente", "+ / - contrast  ·  * / / frequency  ·  = next eye"},
     {". visto  ·  0 no visto  ·  Intro deshace  ·  ( ) sonido", ". seen  ·  0 missed  ·  Enter undoes  ·  ( ) sound"}},
}};

// A small vertical grating patch, as the test shows it.
QImage Parche(int lado, csf::Orientacion o) {
  QImage img(lado, lado, QImage::Format_RGB32);
  csf::Figura f;
  f.contraste = 40;
  f.orientacion = o;
  // Ties the frequency to the size, so that six cycles span the patch at any side: 160 pixels give
  // a period of about 26.7 pixels and 120 pixels give 20.
  f.ciclosPorPixel = 6.0 / lado;
  csf::DibujaFigura(img, f);
  return img;
}

// The arrow keys, each with the direction it answers.
void DibujaFlechas(QPainter& p, QRectF zona) {
  const double lado = 70;
  // Key centres in the order left, up, right, down; angulos below follows the same order. With
  // keys of 70 pixels, steps of 90 across and 80 upwards leave gaps of 20 and 10.
  const std::array<QPointF, 4> centros = {QPointF(zona.center().x() - 90, zona.bottom() - 45),
                                          QPointF(zona.center().x(), zona.bottom() - 125),
                                          QPointF(zona.center().x() + 90, zona.bottom() - 45),
                                          QPointF(zona.center().x(), zona.bottom() - 45)};
  // The arrow path points right. Qt turns clockwise on screen because y grows downwards, so 270
  // points up and 90 points down.
  const std::array<double, 4> angulos = {180, 270, 0, 90};
  for (int k = 0; k < 4; ++k) {
    const QRectF tecla(centros[k].x() - lado / 2, centros[k].y() - lado / 2, lado, lado);
    p.setPen(QPen(QColor(20, 20, 70), 3));
    p.setBrush(QColor(233, 237, 244));
    p.drawRoundedRect(tecla, 10, 10);
    // Saving and restoring keeps each key's shift and turn from adding to those of the next one.
    p.save();
    p.translate(centros[k]);
    p.rotate(angulos[k]);
    QPainterPath flecha;
    flecha.moveTo(22, 0);
    flecha.lineTo(0, -16);
    flecha.lineTo(0, -6);
    flecha.lineTo(-20, -6);
    flecha.lineTo(-20, 6);
    flecha.lineTo(0, 6);
    flecha.lineTo(0, 16);
    flecha.closeSubpath();
    p.fillPath(flecha, QColor(20, 20, 70));
    p.restore();
  }
}

// A ruler over a strip of bars, the period marked.
void DibujaRegla(QPainter& p, QRectF zona) {
  const double periodo = 40;
  for (int x = 0; x < zona.width(); ++x) {
    // The grey stays between 38 and 218, inside the 0 to 255 that QColor accepts: x = 0 gives the
    // lightest column and x = 20, half a period on, the darkest.
    const int g = static_cast<int>(128 + 90 * std::cos(2 * 3.14159265358979 * x / periodo));
    p.setPen(QColor(g, g, g));
    p.drawLine(QPointF(zona.left() + x, zona.top()), QPointF(zona.left() + x, zona.top() + 60));
  }
  const QRectF regla(zona.left(), zona.top() + 70, zona.width(), 40);
  p.setPen(QPen(QColor(20, 20, 70), 2));
  p.setBrush(QColor(240, 220, 140));
  p.drawRect(regla);
  // The drawn ruler uses 4 pixels a millimetre, with a longer tick at every tenth. One period of
  // 40 pixels therefore spans exactly ten divisions.
  for (int mm = 0; mm * 4 <= zona.width(); ++mm)
    p.drawLine(QPointF(regla.left() + 4 * mm, regla.top()), QPointF(regla.left() + 4 * mm, regla.top() + (mm % 10 == 0 ? 20 : 10)));
  p.setPen(QPen(QColor(192, 0, 0), 3));
  // The red mark is one period long and starts at a light peak, so it ends at the next one. It
  // lies 12 pixels above the strip, outside the given rectangle, and the caller must leave that
  // room.
  p.drawLine(QPointF(zona.left(), zona.top() - 12), QPointF(zona.left() + periodo, zona.top() - 12));
}

}  // namespace

QImage DibujaDiapositivaCSF(int j, int idioma) {
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  QImage pagina = DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
  QPainter p(&pagina);
  // The band for the illustrations, from 55 to 95 percent of the page height. The drawings take
  // only their vertical placing from it; their horizontal positions are fixed pixels.
  const QRectF abajo(0, kAltoPaginaAyuda * 0.55, kAltoPaginaAyuda * 1.5, kAltoPaginaAyuda * 0.4);
  switch (j) {
    case 0:
      for (int k = 0; k < 3; ++k)
        p.drawImage(QPointF(200 + 200.0 * k, abajo.top()), Parche(160, static_cast<csf::Orientacion>(k + 1)));
      break;
    case 1: {
      // The eye, the distance and the screen.
      p.setPen(QPen(QColor(20, 20, 70), 4));
      p.drawEllipse(QPointF(180, abajo.center().y()), 30, 20);
      p.drawLine(QPointF(230, abajo.center().y()), QPointF(700, abajo.center().y()));
      p.drawRect(QRectF(720, abajo.top(), 20, abajo.height()));
      p.drawImage(QPointF(750, abajo.center().y() - 60), Parche(120, csf::Orientacion::Vertical));
      break;
    }
    // Starting 40 pixels lower makes room for the red mark. Strip, gap and ruler need 60 + 10 + 40
    // = 110 of the 120 pixels of height.
    case 2: DibujaRegla(p, QRectF(200, abajo.top() + 40, 560, 120)); break;
    case 3: DibujaFlechas(p, QRectF(300, abajo.top(), 360, abajo.height())); break;
    default: break;
  }
  return pagina;
}

Resultado GrabaDiapositivasCSF(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_CSF"), kDiapositivasCSF, DibujaDiapositivaCSF);
}

QImage DibujaConmutadorCSF(bool activo) {
  constexpr int kLado = 64;
  QImage imagen(kLado, kLado, QImage::Format_ARGB32);
  imagen.fill(QColor(233, 237, 244));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath flecha;
  flecha.moveTo(20, 10);
  flecha.lineTo(20, 50);
  flecha.lineTo(30, 40);
  flecha.lineTo(37, 55);
  flecha.lineTo(43, 52);
  flecha.lineTo(36, 38);
  flecha.lineTo(49, 38);
  flecha.closeSubpath();
  // Filled first and outlined afterwards, so the dark edge lies on top of the white and the arrow
  // stands out from the pale background.
  p.fillPath(flecha, Qt::white);
  p.setPen(QPen(QColor(20, 20, 70), 2.5));
  p.drawPath(flecha);
  if (!activo) {
    p.setPen(QPen(QColor(192, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 54), QPointF(54, 10));
  }
  return imagen;
}

Resultado GrabaConmutadoresCSF(const QString& carpetaGraficos) {
  // mkpath also succeeds when the folder is already there, so the pictures can be written again
  // over earlier ones.
  if (!QDir().mkpath(carpetaGraficos)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpetaGraficos);
  for (bool activo : {true, false}) {
    const QString ruta = carpetaGraficos + (activo ? QStringLiteral("/PunteroSi.png") : QStringLiteral("/PunteroNo.png"));
    if (!DibujaConmutadorCSF(activo).save(ruta, "PNG")) return Resultado::Fallo(QStringLiteral("cannot write ") + ruta);
  }
  return Resultado::Bien();
}

Resultado GrabaCSFdefecto(const QString& carpetaPref) {
  // The slash is added here, so carpetaPref comes without one. The result of the table writer is
  // returned unchanged.
  return csf::GrabaTablasDefecto(carpetaPref + QStringLiteral("/CSFdefecto"), csf::TablasDefecto());
}

}  // namespace zev
