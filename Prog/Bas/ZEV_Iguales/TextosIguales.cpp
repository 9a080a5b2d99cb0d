/*
 * Holds the built-in Spanish and English wording of the exercise and hands it out as one set of
 * texts for a language. Each row gives a table, a line number, the Spanish text and the English
 * one; other code finds a text by its number, so a number must keep its meaning when the wording
 * changes. Blanks at the start or end belong to the text, and some rows are only the beginning of
 * a phrase. Rows 418 and 419 end in " (max" in both languages, and ComponeInforme relies on that
 * ending when it cuts five characters off the caption of 419.
 */
#include "TextosIguales.h"

#include "LineasComunes.h"

namespace zev::iguales {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike,
// as the installed tables hold them, without what a place adds.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 133, "Caracteres iguales o distintos", "Equal or Different Characters"},
    {Tabla::General, 134, "Caracteres iguales o distintos", "Equal or Different Characters"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "         Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 47, "Nivel", "Level"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 114, "No hay suficientes ficheros", "There are not enough files"},
    {Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make the progress graph"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 153, "Tiempo Medio", "Average Time"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 173, "Texto", "Text"},
    {Tabla::Idioma, 201, "Sin leyendas", "No legends"},
    {Tabla::Idioma, 202, "Leyendas", "Legends"},
    {Tabla::Idioma, 233, "Cuadro", "Frame"},
    {Tabla::Idioma, 234, "Pulse para continuar", "Click to continue"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 241, "Tamaño de caracteres (mm)", "Letter size (mm)"},
    {Tabla::Idioma, 242, "Espaciado horizontal (%)", "Horizontal space (%)"},
    {Tabla::Idioma, 243, "Espaciado vertical (%)", "Vertical space (%)"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Letter font:"},
    {Tabla::Idioma, 245, "Marcos", "Frames"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 252, "Minúsculas", "Low case"},
    {Tabla::Idioma, 253, "Mayúsculas", "Capital"},
    {Tabla::Idioma, 254, "Dislexia no", "No dislexia"},
    {Tabla::Idioma, 255, "Dislexia", "Dislexia"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 259, "Incorrecto", "Wrong"},
    {Tabla::Idioma, 408, "Símbolos", "Symbols"},
    {Tabla::Idioma, 416, "No cabe en pantalla", "No space in screen"},
    {Tabla::Idioma, 417, "Reduzca tamaño o número", "Reduce size or number"},
    {Tabla::Idioma, 418, "Número de grupos (max", "Number of groups (max"},
    {Tabla::Idioma, 419, "Caracteres por grupo (max", "Characters per group (max"},
    {Tabla::Idioma, 425, "Tipo de carácter", "Type of characters"},
    {Tabla::Idioma, 426, "Sin marcos", "No frames"},
    {Tabla::Idioma, 427, "Marca el grupo distinto del resto", "Click on the different group"},
    {Tabla::Idioma, 428, "Marca el grupo igual a ", "Click on the group equal to "},
    {Tabla::Idioma, 463, "Grupos", "Groups"},
};

}  // namespace

// Gives the texts for the language number passed in, which goes on unchanged to TextosDeLineas.
// The summary draws its words from these rows: 463 and 419 for the captions, 135, 157 and 408 for
// the character types, and 237, 158 and 153 for right, wrong and mean time. Dropping one of them
// would take a word from the report as well as from the screen.
TextosEjercicio TextosIncorporadosIguales(int lengua) {
  // The shared lines come first and the exercise's own second, the order in which the own wording
  // is laid over the shared one. The numbers 134 and 463 equal the highest General and Idioma
  // lines in kLineas, so check them when adding a row with a higher number.
  return TextosDeLineas({LineasComunes(), kLineas}, 134, 463, lengua);
}

}  // namespace zev::iguales
