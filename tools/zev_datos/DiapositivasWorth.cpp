/*
 * Produces two sets of pictures for the Worth lights test: help slides from a bilingual text
 * table, and small drawn images for the side toggles and the field's pointer. The slides go
 * through GrabaDiapositivasAyuda, which gets DibujaDiapositivaWorth as its drawing callback. Each
 * toggle function passes DibujaConmutador a lambda that paints one state; GrabaGraficosWorth
 * collects those images under numbered names and saves them. The two sets share no data and can be
 * written in either order.
 */
#include "DiapositivasWorth.h"
#include "Graficos.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The array takes its size from kDiapositivasWorth: a row too many does not compile, while a
// constant raised without a new row leaves an empty slide. The test keys must stay last, since the
// program also shows the last slide as its function-key page.
const std::array<std::vector<LineaBilingue>, kDiapositivasWorth> kDiapositivas = {{
    {{"Luces de Worth", "Worth's Lights"},
     {"El paciente lleva gafas rojo-verde.", "The patient wears red-green glasses."},
     {"El filtro rojo en el ojo que indica el botón de filtro.", "The red filter on the eye the filter button shows."},
     {"Mida a la distancia de trabajo de los datos.", "Measure at the working distance of the data."}},
    {{"La figura", "The target"},
     {"Una cruz que ven los dos ojos, un cuadro y dos círculos.", "A cross both eyes see, a square and two circles."},
     {"Las partes se separan hasta que el paciente note un cambio.", "The parts move apart until the patient reports a change."},
     {"El resultado: milímetros y dioptrías prismáticas.", "The result: millimetres and prism dioptres."}},
    {{"Modos", "Modes"},
     {"Automático: un clic inicia o para la separación,", "Automatic: a click starts or stops the separation,"},
     {"el botón derecho invierte su sentido.", "the right button reverses it."},
     {"Manual: las flechas mueven la figura paso a paso.", "Manual: the arrows move the target step by step."},
     {"Flash: el rojo, el verde o ambos parpadean.", "Flash: the red, the green or both flicker."}},
    {{"Teclas de la prueba", "Test keys"},
     {"Esc o Intro   termina la prueba", "Esc or Enter   ends the test"},
     {"Flechas, 4 5 6 7   un paso (manual)", "Arrows, 4 5 6 7   one step (manual)"},
     {"M   manual o automático      L   leyendas", "M   manual or automatic      L   legends"},
     {"R   parpadeo rojo      C, V o G   parpadeo verde", "R   red flicker      C, V or G   green flicker"},
     {"F1   muestra u oculta esta página", "F1   shows or hides this page"}},
}};

const QColor kTinta(20, 20, 70);
const QColor kRojo(200, 30, 30);
const QColor kVerde(0, 160, 120);


// A hand for the manual mode, a looping arrow for the automatic drift.
QImage Auto(bool automatico) {
  return DibujaConmutador([automatico](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
    if (automatico) {
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
      // starts at 40 degrees and runs 280, to 320, leaving an 80 degree gap on the right; its
      // start, near (46, 20), lies under the arrow head.
      p.drawArc(QRectF(14, 14, 36, 36), 40 * 16, 280 * 16);
      QPainterPath punta;
      punta.moveTo(44, 8);
      punta.lineTo(50, 22);
      punta.lineTo(36, 20);
      punta.closeSubpath();
      p.fillPath(punta, kTinta);
    } else {
      p.drawLine(12, 32, 52, 32);
      p.drawLine(12, 32, 22, 22);
      p.drawLine(12, 32, 22, 42);
      p.drawLine(52, 32, 42, 22);
      p.drawLine(52, 32, 42, 42);
    }
  });
}

// A loudspeaker, with sound waves when con is true and struck out by TachaConmutador when it is
// false.
QImage SonidoImagen(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    QPainterPath altavoz;
    altavoz.moveTo(12, 24);
    altavoz.lineTo(22, 24);
    altavoz.lineTo(34, 12);
    altavoz.lineTo(34, 52);
    altavoz.lineTo(22, 40);
    altavoz.lineTo(12, 40);
    altavoz.closeSubpath();
    p.fillPath(altavoz, kTinta);
    if (con) {
      p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap));
      // Both arcs are centred on (34, 32), the middle of the speaker's wide edge. For r = 8 the
      // box is 16 wide from (26, 24), and the span from -50 to +50 degrees keeps only the side
      // facing right.
      for (int r : {8, 15}) p.drawArc(QRectF(34 - r, 32 - r, 2.0 * r, 2.0 * r), -50 * 16, 100 * 16);
    } else {
      TachaConmutador(p);
    }
  });
}

// Two lines of text under a ruler: the legends on the screen.
QImage Leyendas(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(12, 24, 52, 24);
    p.drawLine(12, 40, 40, 40);
    // Struck out last, so that the mark lies over the text lines.
    if (!con) TachaConmutador(p);
  });
}

// The glasses, the red glass on the right eye (left of the picture, as the
// patient is seen) or on the left eye.
QImage Filtro(bool izquierdo) {
  return DibujaConmutador([izquierdo](QPainter& p) {
    p.setPen(QPen(kTinta, 3));
    // The brush set here fills the picture's left circle, the patient's right eye: with izquierdo
    // false it is red and the other one green.
    p.setBrush(izquierdo ? kVerde : kRojo);
    p.drawEllipse(QRectF(6, 20, 22, 22));
    p.setBrush(izquierdo ? kRojo : kVerde);
    p.drawEllipse(QRectF(36, 20, 22, 22));
    p.drawLine(28, 30, 36, 30);
  });
}

// A flash: a lightning bolt in the colour that flickers.
QImage Flash(int modo) {
  return DibujaConmutador([modo](QPainter& p) {
    // Fills one bolt 16 units wide with x as its left edge, so a single bolt at 24 spans 24 to 40,
    // centred on 32, and the pair at 12 and 34 stands side by side without touching.
    const auto rayo = [&p](double x, const QColor& c) {
      QPainterPath r;
      r.moveTo(x + 10, 8);
      r.lineTo(x, 34);
      r.lineTo(x + 8, 34);
      r.lineTo(x + 2, 56);
      r.lineTo(x + 16, 26);
      r.lineTo(x + 8, 26);
      r.lineTo(x + 14, 8);
      r.closeSubpath();
      p.fillPath(r, c);
    };
    // Mode 0 is no flash, 1 red, 3 both; the last branch takes what remains, which for the modes
    // saved below is 2, green.
    if (modo == 0) {
      rayo(24, kTinta);
      TachaConmutador(p);
    } else if (modo == 3) {
      rayo(12, kRojo);
      rayo(34, kVerde);
    } else {
      rayo(24, modo == 1 ? kRojo : kVerde);
    }
  });
}

// The field's pointer: a thin white cross with a dark edge, seen on any
// background without hiding the target.
QImage Puntero() {
  QImage imagen(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  // The order matters: the dark strokes, 3 wide, go first and the white ones, 1 wide, over them,
  // leaving a dark rim. The arms stop at 12 and resume at 20, which keeps the middle around (16,
  // 16) open.
  for (const auto& [color, ancho] : {std::pair{QColor(20, 20, 20), 3}, std::pair{QColor(255, 255, 255), 1}}) {
    p.setPen(QPen(color, ancho));
    p.drawLine(16, 2, 16, 12);
    p.drawLine(16, 20, 16, 30);
    p.drawLine(2, 16, 12, 16);
    p.drawLine(20, 16, 30, 16);
  }
  return imagen;
}

}  // namespace

QImage DibujaDiapositivaWorth(int j, int idioma) {
  // The index wraps, so 4 gives slide 0 again, and -1, made unsigned, gives 3.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasWorth(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Worth"), kDiapositivasWorth,
                                DibujaDiapositivaWorth);
}

// Draws the whole set in memory before the first file is written. A failed save ends the run with
// its error, and the files saved before it stay on disk.
Resultado GrabaGraficosWorth(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  // The number in the name is the toggle's state: v = 1 draws the true case, so ImgFil1.png has
  // the red filter on the left eye.
  for (int v = 0; v < 2; ++v) {
    imagenes.emplace_back(QStringLiteral("ImgAuto%1.png").arg(v), Auto(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgSon%1.png").arg(v), SonidoImagen(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgLey%1.png").arg(v), Leyendas(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgFil%1.png").arg(v), Filtro(v == 1));
  }
  for (int v = 0; v < 4; ++v) imagenes.emplace_back(QStringLiteral("ImgFla%1.png").arg(v), Flash(v));
  imagenes.emplace_back(QStringLiteral("PunteroWorth.png"), Puntero());
  for (const auto& [nombre, imagen] : imagenes) {
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
