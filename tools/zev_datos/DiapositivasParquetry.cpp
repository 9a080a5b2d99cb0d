/*
 * Supplies the text of the parquetry's five help slides and joins it to the shared helpers that
 * lay out a bilingual page and save a set of them. A slide is just its entry in the table, with no
 * drawing added, so changing the help means editing the table alone. The saving function passes
 * the drawing function on, to be called with a slide index and a language.
 */
#include "DiapositivasParquetry.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// Each pair is one line in both languages, Spanish first, so a line can't be added to one language
// alone. The table's length is fixed by the header's constant: an extra slide doesn't compile
// until it is raised, and raising it without adding a slide leaves an empty one.
const std::array<std::vector<LineaBilingue>, kDiapositivasParquetry> kDiapositivas = {{
    {{"El modelo y el campo", "The model and the field"},
     {"A un lado se ve el modelo; al otro, el campo de trabajo.", "The model shows on one side; the work field on the other."},
     {"Construya en el campo la figura del modelo", "Build the model's figure in the field"},
     {"con las mismas piezas y los mismos colores.", "with the same pieces and the same colours."},
     {"Pulse Hecho cuando la construcción esté terminada.", "Press Check when the construction is finished."}},
    {{"Las piezas", "The pieces"},
     {"Cuadrados, rombos y triángulos, en cuatro colores.", "Squares, rhombi and triangles, in four colours."},
     {"Los botones de la tira sacan una pieza nueva al campo.", "The strip's buttons bring a new piece into the field."},
     {"Arrastre la pieza desde su centro; gírela desde un borde.", "Drag a piece by its middle; turn it by an edge."},
     {"Cerca de otra pieza, encaja sola; las flechas la ajustan.", "Near another piece it snaps in; the arrows nudge it."}},
    {{"Transformaciones", "Transformations"},
     {"El panel de giro elige cómo se transforma el modelo:", "The rotation panel chooses how the model is transformed:"},
     {"sin cambio, giros de 90, 180 y -90 grados,", "no change, turns of 90, 180 and -90 degrees,"},
     {"reflexión vertical u horizontal, o al azar.", "vertical or horizontal reflection, or at random."},
     {"La construcción debe mostrar el modelo transformado.", "The construction must show the transformed model."}},
    {{"Silueta", "Silhouette"},
     {"Con la silueta, el modelo se ve como una sola forma", "With the silhouette the model shows as one shape"},
     {"sin las líneas entre sus piezas.", "without the lines between its pieces."},
     {"El botón de la izquierda la pone y la quita.", "The button on the left turns it on and off."},
     {"El tiempo de presentación oculta el modelo al cumplirse.", "The presentation time hides the model when it is up."}},
    {{"El esquema de la pantalla", "The screen plan"},
     {"El esquema bajo los colores muestra dónde va cada parte.", "The plan under the colours shows where each part goes."},
     {"Un clic en la zona amarilla pasa los botones al otro lado.", "A click on the yellow zone moves the buttons to the other side."},
     {"Un clic en la zona lisa pone modelo y campo en columna o en fila.", "A click on the plain area stacks model and field or sets them side by side."},
     {"Un clic en la M pone el modelo primero o segundo.", "A click on the M puts the model first or second."}},
}};

}  // namespace

QImage DibujaDiapositivaParquetry(int j, int idioma) {
  // The cast comes before the remainder, so the index can't be negative or past the end. j = 7
  // gives 7 % 5 = 2, the transformations. A negative j does not count back from the end: -1
  // becomes the largest size_t, whose remainder by 5 is 0, the first slide.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  // The language goes to the helper as it came, since the entry holds both texts and the choice is
  // made there.
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasParquetry(const QString& carpetaPrograma) {
  // Count and table length are the same constant, so an index below the count stays within the
  // table without wrapping.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Parquetry"), kDiapositivasParquetry,
                                DibujaDiapositivaParquetry, QStringLiteral(".jpg"));
}

}  // namespace zev
