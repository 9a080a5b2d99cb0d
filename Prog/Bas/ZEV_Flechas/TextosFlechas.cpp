/*
 * Supplies the built-in Spanish and English captions of the arrows exercise from a constant table.
 * A row names the table it belongs to, its line number there, then the Spanish text and the
 * English one, so a new caption needs both languages even when they agree, as "O.D." does. Leading
 * blanks are part of a text, and some messages are split over consecutive rows: 100 and 101
 * together ask whether to save the preferences. TextosIncorporadosFlechas hands these rows, along
 * with the common ones, to TextosDeLineas, which builds the result.
 */
#include "TextosFlechas.h"

#include "LineasComunes.h"

namespace zev::flechas {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike,
// without what a place adds (the blanks around a tip). The notice, the
// turn word and the instruction lines have no built-in text.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 139, "Flechas de direccionalidad", "Directionality Arrows"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 73, "Crea Excel", "Create Excel"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "        Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "     Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 100, "         ¿Graba las preferencias", "     Do you want to save current "},
    {Tabla::Idioma, 101, "   actuales como permanentes? ", "      preferences as permanent? "},
    {Tabla::Idioma, 102, "       Se va a imprimir la pantalla.", "                  Printing Screen"},
    {Tabla::Idioma, 103, "         Compruebe la impresora", "         Check the printer is ready"},
    {Tabla::Idioma, 114, "Número de ficheros < 2", "Number of files less than 2"},
    {Tabla::Idioma, 115, "Imposible gráfico de progreso", "Unable to make progress graph"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 122, "antes", "Before"},
    {Tabla::Idioma, 123, "después", "After"},
    {Tabla::Idioma, 130, "Salir", "Exit"},
    {Tabla::Idioma, 150, "Imprime", "Print"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average time"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 199, "Sin cursor", "No pointer"},
    {Tabla::Idioma, 200, "Cursor", "Pointer"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations "},
    {Tabla::Idioma, 256, "Sesiones", "Session"},
    {Tabla::Idioma, 257, "%Bien", "%Right"},
    {Tabla::Idioma, 304, "Longitud de la flecha", "Arrow length"},
    {Tabla::Idioma, 321, "Flecha", "Arrow"},
    {Tabla::Idioma, 322, "Reserva", "Spare"},
    {Tabla::Idioma, 327, "Aleatorio", "Random"},
    {Tabla::Idioma, 330, "Sin ayuda", "No help"},
    {Tabla::Idioma, 331, "Dirección", "Direction"},
    {Tabla::Idioma, 332, "Colores", "Colors"},
    {Tabla::Idioma, 333, "Máximo tiempo de espera (s)", "Maximum waiting time"},
    {Tabla::Idioma, 334, "Grosor de la flecha", "Arrow thickness"},
    {Tabla::Idioma, 335, "Ángulo de giro", "Rotation angle"},
    {Tabla::Idioma, 336, "Reflexión vertical", "Vertical reflection"},
    {Tabla::Idioma, 337, "Reflexión horizontal", "Horizontal reflection"},
};

}  // namespace

// The common lines go first and kLineas second; keep that order, since the program's own rows are
// meant to lie over the shared ones. The language is passed on unchecked, so nothing in this
// function rejects an unusual value: with 0, row 65 is meant to read "Inicia", with any other
// number "Start". The rows have static storage, so they outlive the call whatever the callee keeps
// of them. A caption is matched to its use by line number, not by its position in the array, so
// renumbering a row changes which text it replaces.
TextosEjercicio TextosIncorporadosFlechas(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 337, lengua);
}

}  // namespace zev::flechas
