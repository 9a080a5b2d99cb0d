/*
 * Keeps the wording of the tangram help slides in both languages and produces the pictures from
 * it. DibujaDiapositivaTangram selects one slide's list of line pairs and passes it on with the
 * language and colour. GrabaDiapositivasTangram starts the saving by giving the shared writer the
 * sub-folder, the slide count, the drawing function and the file suffix.
 */
#include "DiapositivasTangram.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The constant fixes the array size: a fifth list would not compile until kDiapositivasTangram is
// raised. The vectors are filled during start-up, so an initialiser of a global in another source
// file must not draw slides, as it might run before the table is ready.
const std::array<std::vector<LineaBilingue>, kDiapositivasTangram> kDiapositivas = {{
    {{"Las siete piezas", "The seven pieces"},
     {"Cubra la silueta con las siete piezas del tangram:", "Cover the silhouette with the seven tangram pieces:"},
     {"dos triángulos grandes, uno mediano, dos pequeños,", "two large triangles, a middle one, two small ones,"},
     {"un cuadrado y un paralelogramo.", "a square and a parallelogram."},
     {"Arrastre cada pieza con el ratón hasta su sitio.", "Drag each piece with the mouse to its place."}},
    {{"Girar y encajar", "Turning and snapping"},
     {"Un clic en una pieza la gira; los botones la giran y la voltean.", "A click on a piece turns it; the buttons turn and flip it."},
     {"Con el modo centro la pieza gira sobre su centro,", "In centre mode a piece turns about its centre,"},
     {"si no, sobre la esquina más cercana.", "otherwise about the nearest corner."},
     {"Cerca del borde de la silueta o de otra pieza, encaja sola.", "Near the silhouette's edge or another piece, it snaps in."}},
    {{"Elegir figuras", "Choosing figures"},
     {"El botón de figuras muestra los grupos y sus figuras.", "The figures button shows the groups and their figures."},
     {"Marque las figuras que quiera presentar después.", "Mark the figures you want to present next."},
     {"El esquema da el tiempo de las figuras ya presentadas.", "The scheme shows the time of the figures presented before."}},
    {{"Botones de la izquierda", "Buttons on the left"},
     {"Sonido: con o sin sonido al encajar y al resolver.", "Sound: with or without sound on snapping and solving."},
     {"Centro: las piezas giran sobre su centro o sobre una esquina.", "Centre: pieces turn about their centre or a corner."},
     {"Juego de mesa: el terapeuta confirma cada figura.", "Board game: the therapist confirms each figure."},
     {"Líneas: muestra las piezas de la solución sobre la silueta.", "Lines: shows the solution's pieces over the silhouette."}},
}};

}  // namespace

QImage DibujaDiapositivaTangram(int j, int idioma) {
  // The cast comes before the remainder so that the arithmetic is unsigned: j = 4 wraps to the
  // first slide, and -1 gives the last of the four.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasTangram(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Tangram"), kDiapositivasTangram,
                                DibujaDiapositivaTangram, QStringLiteral(".JPG"));
}

}  // namespace zev
