/*
 * Supplies the bilingual text of the help slides for the group tachistoscope and has them drawn
 * and saved. A constant table holds one list of Spanish and English line pairs per slide, with the
 * heading first. DibujaDiapositivaRuvev turns one list into an image in the language asked for.
 * GrabaDiapositivasRuvev passes that function to the shared help-page writer, along with the
 * folder name and the number of slides. The table is the only state, and it doesn't change after
 * start-up.
 */
#include "DiapositivasRuvev.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The flash, the kinds of group, the pads and the keys.
const std::array<std::vector<LineaBilingue>, kDiapositivasRuvev> kDiapositivas = {{
    {{"Taquistoscopio de grupos", "Group tachistoscope"},
     {"Tras «Preparado» aparece un grupo en el centro un momento.", "After “Ready” a group is shown in the centre for a moment."},
     {"Escríbalo tal como lo vio y se comprueba letra a letra.", "Type it as you saw it; it is checked character by character."},
     {"Un grupo mal escrito se muestra encima, el error en rojo.", "A wrong group is shown above, the mistake in red."},
     {"El tiempo de presentación va en fotogramas enteros.", "The presentation time is taken in whole frames."},
     {"Se cuentan grupos y caracteres acertados y el tiempo medio.", "Right groups and characters and the mean time are counted."}},
    {{"Tipos de grupo", "Kinds of group"},
     {"Flechas, números, letras, alfanumérico o nombres de pueblos.", "Arrows, numbers, letters, alphanumeric or town names."},
     {"Flechas y alfanumérico tienen tres niveles.", "Arrows and alphanumeric have three levels."},
     {"Números al azar pueden dejar fuera el 0 y el 5.", "Random numbers can leave out 0 and 5."},
     {"Secuencia: la misma serie con el mismo número.", "Sequence: the same series for the same number."},
     {"Caracteres por grupo 0: grupos de 5 o de 7 (pueblos de 9 a 12).", "Characters per group 0: groups of 5 or 7 (towns of 9 to 12)."}},
    {{"Teclados en pantalla", "Pads on the screen"},
     {"Con números aparece un teclado numérico en pantalla.", "With numbers a numeric pad is shown on the screen."},
     {"Con flechas, un teclado de ocho flechas alrededor del 5.", "With arrows, a pad of eight arrows around the 5."},
     {"En el nivel 1 solo arriba, abajo, izquierda y derecha.", "At level 1 only up, down, left and right."},
     {"Un clic en una tecla escribe su carácter.", "A click on a key types its character."},
     {"También valen el teclado numérico y las flechas del cursor.", "The numeric keypad and the cursor keys work too."}},
    {{"Teclas durante la prueba", "Keys during the test"},
     {"Espacio   repite el grupo (se cuenta)", "Space   shows the group again (counted)"},
     {"Retroceso   borra el último carácter", "Backspace   erases the last character"},
     {"Intro o un clic   sigue tras la pausa", "Enter or a click   goes on after the pause"},
     {"Esc o la esquina superior izquierda   termina", "Esc or the top left corner   ends the test"},
     {"F1 teclas de función   F5 pantalla gris   F10 metrónomo", "F1 function keys   F5 grey screen   F10 metronome"}},
}};

}  // namespace

QImage DibujaDiapositivaRuvev(int j, int idioma) {
  // The remainder keeps the index inside the table: j equal to the slide count gives the first
  // slide again. Binding a reference avoids copying the strings, and it stays valid because the
  // table lives until the program ends.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(52, 85, 125));
}

Resultado GrabaDiapositivasRuvev(const QString& carpetaPrograma) {
  // The count is the same constant that sizes the table, so a new slide needs both a new list and
  // a larger constant. Raising the constant alone would leave an empty list at the end. The
  // drawing function is passed uncalled, so its parameters must stay slide first, language second.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Ruvev"), kDiapositivasRuvev,
                                DibujaDiapositivaRuvev, QStringLiteral(".JPG"));
}

}  // namespace zev
