#include "TextosTicTac.h"

#include "LineasComunes.h"

#include <array>

namespace zev::tictac {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike,
// without what a place adds (the blanks around a tip or a state text). The
// mean errors label, the turn word and the centre-cell texts have none:
// the form's captions stay.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 127, "Tic Tac Toe", "Tic Tac Toe"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Desea grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en\r", "Data saved in "},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 72, "Binaurales", "Binaural"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 100, "  ¿Desea grabar las preferencias", "   Do you want to save current"},
    {Tabla::Idioma, 101, "    actuales como permanentes? ", "    preferences as permanent? "},
    {Tabla::Idioma, 102, "     Se va a imprimir la pantalla.", "                  Printing Screen"},
    {Tabla::Idioma, 103, "       Compruebe la impresora", "         Check the printer is ready"},
    {Tabla::Idioma, 114, "No hay suficientes ficheros", "There are not enough files"},
    {Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make a progress graph"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 122, "antes", "before"},
    {Tabla::Idioma, 123, "después", "after"},
    {Tabla::Idioma, 144, "Informe", "Report"},
    {Tabla::Idioma, 150, "Imprime", "Print"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 165, "Color Normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 169, "Tamaño del tablero", "Board size"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 199, "Sin cursor", "No pointer"},
    {Tabla::Idioma, 200, "Cursor", "Pointer"},
    {Tabla::Idioma, 217, "Espere...", "Wait..."},
    {Tabla::Idioma, 234, "Pulse para continuar...", "Click to continue..."},
    {Tabla::Idioma, 236, "Porcentaje de aciertos", "Percentage of right answers"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 238, "Error medio", "Average Error"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 256, "Sesiones", "Sessions"},
    {Tabla::Idioma, 257, "%Aciertos", "%Right"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 259, "Incorrecto", "Wrong"},
    {Tabla::Idioma, 261, "Trama", "Lines"},
    {Tabla::Idioma, 323, "Preparado", "Ready"},
    {Tabla::Idioma, 327, "Al azar", "Random"},
    {Tabla::Idioma, 328, "Secuencia", "Sequence"},
    {Tabla::Idioma, 329, "Estándar", "Standard"},
    {Tabla::Idioma, 330, "Sin ayudas", "No help"},
    {Tabla::Idioma, 335, "Ángulo de giro", "Rotation angle"},
    {Tabla::Idioma, 336, "Inversión vertical", "Vertical inversion"},
    {Tabla::Idioma, 337, "Inversión horizontal", "Horizontal inversion"},
    {Tabla::Idioma, 340, "Repeticiones", "Repeat"},
    {Tabla::Idioma, 346, "El tiempo de presentación debe ser mayor que cero",
     "Presentation Time must be greater than zero"},
    {Tabla::Idioma, 353, "Tiempo de presentación", "Presentation time"},
    {Tabla::Idioma, 408, "Símbolo", "Symbol"},
    {Tabla::Idioma, 411, "Círculo", "Circle"},
    {Tabla::Idioma, 412, "Cuadrado", "Square"},
    {Tabla::Idioma, 445, "Tablero", "Board"},
    {Tabla::Idioma, 446, "Aspa", "X"},
    {Tabla::Idioma, 447, "Errores", "Errors"},
    {Tabla::Idioma, 448, "Número de símbolos (0 = 3-6)", "Number of symbols (0 = 3-6)"},
    {Tabla::Idioma, 481, "  Num     Obj.      Resp    Oper.       E  Rep.     T (s)",
     "  No.     Target    Answer  Oper.       E  Rep.     T (s)"},
    {Tabla::Idioma, 553, "Aleatorio", "Random"},
};

}  // namespace

// The language number is passed on as it comes, without a check here. To reword a caption, edit
// both languages of its row and leave the table name and number alone, since these identify the
// line.
TextosEjercicio TextosIncorporadosTicTac(int lengua) {
  // The shared lines come first in the list and this exercise's own second, the order in which the
  // own lines are laid over the shared ones. Keep it when adding another set of lines.
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 702, lengua);
}

QString AvisoIncorporado(int k, int lengua) {
  // Three instructions, then the prompt to continue, in reading order; k is the position in this
  // list. The size 4 is repeated in the range check below, so a fifth sentence needs both changed,
  // or it would never be returned.
  static const std::array<std::array<const char*, 2>, 4> kAviso = {{
      {"Aparecen unos símbolos en un enrejado durante un tiempo corto", "Some symbols appear on a grid for a short time"},
      {"Debe pulsar donde estarían los símbolos según la operación indicada",
       "Press where the symbols would be after the operation shown"},
      {"Si se equivoca al poner un símbolo vuelva a pulsar para borrarlo",
       "If you place a symbol by mistake, press it again to erase it"},
      {"Pulse para continuar", "Click to continue"},
  }};
  // The check must stay ahead of the lookup, because operator[] of std::array does no bounds test
  // that can be relied on. k = 3 goes on to the last sentence, while k = 4 or -1 gives a null
  // QString.
  if (k < 0 || k >= 4) return {};
  // Language 0 is Spanish and any other number, negative ones included, is English: k = 3 gives
  // "Pulse para continuar" for 0 and "Click to continue" for 1 or 2. The bytes are decoded as
  // UTF-8 because the Spanish literals hold accented letters, as in "símbolos"; read as Latin-1,
  // each accented letter would turn into two wrong characters.
  return QString::fromUtf8(kAviso[k][lengua == 0 ? 0 : 1]);
}

}  // namespace zev::tictac
