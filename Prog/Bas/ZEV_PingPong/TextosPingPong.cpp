/*
 * Holds the game's built-in wording in Spanish and English and joins it with the shared exercise
 * lines into one set of texts for the language asked for. Each row names its table, its number in
 * that table, the Spanish text and the English text, in that order. The number identifies a text
 * in both languages, so a wording can change freely while a changed number would move the text to
 * another place. Leading, trailing and inner blanks are part of a text, as in the spaced column
 * headings of Idioma 527 and 567, and are to be kept when a row is edited.
 */
#include "TextosPingPong.h"

#include "LineasComunes.h"

namespace zev::pingpong {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike,
// as the installed tables hold them: without the blanks around a tip or a
// unit a place adds (the first tip keeps its own). The rewrite pass
// messages have no built-in text; the titles of the slider's value boxes
// keep the shared ones.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 140, "Ping Pong", "Ping Pong"},
    {Tabla::Idioma, 32, "O.D.", "R.E."},
    {Tabla::Idioma, 33, "O.I.", "L.E."},
    {Tabla::Idioma, 34, "A.O.", "B.E."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "Desea borrar el fichero ", "Do you want to erase file:"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", " Save Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Read results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime", "Print"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 72, "Binaural", "Binaural"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero:", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 102, "Imprime pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 114, "Número de ficheros < 2", "Number of files less than 2"},
    {Tabla::Idioma, 115, "Imposible gráfico de progreso", "Unable to make progress graph"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 122, "antes", "Before"},
    {Tabla::Idioma, 123, "después", "After"},
    {Tabla::Idioma, 129, "Data", "Data"},
    {Tabla::Idioma, 130, "Salir", "Exit"},
    {Tabla::Idioma, 144, "Informe", "Report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 150, "Imprime", "Print"},
    {Tabla::Idioma, 151, "Puntos", "Score"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 167, "Tiempo de juego", "Playing time"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 184, "(m:s)", "(m:s)"},
    {Tabla::Idioma, 245, "Marco", "Frame Color"},
    {Tabla::Idioma, 256, "Sesiones", "Sessions"},
    {Tabla::Idioma, 514, "No hay registros con este ID", "There are no registers with this ID"},
    {Tabla::Idioma, 527, "    Dia       Hora    Puntos   Tiempo   PtxMin",
     "    Day       Hour    Points    Time   PtxMin"},
    {Tabla::Idioma, 567, "ID         Puntos  ppmin", "ID         Points  ppmin"},
    {Tabla::Idioma, 568, "    10 mejores puntuaciones", "           10 best score"},
    {Tabla::Idioma, 569, "Puntos por minuto", "Score per minute"},
    {Tabla::Idioma, 570, "Bola", "Ball Color"},
    {Tabla::Idioma, 571, "Pala", "Pad Color"},
    {Tabla::Idioma, 572, "Bolas perdidas", "Lost balls"},
    {Tabla::Idioma, 573, "Tipo de sonido", "Type of sound"},
    {Tabla::Idioma, 574, "Cambia pala-bola", "Change pad-ball"},
    {Tabla::Idioma, 575, "Velocidad inicial", "Initial ball speed"},
    {Tabla::Idioma, 576, "Máximo número de bolas", "Maximum number of balls"},
    {Tabla::Idioma, 577, "Tamaño de la bola", "Ball size"},
    {Tabla::Idioma, 578, "Tamaño de la pala", "Pad size"},
};

}  // namespace

// Language 0 picks the third column of a row and any other value the fourth, so Idioma 151 reads
// Puntos for 0 and Score for 1 or 2.
TextosEjercicio TextosIncorporadosPingPong(int lengua) {
  // The shared lines are listed first and the game's own second, the order in which the one is
  // laid over the other; swapping them would change which wording stands where both have the same
  // number. The two figures match the rows above: 140 is the number of the one General row and 578
  // the highest Idioma number in kLineas. Look at them again when adding a row with a higher
  // number to either table.
  return TextosDeLineas({LineasComunes(), kLineas}, 140, 578, lengua);
}

}  // namespace zev::pingpong
