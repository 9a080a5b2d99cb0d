/*
 * Holds the texts of the pursuit exercise's help slides and has them drawn and saved. Each slide
 * is a list of Spanish and English line pairs, which DibujaDiapositivaSigue hands to the shared
 * page drawing with a colour of its own. GrabaDiapositivasSigue gives the shared writer that
 * function, so the table, the drawing and the number of files all follow kDiapositivasSigue.
 */
#include "DiapositivasSigue.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// Some sentences run over two rows, as in "moves over the screen," and "changes its direction".
// Both languages break at the same row, so rows must be moved or removed as whole groups.
const std::array<std::vector<LineaBilingue>, kDiapositivasSigue> kDiapositivas = {{
    {{"Seguimiento", "Pursuit"},
     {"Una figura, un cuadrado o un círculo, se mueve por la pantalla", "A figure, a square or a circle, moves over the screen,"},
     {"cambia de dirección y salta de vez en cuando.", "changes its direction and now and then jumps."},
     {"Mantenga el puntero redondo sobre la figura.", "Keep the round pointer on the figure."}},
    {{"Luces y sonidos", "Lights and sounds"},
     {"Luz verde: el puntero está sobre la figura; roja: fuera.", "Green light: the pointer is on the figure; red: off it."},
     {"Con sonido, un sonido dentro y otro fuera; campana o bips.", "With sound, one sound on it and another off it; bell or beeps."},
     {"Un clic en el campo cambia entre luces y sonidos.", "A click on the field switches between lights and sounds."}},
    {{"Teclas del ejercicio", "Keys of the exercise"},
     {"Esc   termina      F5   pausa con pantalla gris", "Esc   ends      F5   pause with a grey screen"},
     {"F1   pausa con esta ayuda", "F1   pause with this help"},
     {"F11   más sonidos      F12   menos sonidos", "F11   more sounds      F12   fewer sounds"}},
    {{"Resultados", "Results"},
     {"Tiempo del ejercicio, sin las pausas, en minutos y segundos", "Time of the exercise, pauses left out, in minutes and seconds"},
     {"y porcentaje del tiempo con el puntero sobre la figura.", "and the percentage of it with the pointer on the figure."},
     {"Grabe, busque y lea los resultados con la barra de botones.", "Save, find and read results with the toolbar."}},
}};

}  // namespace

QImage DibujaDiapositivaSigue(int j, int idioma) {
  // With four slides, j = 5 gives index 1, the second slide. A negative j is converted to a huge
  // unsigned value before the remainder, so it also lands inside the table.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(40, 90, 90));
}

Resultado GrabaDiapositivasSigue(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Sigue"), kDiapositivasSigue,
                                DibujaDiapositivaSigue, QStringLiteral(".JPG"));
}

}  // namespace zev
