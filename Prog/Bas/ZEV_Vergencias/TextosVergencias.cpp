/*
 * Holds the test's built-in texts in Spanish and English and builds from them the set of texts for
 * one language. Each entry names its table, its line number and the two wordings; the number is
 * what callers ask for, so renumbering an entry here means changing the calls that use it.
 * PanelResultadosVergencias reads 497 to 499 as 497 + m, which ties those three lines to the order
 * blur, break, recovery. Blanks inside the quotes belong to the text, and several entries carry
 * leading ones.
 */
#include "TextosVergencias.h"

#include "LineasComunes.h"

namespace zev::vergencias {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The test's own lines, laid over the lines every exercise shows alike.
// Where the program shows a line with blanks or words around it, the
// line here is the bare text it composes from.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 123, "Vergencias de fusión", "Fusion Vergences"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "R.E."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "         Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se usan preferencias por defecto", "Default preferencias used"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, "Inicia ejecución", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Return to menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 92, "No", "No"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "         ¿Graba las preferencias", "     Do you want to save current "},
    {Tabla::Idioma, 101, "   actuales como permanentes? ", "      preferences as permanent? "},
    {Tabla::Idioma, 102, "      Se va a imprimir pantalla.", "                   Printing Screen."},
    {Tabla::Idioma, 103, "         Prepare la impresora", "        Check the printer is ready"},
    {Tabla::Idioma, 106, "Ambos ojos", "Both eyes"},
    {Tabla::Idioma, 114, "No hay suficientes ficheros", "There are not enough files"},
    {Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make the progress graph"},
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 186, "Medida", "Measurement"},
    {Tabla::Idioma, 201, "Sin leyendas", "No legends"},
    {Tabla::Idioma, 202, "Leyendas", "Legends"},
    {Tabla::Idioma, 256, "Sesiones", "Sessions"},
    {Tabla::Idioma, 277, "Horizontal", "Horizontal"},
    {Tabla::Idioma, 278, "Vertical", "Vertical"},
    {Tabla::Idioma, 280, "Rojo en OI", "Red in L.E."},
    {Tabla::Idioma, 281, "Rojo en OD", "Red in R.E."},
    {Tabla::Idioma, 284, "Sin flash", "No flash"},
    {Tabla::Idioma, 285, "Flash rojo", "Red flash"},
    {Tabla::Idioma, 286, "Flash cián", "Cyan flash"},
    {Tabla::Idioma, 287, "Rojo y cián", "Red and cyan"},
    {Tabla::Idioma, 296, "Dioptrías prismáticas", "Prism diopters"},
    {Tabla::Idioma, 300, "Grosor de las líneas", "Line thickness"},
    {Tabla::Idioma, 301, "Pulsos por segundo", "Pulses per second"},
    {Tabla::Idioma, 302, "Porcentaje de luz", "Light percentage"},
    {Tabla::Idioma, 317, "Manual", "Manual"},
    {Tabla::Idioma, 318, "Automático", "Automatic"},
    {Tabla::Idioma, 411, "Círculo", "Circle"},
    {Tabla::Idioma, 412, "Cuadrado", "Square"},
    {Tabla::Idioma, 452, "Letra", "Letter"},
    {Tabla::Idioma, 497, "Borroso", "Blur"},
    {Tabla::Idioma, 498, "Rotura", "Break"},
    {Tabla::Idioma, 499, "Recobro", "Recovery"},
    {Tabla::Idioma, 502, "La velocidad y el cambio en dioptrías prismáticas deben ser distintos de cero.",
     "Speed and change in prism diopters must be greater than zero."},
    {Tabla::Idioma, 503, "Base externa", "Base out"},
    {Tabla::Idioma, 504, "Base interna", "Base in"},
    {Tabla::Idioma, 505, "Base superior", "Base up"},
    {Tabla::Idioma, 506, "Base inferior", "Base down"},
    {Tabla::Idioma, 507, "Vergencias Horizontales", "Horizontal Vergences"},
    {Tabla::Idioma, 508, "Vergencias Verticales", "Vertical Vergences"},
    {Tabla::Idioma, 589, "Tamaño del blanco", "Target size"},
    {Tabla::Idioma, 590, "Velocidad (D Prism/s)", "Speed (Prism Diopters/s)"},
    {Tabla::Idioma, 591, "Incremento por teclado", "Keyboard change"},
    {Tabla::Idioma, 592, "DP", "Prism D"},
    {Tabla::Idioma, 593, "Se mide punto borroso", "Blur point measurement"},
};

}  // namespace

// Passes the common lines first and this test's lines second, the order in which the second list
// is laid over the first; swapping them would change which wording is meant to prevail for a
// number present in both. The results panel also asks for numbers that kLineas does not have, such
// as 94, 267, 268 and 482, so this list is not enough for it alone. The language code is handed on
// unchanged, and no choice between the two wordings is made here.
TextosEjercicio TablasIncorporadas(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, kLineasGeneral, kLineasIdioma, lengua);
}

}  // namespace zev::vergencias
