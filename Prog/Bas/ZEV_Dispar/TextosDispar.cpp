/*
 * Supplies the built-in wording of the exercise in Spanish and English. A constant table pairs
 * each line's table and number with its two texts, and TextosIncorporadosDispar merges it with the
 * lines common to the exercises; the other functions give texts that stand outside that table.
 * Spaces at the start or end of a text belong to it, so they are not to be trimmed. Some messages
 * run over two lines: Idioma 114 and 115 make one English sentence, and have to be reworded
 * together.
 */
#include "TextosDispar.h"

#include "LineasComunes.h"

namespace zev::dispar {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike.
// The results upgrade's three messages have no built-in text.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 122, "Disparidad de fijación", "Fixation Disparity"},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "         Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ejecución ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 73, "Crea Excel", "Create Excel"},
    {Tabla::Idioma, 75, "Menú", "Return to menu"},
    {Tabla::Idioma, 80, "Disparidad", "Disparity"},
    {Tabla::Idioma, 88, "   Fin del programa", "        Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "     Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 99, "Busca resultados", "Search for Results"},
    {Tabla::Idioma, 106, "Ambos ojos", "Both eyes"},
    {Tabla::Idioma, 114, "Número de ficheros < 2", "There are not enough files"},
    {Tabla::Idioma, 115, "Imposible gráfico de progreso", "to make a progress graph"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 122, "antes", "Before"},
    {Tabla::Idioma, 123, "después", "After"},
    {Tabla::Idioma, 130, "Salir", "Exit"},
    {Tabla::Idioma, 150, "Imprime", "Print"},
    {Tabla::Idioma, 177, "Fin", "End"},
    {Tabla::Idioma, 201, "Sin leyendas", "No legends"},
    {Tabla::Idioma, 202, "Leyendas", "Legends shown"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 256, "Sesiones", "Sessions"},
    {Tabla::Idioma, 267, "B-inf", "B-down"},
    {Tabla::Idioma, 268, "B-sup", "B-up"},
    {Tabla::Idioma, 269, "Prisma", "Prism"},
    {Tabla::Idioma, 270, "B-int", "B-in"},
    {Tabla::Idioma, 271, "B-ext", "B-out"},
    {Tabla::Idioma, 272, "Disparidad sin prisma", "No prism disparity"},
    {Tabla::Idioma, 273, "Pendiente", "Slope"},
    {Tabla::Idioma, 274, "Ver curva", "View curve"},
    {Tabla::Idioma, 275, "Sin periferia", "No periphery"},
    {Tabla::Idioma, 276, "Periferia", "Periphery"},
    {Tabla::Idioma, 277, "Horizontal", "Horizontal"},
    {Tabla::Idioma, 278, "Vertical", "Vertical"},
    {Tabla::Idioma, 279, "Ambas", "Both"},
    {Tabla::Idioma, 280, "Rojo OD", "Red in R.E."},
    {Tabla::Idioma, 281, "Rojo OI", "Red in L.E."},
    {Tabla::Idioma, 282, "Flecha roja", "Red arrow"},
    {Tabla::Idioma, 283, "Flecha cián", "Cyan arrow"},
    {Tabla::Idioma, 284, "Sin flash", "No flash"},
    {Tabla::Idioma, 285, "Flash rojo", "Red flash"},
    {Tabla::Idioma, 286, "Flash cián", "Cyan flash"},
    {Tabla::Idioma, 287, "Rojo y cián", "Red and cyan"},
    {Tabla::Idioma, 288, "Sin curva", "No curve"},
    {Tabla::Idioma, 289, "Hace curva", "Makes curve"},
    {Tabla::Idioma, 290, "Curva de disparidad", "Disparity curve"},
    {Tabla::Idioma, 292, "Prisma insertado", "Prism inserted"},
    {Tabla::Idioma, 293, "D prism", "D prism"},
    {Tabla::Idioma, 294, "Disp H", "Disp H"},
    {Tabla::Idioma, 295, "Disp V", "Disp V"},
    {Tabla::Idioma, 297, "Minutos de arco", "Minutes of arc"},
    {Tabla::Idioma, 298, "arc min", "arc min"},
    {Tabla::Idioma, 299, "Tamaño de la cruz", "Cross size"},
    {Tabla::Idioma, 300, "Grosor de las líneas", "Line thickness"},
    {Tabla::Idioma, 302, "Porcentaje de luz", "Light percentage"},
    {Tabla::Idioma, 303, "Separación de la flecha", "Arrow gap"},
    {Tabla::Idioma, 304, "Longitud de la flecha", "Arrow length"},
    {Tabla::Idioma, 305, "medidas", "readings"},
    {Tabla::Idioma, 306, "exo", "hipo"},
    {Tabla::Idioma, 307, "endo", "hiper"},
    {Tabla::Idioma, 308, "eso", "hiper"},
    {Tabla::Idioma, 707, "Curva de disparidad de fijación con vergencia forzada",
     "Fixation disparity curve with forced vergence"},
};

}  // namespace

// Hands two sets of lines to TextosDeLineas, the common ones first and this program's own after
// them; keep that order, since the second set is meant to be laid over the first. A text that
// differs just for this exercise therefore belongs in kLineas, and the common lines can stay
// untouched. The language number is passed on as it came, and no choice between the two texts is
// made here.
TextosEjercicio TextosIncorporadosDispar(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 707, lengua);
}

// The array is built at the first call and lives until the program ends, so the reference returned
// stays valid and callers may keep it. It is shared and constant: a caller that needs other
// wording has to copy it. There are exactly four entries, with the request for a click last, and
// the type fixes that number for the callers too.
const std::array<QString, 4>& AvisoDiseno() {
  static const std::array<QString, 4> lineas = {
      QStringLiteral("Mueva la flecha usando el ratón o las flechas del teclado,"),
      QStringLiteral("hasta que la flecha esté alineada con el brazo de la cruz."),
      QStringLiteral("Entonces, pulse Enter o el botón del ratón."), QStringLiteral("Pulse para continuar")};
  return lineas;
}

// Chooses by language first and by axis second. Zero is the one value that gives Spanish; any
// other, negative ones included, gives English. For example, (true, 0) gives the Spanish
// horizontal label and (false, 1) the English vertical one.
QString EtiquetaLecturaIncorporada(bool horizontal, int lengua) {
  if (lengua == 0) return horizontal ? QStringLiteral("Disparidad horizontal ") : QStringLiteral("Disparidad vertical ");
  return horizontal ? QStringLiteral("Horizontal disparity") : QStringLiteral("Vertical disparity");
}

// The unit begins with a space so that it can be put straight after the figure: 3 followed by it
// reads "3 dp" in Spanish and "3 PD" in English.
QString UnidadLecturaIncorporada(int lengua) { return lengua == 0 ? QStringLiteral(" dp") : QStringLiteral(" PD"); }

}  // namespace zev::dispar
