#pragma once

// The toolbar's command buttons and the toggles, named once for the toolbar,
// its pictures and the description that places them.

namespace zev {

// The toolbar's command buttons, in the order the tips number them.
enum class Boton { Inicio, Ajustes, Borra, Graba, Lee, Progreso, Imprime, Prefe, Binaural, Excel, Ayuda, Vuelve };
inline constexpr int kBotonesBarra = 12;

// The toggles of the letter style and the run, the legends of the
// exercise screen and the help drawn over a run (an operation's pictogram,
// a puzzle's hint), each shown only by the programs that list it.
enum class Conmutador { Pausa, Sonido, Capital, Negrita, Italica, Dislexia, Leyendas, Ayuda };
inline constexpr int kConmutadores = 8;

}  // namespace zev
