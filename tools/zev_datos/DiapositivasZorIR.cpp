/*
 * Builds the help slides of the central and peripheral tachistoscope from a constant table of
 * Spanish and English lines. Control goes from GrabaDiapositivasZorIR to GrabaDiapositivasAyuda,
 * which receives DibujaDiapositivaZorIR as the function that turns a slide index and a language
 * into an image. That function only selects the slide's lines and a colour, and
 * DibujaDiapositivaBilingue does the drawing.
 */
#include "DiapositivasZorIR.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The centre and the corners, the order of the answer, the pad, the keys.
const std::array<std::vector<LineaBilingue>, kDiapositivasZorIR> kDiapositivas = {{
    {{"Taquistoscopio central y periférico", "Central and peripheral tachistoscope"},
     {"Tras «Preparado» se ven a la vez, un momento,", "After “Ready” there are shown together, for a moment,"},
     {"de 1 a 5 caracteres en el centro de la pantalla", "1 to 5 characters in the centre of the screen"},
     {"y un carácter cerca de cada esquina.", "and one character near each corner."},
     {"Mire al centro: las esquinas se ven con la visión periférica.", "Look at the centre: the corners are seen with peripheral vision."},
     {"Los tamaños son reales, de la pantalla y la distancia de trabajo.", "Sizes are true, from the screen and the working distance."}},
    {{"Orden de la respuesta", "Order of the answer"},
     {"Primero los caracteres del centro, de izquierda a derecha.", "First the central characters, left to right."},
     {"Después las esquinas: superior izquierda, superior derecha,", "Then the corners: top left, top right,"},
     {"inferior derecha e inferior izquierda (como el reloj).", "bottom right and bottom left (clockwise)."},
     {"Si no recuerda un carácter, intente adivinarlo.", "If you do not remember a character, guess it."},
     {"Cada posición se cuenta aparte; el gráfico muestra las esquinas.", "Each place is counted apart; the chart shows the corners."}},
    {{"Teclado en pantalla", "Pad on the screen"},
     {"Con números en el centro y en las esquinas,", "With numbers in the centre and in the corners,"},
     {"al llevar el ratón al borde derecho aparece un teclado.", "moving the mouse to the right edge shows a pad."},
     {"Un clic en una tecla escribe su número.", "A click on a key types its number."},
     {"También vale el teclado numérico.", "The numeric keypad works too."},
     {"En una casilla de números sólo se admiten dígitos.", "A box of numbers takes digits only."}},
    {{"Teclas durante la prueba", "Keys during the test"},
     {"Espacio   repite la presentación (se cuenta)", "Space   shows the screen again (counted)"},
     {"Retroceso   borra el último carácter", "Backspace   erases the last character"},
     {"Intro o un clic   sigue tras la pausa", "Enter or a click   goes on after the pause"},
     {"Esc o la esquina superior izquierda   termina", "Esc or the top left corner   ends the test"},
     {"Botón derecho   cambia el texto central y el marco", "Right button   swaps central text and frame"}},
}};

}  // namespace

// Can also be called on its own for a single slide, as it reads nothing but the constant table and
// its two arguments.
QImage DibujaDiapositivaZorIR(int j, int idioma) {
  // The remainder keeps the index inside the four slides: 5 gives slide 1, and -1, converted to
  // unsigned, gives slide 3. Without the cast the negative remainder would not be a valid
  // position.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(52, 85, 125));
}

Resultado GrabaDiapositivasZorIR(const QString& carpetaPrograma) {
  // The count passed here is the constant that also sizes the table, so the two cannot drift
  // apart. The capital .JPG agrees with the slide names stated in the header, and the Resultado of
  // the run goes back to the caller unchanged.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_ZorIR"), kDiapositivasZorIR,
                                DibujaDiapositivaZorIR, QStringLiteral(".JPG"));
}

}  // namespace zev
