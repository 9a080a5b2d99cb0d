/*
 * Produces two sets of images for a fixation disparity test: text-only help slides and the small
 * pictures of its toggles. The slides come straight from a bilingual table through the shared page
 * drawing. Each toggle picture is a short lambda of painter calls run by DibujaConmutador, and two
 * of the kinds are struck out for their off state. The pictures are all drawn in memory first,
 * then saved one by one as PNG until one fails.
 */
#include "DiapositivasDispar.h"
#include "Graficos.h"

#include <QDir>
#include <QPainter>

#include <array>
#include <functional>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// Each entry is a title and its lines, as Spanish and English pairs. The position is the slide's
// index, and the last two also serve as help during a test, so reordering them changes what the
// patient is shown there.
const std::array<std::vector<LineaBilingue>, kDiapositivasDispar> kDiapositivas = {{
    {{"Disparidad de fijación", "Fixation Disparity"},
     {"El paciente lleva gafas rojo-cián.", "The patient wears red-cyan glasses."},
     {"Un ojo ve la cruz y el otro la flecha.", "One eye sees the cross and the other the arrow."},
     {"La cruz y la flecha se ven a su tamaño real.", "Cross and arrow are drawn at their true size."}},
    {{"Medida", "Reading"},
     {"El paciente alinea la flecha con el brazo de la cruz", "The patient aligns the arrow with the arm of the cross"},
     {"y pulsa Intro o el botón del ratón.", "and presses Enter or the mouse button."},
     {"El desvío se da en dioptrías prismáticas o minutos de arco.", "The offset is given in prism dioptres or minutes of arc."}},
    {{"Teclas de una serie", "Keys of a series"},
     {"Flechas, 4 6 8 2   mueven la flecha", "Arrows, 4 6 8 2   move the arrow"},
     {"Intro o clic   anota la medida      Esc   termina", "Enter or click   takes the reading      Esc   ends"},
     {"F3   letras de fondo   F4 F5 tamaño   F6 F7 círculo   F8 F9 gris", "F3   letter background   F4 F5 size   F6 F7 circle   F8 F9 grey"},
     {"L   leyendas      F1   muestra u oculta esta página", "L   legends      F1   shows or hides this page"}},
    {{"Teclas de la curva", "Keys of the curve"},
     {"Elija el prisma y pulse Medida.", "Choose the prism and press Measure."},
     {"Intro o clic   anota la medida      Esc   vuelve al prisma", "Enter or click   takes the reading      Esc   back to the prism"},
     {"Fin   dibuja la curva", "End   draws the curve"},
     {"F1   muestra u oculta esta página", "F1   shows or hides this page"}},
}};

const QColor kTinta(20, 20, 70);
const QColor kRojo(200, 30, 30);
const QColor kCian(0, 150, 170);


// Letters around a clear disc.
QImage Periferia(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    QFont letra(QStringLiteral("Arial"));
    // A size in pixels rather than points keeps the letters the same whatever the image's
    // resolution setting.
    letra.setPixelSize(11);
    p.setFont(letra);
    p.setPen(kTinta);
    // Writes only the border of a 4 x 4 grid, 12 letters, and the four inner places stay empty as
    // the clear centre. Columns lie at x = 6, 21, 36 and 51.
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k)
        if (j == 0 || j == 3 || k == 0 || k == 3) p.drawText(QPointF(6 + 15 * k, 14 + 15 * j), QStringLiteral("a"));
    // Comes last so that the strike lies over the letters.
    if (!con) TachaConmutador(p);
  });
}

// The arrow under the cross (horizontal), left of it (vertical), or both.
QImage Orientacion(int o) {
  return DibujaConmutador([o](QPainter& p) {
    p.setPen(QPen(kTinta, 3));
    // The cross is centred on (36, 24) with arms of 14 pixels; both arrows are placed from its arm
    // ends.
    p.drawLine(36, 10, 36, 38);
    p.drawLine(22, 24, 50, 24);
    p.setPen(QPen(kRojo, 3));
    // True for 0 and 2, while the test further down is true for 1 and 2, so 2 draws both arrows.
    // This tip, at y = 42, stays 4 pixels below the arm's end at 38.
    if (o != 1) {
      p.drawLine(36, 42, 36, 58);
      p.drawLine(36, 42, 32, 49);
      p.drawLine(36, 42, 40, 49);
    }
    // Mirrors the same gap sideways: the tip at x = 18 is 4 pixels from the arm's end at 22.
    if (o != 0) {
      p.drawLine(18, 24, 4, 24);
      p.drawLine(18, 24, 11, 20);
      p.drawLine(18, 24, 11, 28);
    }
  });
}

QImage Flecha(bool cian) {
  return DibujaConmutador([cian](QPainter& p) {
    // The two colours match the red-cyan glasses described on the first slide.
    p.setPen(QPen(cian ? kCian : kRojo, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(32, 10, 32, 54);
    p.drawLine(32, 10, 20, 26);
    p.drawLine(32, 10, 44, 26);
  });
}

// A rising curve over two axes.
QImage Curva(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    p.setPen(QPen(kTinta, 2));
    p.drawLine(8, 56, 58, 56);
    p.drawLine(8, 56, 8, 6);
    p.setPen(QPen(kRojo, 3));
    // Pixel y grows downwards, so y falling from 50 to 10 makes the curve rise.
    p.drawPolyline(QPolygonF({QPointF(10, 50), QPointF(24, 40), QPointF(36, 34), QPointF(48, 20), QPointF(56, 10)}));
    if (!con) TachaConmutador(p);
  });
}

}  // namespace

QImage DibujaDiapositivaDispar(int j, int idioma) {
  // A reference into the constant table, so no text is copied. The index wraps, and 4 gives the
  // first slide again.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasDispar(const QString& carpetaPrograma) {
  // No picture is added to these pages, so the callback returns the text page as it is.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Dispar"), kDiapositivasDispar,
                                DibujaDiapositivaDispar);
}

Resultado GrabaGraficosDispar(const QString& carpeta) {
  // mkpath also creates missing parent folders and succeeds when the folder already exists, so
  // repeated runs work.
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  // The number in the file name is the toggle's state: 0 for off or red, 1 for on or cyan.
  // Changing either side alone would give a button the wrong picture.
  for (int v = 0; v < 2; ++v) {
    imagenes.emplace_back(QStringLiteral("ImgPer%1.png").arg(v), Periferia(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgFle%1.png").arg(v), Flecha(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgCur%1.png").arg(v), Curva(v == 1));
  }
  // Orientation has three states, which makes nine pictures in all.
  for (int v = 0; v < 3; ++v) imagenes.emplace_back(QStringLiteral("ImgHor%1.png").arg(v), Orientacion(v));
  for (const auto& [nombre, imagen] : imagenes) {
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    // Stops at the first failure and passes its result on; pictures saved before it remain in the
    // folder.
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
