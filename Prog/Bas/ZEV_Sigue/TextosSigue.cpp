/*
 * Holds a fallback set of interface texts, each row giving a table, a line number and the Spanish
 * and English wordings. TextosIncorporadosSigue joins these rows with the common ones for one
 * language, and CaptionResultadoIncorporado gives the two results captions apart from the rows. A
 * text is asked for by its number, as FormSigue::NombreModo does with 165, 60 and 166 for the
 * three colour modes, so renumbering a row breaks its users. Some messages span two rows: 100 and
 * 101 make one question, so both halves must be changed together.
 */
#include "TextosSigue.h"

#include "LineasComunes.h"

namespace zev::sigue {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines over the shared ones, as the installed tables
// hold them (a tip's blanks are added where it is shown).
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 141, "Devivuv", "Zoziro di"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "Desea borrar el fichero ", "Do you want to erase "},
    {Tabla::Idioma, 39, "  ¿Graba los resultados en: ", "   Save data in file:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in \n"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferencies applied"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ", " start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "save results"},
    {Tabla::Idioma, 68, "Lee datos", "load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "progress graph"},
    {Tabla::Idioma, 70, "imprime", "print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "save preferences"},
    {Tabla::Idioma, 72, "Binaural", "binaural"},
    {Tabla::Idioma, 74, "Ayuda", "help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "         ¿Graba las preferencias", "     Do you want to save current "},
    {Tabla::Idioma, 101, "   actuales como permanentes? ", "      preferences as permanent? "},
    {Tabla::Idioma, 102, "               Imprime pantalla.", "                  Printing Screen"},
    {Tabla::Idioma, 103, "      Compruebe la impresora\n", "         Check the printer is ready"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 144, "Informe", "report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 167, "Tiempo de trabajo", "Working time"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 258, "Porcentaje correcto", "Percent correct"},
    {Tabla::Idioma, 339, "Borde", "Border"},
    {Tabla::Idioma, 354, "Grosor del borde", "Border thickness"},
    {Tabla::Idioma, 411, "Círculo", "Circle"},
    {Tabla::Idioma, 412, "Cuadrado", "Square"},
    {Tabla::Idioma, 535, "Bips", "Beeps"},
    {Tabla::Idioma, 570, "Puntero", "Pointer"},
    {Tabla::Idioma, 577, "Tamaño del puntero", "Pointer size"},
    {Tabla::Idioma, 579, "Campana", "Bell"},
    {Tabla::Idioma, 580, "Tamaño de la figura", "Figure size"},
    {Tabla::Idioma, 582, "Velocidad del móvil", "Mobile speed"},
    {Tabla::Idioma, 583, "Ritmo del sonido (pulsos/10 s)", "Rythm of sound (pulses/10 s)"},
};

}  // namespace

TextosEjercicio TextosIncorporadosSigue(int lengua) {
  // The shared lines are listed first and the program's own after them, since the own ones lie
  // over the shared. The numbers 141 and 583 match the one General row and the highest Idioma row
  // of kLineas, so a row added past either has to be weighed against them.
  return TextosDeLineas({LineasComunes(), kLineas}, 141, 583, lengua);
}

// Any k but 0 gives the percentage and any lengua but 0 gives English, so an unexpected value
// still yields a caption. The time caption carries its unit, which row 121 lacks: the row says
// Tiempo, this says Tiempo (m:s).
QString CaptionResultadoIncorporado(int k, int lengua) {
  if (k == 0) return lengua == 0 ? QStringLiteral("Tiempo (m:s)") : QStringLiteral("Time (minutes)");
  // The same words stand in row 258, so a new wording is needed in both places to keep them alike.
  return lengua == 0 ? QStringLiteral("Porcentaje correcto") : QStringLiteral("Percent correct");
}

}  // namespace zev::sigue
