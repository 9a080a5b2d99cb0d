/*
 * Makes the Hess-Lancaster help slides, which are text only, and the cross-hair picture used as
 * the pointer. The slides go through the shared bilingual page code and the shared help writer.
 * The pointer is painted here pixel by pixel and saved as a PNG in a folder the caller names. The
 * two writers don't depend on each other and can run in either order.
 */
#include "DiapositivasHess.h"

#include <QDir>
#include <QPainter>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The array's length is kDiapositivasHess: an entry too many doesn't compile, but one too few
// leaves an empty slide at the end, so change the constant and the texts together. Slides may
// differ in their number of lines.
const std::array<std::vector<LineaBilingue>, kDiapositivasHess> kDiapositivas = {{
    {{"Hess-Lancaster", "Hess-Lancaster"},
     {"El paciente lleva gafas rojo-verde.", "The patient wears red-green glasses."},
     {"Un ojo ve las nueve dianas, el otro ve la cruz.", "One eye sees the nine targets, the other the cross."},
     {"El botón de filtro dice en qué ojo está el rojo.", "The filter button tells which eye has the red glass."},
     {"Mida a la distancia de trabajo de los datos.", "Measure at the working distance of the data."},
     {"El ojo medido se elige en la cabecera o en los datos.", "Choose the measured eye in the header or the data."}},
    {{"Colocar la cruz", "Laying the cross"},
     {"Un clic en el aviso empieza la medida.", "A click on the notice starts the measurement."},
     {"El paciente lleva la cruz con el ratón sobre la diana.", "The patient moves the cross onto the target."},
     {"Intro, Espacio o un clic anotan el punto.", "Enter, Space or a click records the point."},
     {"Flechas o 4 6 8 2   la cruz se mueve una dioptría", "Arrows or 4 6 8 2   the cross moves one dioptre"},
     {"R   parpadeo rojo      V   parpadeo verde", "R   red flicker      V   green flicker"},
     {"Esc   termina el ojo", "Esc   ends the eye"}},
    {{"Dos modos", "Two modes"},
     {"Una sola fijación: las dianas salen una a una,", "One fixation: the targets come one at a time,"},
     {"de arriba a la izquierda, fila a fila; la primera", "from the top left, row by row; the first press"},
     {"pulsación solo muestra la diana 1.", "only shows target 1."},
     {"Todas las fijaciones: se anota la diana más cercana.", "All fixations: the nearest target is recorded."},
     {"Un clic en la fila de fijación cambia de modo.", "A click on the fixation row changes the mode."},
     {"Flash: las dianas, la cruz o ambas parpadean.", "Flash: the targets, the cross or both flicker."}},
    {{"Leer los gráficos", "Reading the charts"},
     {"Cada gráfico es la pantalla reducida: la rejilla", "Each chart is the screen made small: the grid"},
     {"une las nueve dianas; en azul, donde se puso la cruz.", "joins the nine targets; in blue, where the cross was."},
     {"Un clic amplía el gráfico con los nombres de los músculos.", "A click enlarges a chart with the muscles' names."},
     {"El panel da dioptrías prismáticas o milímetros.", "The panel gives prism dioptres or millimetres."},
     {"Dioptrías: positivo hacia abajo; mm: hacia arriba.", "Dioptres: positive downwards; mm: upwards."}},
}};

}  // namespace

QImage DibujaDiapositivaHess(int j, int idioma) {
  // The index wraps, so j = 4 gives the first slide again instead of reading past the table.
  return DibujaDiapositivaBilingue(kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()], idioma,
                                   QColor(60, 60, 100));
}

Resultado GrabaDiapositivasHess(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Hess"), kDiapositivasHess, DibujaDiapositivaHess);
}

QImage DibujaPunteroHess() {
  QImage imagen(32, 32, QImage::Format_ARGB32);
  // The image starts with undefined pixels; clearing them to transparent leaves just the four arms
  // visible.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  // Grey on a dark edge: seen on light and dark backgrounds alike; the
  // arms start 7 pixels out, clear of the cross's gap.
  for (const auto& [color, ancho] : {std::pair{QColor(30, 30, 30), 3}, std::pair{QColor(200, 200, 200), 1}}) {
    // The dark pass, 3 wide, comes first and the light one, 1 wide, goes over its middle, leaving
    // a dark pixel on either side. In the other order the dark line would hide the light one. Flat
    // caps keep the wide pen from reaching into the open centre.
    p.setPen(QPen(color, ancho, Qt::SolidLine, Qt::FlatCap));
    // Each pair is a direction from the centre (16, 16). The right arm runs from (23, 16) to (31,
    // 16) and the left from (9, 16) to (1, 16), so both stay within the 32 pixels.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
      p.drawLine(16 + 7 * dx, 16 + 7 * dy, 16 + 15 * dx, 16 + 15 * dy);
  }
  return imagen;
}

Resultado GrabaGraficosHess(const QString& carpeta) {
  // mkpath also succeeds when the folder already exists, so a repeated run passes.
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  // PNG keeps the transparency, which a JPEG would lose.
  return GrabaImagen(carpeta + QStringLiteral("/PunteroHess.png"), DibujaPunteroHess(), "PNG");
}

}  // namespace zev
