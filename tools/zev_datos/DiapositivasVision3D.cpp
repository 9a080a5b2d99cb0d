/*
 * Turns a constant table of Spanish and English text lines into the stereo viewer's help slides.
 * GrabaDiapositivasVision3D gives GrabaDiapositivasAyuda the sub-folder name, the slide count and
 * a callback. The callback takes the table row for the slide index and passes it, with the
 * language and a colour, to DibujaDiapositivaBilingue.
 */
#include "DiapositivasVision3D.h"

#include "PaginaAyuda.h"

#include <array>
#include <vector>

namespace zev {
namespace {

// One inner vector per slide and one pair per text line, Spanish first, so slides can differ in
// length.
const std::array<std::vector<LineaBilingue>, 4> kDiapositivas = {{
    {{"Visión 3D", "3D Vision"},
     {"Parejas de imágenes para el ojo izquierdo y el derecho,", "Picture pairs for the left and the right eye,"},
     {"vistas como anaglifo con gafas de colores", "seen as an anaglyph through coloured glasses"},
     {"o lado a lado para fusión libre.", "or side by side for free fusion."}},
    {{"Pantalla de control", "Control screen"},
     {"Datos: distancia de trabajo, nivel y figura.", "Data: working distance, level and figure."},
     {"Gris equilibra los canales de color.", "Grey balances the colour channels."},
     {"La vista previa sigue a cada cambio.", "The preview follows every change."}},
    {{"Teclas", "Keys"},
     {"Flechas   mueven las imágenes", "Arrows   move the pictures"},
     {"+ y -   cambian el tamaño", "+ and -   change the size"},
     {"Espacio   siguiente figura      M   marca la vista", "Space   next figure      M   marks the view"},
     {"F1   muestra u oculta esta página", "F1   shows or hides this page"}},
    {{"Visión 3D: parches de Gabor", "3D Vision: Gabor patches"},
     {"Cada pareja muestra un parche de Gabor en relieve", "Each pair shows a Gabor patch in depth"},
     {"sobre un fondo gris; la disparidad crece con el nivel.", "on a grey background; the disparity grows with the level."}},
}};

}  // namespace

Resultado GrabaDiapositivasVision3D(const QString& carpetaPrograma) {
  // The count is read from the table, so it follows the array's size; the callback needs j from 0
  // to that count less one, here 0 to 3.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_3D"), static_cast<int>(kDiapositivas.size()),
                                [](int j, int idioma) {
                                  return DibujaDiapositivaBilingue(kDiapositivas[j], idioma, QColor(52, 85, 125));
                                });
}

}  // namespace zev
