/*
 * Holds the captions and messages built into the program, each with its Spanish and English
 * wording, and combines them with the common lines into one texts object. Rows are found by table
 * and line number, not by their place in the list, and the screens ask with the same numbers: the
 * results panel, for one, reads 94, 153, 191, 523 to 525, 529 and 530. A number changed here must
 * therefore change there too. Spaces at the ends of texts and the carriage returns inside them are
 * part of the wording and must be kept when a text is edited.
 */
#include "TextosMetronomo.h"

#include "LineasComunes.h"

namespace zev::metronomo {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike;
// the report header's words have none (the header then has its own).
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 142, "Metrónomo", "Metronome"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Se ha enviado la página\ra la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "   Save Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en\r", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, "Inicia", "Start training"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 91, "SI", "Yes"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 144, "Informe temporal", "Time Report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 153, "Tiempo", "Time"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 167, "Tiempo de trabajo", "Working time"},
    {Tabla::Idioma, 169, "Tamaño del cuadro", "Square size"},
    {Tabla::Idioma, 191, "Frecuencia", "Frequency"},
    {Tabla::Idioma, 199, "Sin cursor", "No pointer"},
    {Tabla::Idioma, 200, "Cursor", "Pointer"},
    {Tabla::Idioma, 328, "Secuencia", "Sequence"},
    {Tabla::Idioma, 341, "Error en lectura de datos", "Data reading error"},
    {Tabla::Idioma, 429, "Distancia al borde (%)", "Border distance (%)"},
    {Tabla::Idioma, 513, "Pulsos por minuto", "Beats per minute"},
    {Tabla::Idioma, 514, "No hay registros con este ID", "No registers with this ID"},
    {Tabla::Idioma, 523, "5 pasos", "5 steps"},
    {Tabla::Idioma, 524, "4 esquinas", "4 corners"},
    {Tabla::Idioma, 525, "tocar esquinas", "touch corners"},
    {Tabla::Idioma, 529, "Cuadros en secuencia", "Squares in sequence"},
    {Tabla::Idioma, 530, "Cuadros", "Squares"},
    {Tabla::Idioma, 531, "Marcar cinco pasos", "Mark 5 steps"},
    {Tabla::Idioma, 532, "Tocar las esquinas", "Touch corners"},
    {Tabla::Idioma, 533, "Entrenar esquinas", "Train corners"},
    {Tabla::Idioma, 534, "Repetir secuencia", "Repeat sequence"},
    {Tabla::Idioma, 535, "Beep", "Beep"},
    {Tabla::Idioma, 536, "Piano", "Piano"},
    {Tabla::Idioma, 537, "Xilófono", "Xylophone"},
    {Tabla::Idioma, 538, "Fagot", "Bassoon"},
    {Tabla::Idioma, 539, "Flauta", "Flute"},
    {Tabla::Idioma, 540, "Color del fondo", "Background color"},
    {Tabla::Idioma, 541, "Color del cuadro", "Square color"},
};

}  // namespace

TextosEjercicio TextosIncorporadosMetronomo(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 584, lengua);
}

}  // namespace zev::metronomo
