/*
 * Holds the texts of two help slide sets, the maze's and the path's, and passes them to the shared
 * page helpers to be drawn and saved. One drawing function serves both sets and picks its table by
 * a flag. Two small wrappers fix that flag, because the saving helper is given a function of slide
 * index and language alone. The maze set is saved first, and the path set only if that succeeded.
 */
#include "DiapositivasLaberinto.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

using Diapositivas = std::array<std::vector<LineaBilingue>, kDiapositivasLaberinto>;

// The outer index is the slide and the inner one the line; each pair holds the Spanish text first
// and the English second. The array length comes from the header, so a fifth slide needs
// kDiapositivasLaberinto raised, while a missing one would still compile and leave an empty slide.
const Diapositivas kLaberinto = {{
    {{"El laberinto", "The maze"},
     {"La flecha de la izquierda marca la entrada del laberinto.", "The arrow on the left marks the maze's entry."},
     {"A la derecha hay hasta cuatro salidas numeradas desde arriba.", "On the right there are up to four exits, numbered from the top."},
     {"Sólo una de ellas se alcanza desde la entrada.", "Only one of them can be reached from the entry."}},
    {{"Nombrar la salida", "Naming the exit"},
     {"Siga el camino con la vista, sin el ratón.", "Follow the way with your eyes, without the mouse."},
     {"Pulse la casilla de la salida a la que lleva la entrada.", "Click the box of the exit the entry leads to."},
     {"Los aciertos y los fallos se cuentan en el panel.", "Right and wrong answers are counted in the panel."}},
    {{"Recorrer el camino", "Tracing the way"},
     {"Pulse en la casilla de entrada y avance casilla a casilla,", "Click the entry cell and advance cell by cell,"},
     {"con el ratón o con las flechas del teclado.", "with the mouse or the arrow keys."},
     {"Contra una pared el punto no avanza y se cuenta un error.", "Against a wall the point does not move and an error is counted."},
     {"Volver sobre lo recorrido borra el rastro.", "Going back over the trail erases it."}},
    {{"Teclas", "Keys"},
     {"Esc: termina el ejercicio.  F1: teclas de función.", "Esc: ends the exercise.  F1: function keys."},
     {"F3: puntero.  F5: pantalla de fijación.", "F3: pointer.  F5: fixation screen."},
     {"F10: metrónomo.  F11 más lento, F12 más rápido.", "F10: metronome.  F11 slower, F12 faster."}},
}};

// A table of its own because the rules differ: here the trail may grow from any traced cell and
// moves are counted, while in the maze errors are. The keys slide is the same in both tables, so a
// change to a key has to be made in both.
const Diapositivas kCamino = {{
    {{"El camino", "The path"},
     {"La flecha de la izquierda marca la entrada de la red de caminos.", "The arrow on the left marks the entry of the road network."},
     {"A la derecha hay hasta cuatro salidas numeradas desde arriba.", "On the right there are up to four exits, numbered from the top."},
     {"Sólo una de ellas se alcanza desde la entrada.", "Only one of them can be reached from the entry."}},
    {{"Nombrar la salida", "Naming the exit"},
     {"Siga el camino con la vista, sin el ratón.", "Follow the road with your eyes, without the mouse."},
     {"Pulse la casilla de la salida a la que lleva la entrada.", "Click the box of the exit the entry leads to."},
     {"Los aciertos y los fallos se cuentan en el panel.", "Right and wrong answers are counted in the panel."}},
    {{"Recorrer el camino", "Tracing the road"},
     {"Pulse en la entrada y extienda el rastro casilla a casilla", "Click the entry and extend the trail cell by cell"},
     {"desde cualquier casilla ya recorrida.", "from any cell already traced."},
     {"Se cuentan los movimientos hasta llegar a una salida.", "The moves are counted until an exit is reached."}},
    {{"Teclas", "Keys"},
     {"Esc: termina el ejercicio.  F1: teclas de función.", "Esc: ends the exercise.  F1: function keys."},
     {"F3: puntero.  F5: pantalla de fijación.", "F3: pointer.  F5: fixation screen."},
     {"F10: metrónomo.  F11 más lento, F12 más rápido.", "F10: metronome.  F11 slower, F12 faster."}},
}};

QImage DibujaMaze(int j, int idioma) { return DibujaDiapositivaLaberinto(j, idioma, false); }
QImage DibujaPath(int j, int idioma) { return DibujaDiapositivaLaberinto(j, idioma, true); }

}  // namespace

QImage DibujaDiapositivaLaberinto(int j, int idioma, bool camino) {
  const Diapositivas& d = camino ? kCamino : kLaberinto;
  // The remainder is taken over the number of slides, so an index past the end starts again: j = 5
  // gives 5 % 4 = 1, the slide on naming the exit.
  return DibujaDiapositivaBilingue(d[static_cast<size_t>(j) % d.size()], idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasLaberinto(const QString& carpetaPrograma) {
  // r lives only in this if and tests false when saving failed; that result is returned at once,
  // before the path's slides are begun.
  if (Resultado r = GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Maze"), kDiapositivasLaberinto,
                                           DibujaMaze, QStringLiteral(".jpg"));
      !r)
    return r;
  // The suffix is upper case here and lower case for the maze, which matters wherever file names
  // are case-sensitive.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Path"), kDiapositivasLaberinto, DibujaPath,
                                QStringLiteral(".JPG"));
}

}  // namespace zev
