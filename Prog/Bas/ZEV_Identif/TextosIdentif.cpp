#include "TextosIdentif.h"

#include "LineasComunes.h"

namespace zev::identif {
namespace {

using Tabla = LineaIncorporada::Tabla;

// Every line the program shows, laid over the lines every exercise shows
// alike, without what a place adds (the blanks around a tip, " (s)").
// Where the program's own texts differ from the installed lines, the
// built-in line is the program's: the English save question nine blanks
// in, the Spanish saved message ending in a line break.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 138, "Identificación y coordinación", "Identification - Coordination"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "         Save Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en\n", "Data saved in "},
    {Tabla::Idioma, 46, "Tipo", "Type"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Progreso", "Progress"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 102, "Se va a imprimir la pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 114, "No hay suficientes ficheros", "There are not enough files"},
    {Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make the progress graph"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 153, "t medio", "Average t"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 163, "Forma", "Shape"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 173, "Texto", "Text"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 199, "Sin cursor", "No pointer"},
    {Tabla::Idioma, 200, "Cursor", "Pointer"},
    {Tabla::Idioma, 236, "Porcentaje de aciertos", "Percentage of right response"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 245, "Cuadro", "Shape"},
    {Tabla::Idioma, 256, "Sesiones", "Sessions"},
    {Tabla::Idioma, 320, "Error en identificacion de cuadrantes", "Quadrant Identification Error"},
    {Tabla::Idioma, 332, "Colores", "Colors"},
    {Tabla::Idioma, 333, "Máximo tiempo de espera (s)", "Maximum waiting time (s)"},
    {Tabla::Idioma, 393, "Cuadrantes", "Quadrants"},
    {Tabla::Idioma, 394, "Hay resultados previos de este tipo.", "There are previous results of this type."},
    {Tabla::Idioma, 395, "Antes de comenzar la ejecución,", "Do you want to erase this results"},
    {Tabla::Idioma, 396, "¿desea borrar estos resultados?", "before starting the measurement?"},
    {Tabla::Idioma, 397, "nada", "blank"},
    {Tabla::Idioma, 398, "Puntos por cuadrante", "Presentations per quadrant"},
    {Tabla::Idioma, 399, "Número de divisiones en vertical", "Number of vertical divisions"},
    {Tabla::Idioma, 400, "Numero de distracciones", "Number of distracting stimuli"},
    {Tabla::Idioma, 401, "Incluye fallos", "Mistakes included"},
    {Tabla::Idioma, 402, "Se marcan ", "Selection of "},
    {Tabla::Idioma, 407, "Elige blanco", "Select target"},
    {Tabla::Idioma, 408, "Símbolos", "Symbols"},
    {Tabla::Idioma, 411, "Círculo", "Circle"},
    {Tabla::Idioma, 412, "Cuadrado", "Square"},
    {Tabla::Idioma, 413, "Cuadrado suave", "Smooth square"},
    {Tabla::Idioma, 414, "Sin fallos", "No errors"},
    {Tabla::Idioma, 415, "Con fallos", "With errors"},
    {Tabla::Idioma, 600, "Diferencia máxima de tiempo", "Maximum time difference"},
};

}  // namespace

// The lines shared by the exercises go in first and kLineas second, the order in which the
// program's own rows are laid over the common ones. A row changed here therefore affects this
// exercise alone, while one changed in LineasComunes reaches whatever else uses it. The 600 equals
// the highest Idioma number in kLineas; a row added beyond it calls for a look at this argument
// too.
TextosEjercicio TextosIncorporadosIdentif(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 600, lengua);
}

// Picks one sentence by panel position, counted 0, 1, 2, and not by Grupos line number: 1 and 2
// select the two sentences about the figure, and whatever else arrives, 0 included, gets the
// invitation to start. Passing a Grupos number such as 97 would thus give the start text. The
// result is never empty.
QString RotuloIncorporado(int linea, int lengua) {
  // Just 0 selects Spanish; a negative or unknown language number falls to English, so no value
  // leaves the panel without text.
  const bool es = lengua == 0;
  switch (linea) {
    case 1:
      // The literals are decoded as UTF-8 because the Spanish ones hold accented letters; read as
      // Latin-1, each of those would show as two characters.
      return QString::fromUtf8(es ? "Pulse sobre la figura como la que se muestra"
                                  : "Look for the figure as it is shown below");
    case 2:
      // The English text is two adjacent literals that the compiler joins into one, so the blank
      // after "look for it" has to stay or the last two words would run together.
      return QString::fromUtf8(es ? "Cuando pulse, cambiará de posición y debe buscarla para pulsar de nuevo sobre ella"
                                  : "When you check on the figure, it changes its location and you must look for it "
                                    "again");
    default:
      // Sharing the default branch keeps the switch total: a caller that loops over the panel's
      // lines needs no check of its own, and a new line needs its own case above or it will repeat
      // this sentence.
      return QString::fromUtf8(es ? "Pulse sobre este cuadro para comenzar" : "Click on this frame to begin");
  }
}

}  // namespace zev::identif
