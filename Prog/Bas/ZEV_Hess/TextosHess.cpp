/*
 * Supplies the texts the Hess test shows when its installed tables cannot be read. A table of
 * numbered Spanish and English pairs is joined with the common lines into one TextosEjercicio for
 * the language asked for, so a caption is found by table and line number. The eye notice and the
 * measurement caption stay out of that table and come as pairs of whole strings. The functions
 * keep no state and can be called in any order; a change of language means calling them again.
 */
#include "TextosHess.h"

#include "LineasComunes.h"

namespace zev::hess {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The test's own lines, laid over the lines every exercise shows alike.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 124, "Hess-Lancaster", "Hess - Lancaster"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "         Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working Distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ejecución ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 73, "Crea Excel", "Create Excel"},
    {Tabla::Idioma, 75, "Menú", "Return to menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "        Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "     Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current "},
    {Tabla::Idioma, 101, "actuales como permanentes? ", "preferences as permanent? "},
    {Tabla::Idioma, 102, "Imprimiendo pantalla.", "Printing Screen."},
    {Tabla::Idioma, 103, "Prepare la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 104, "Ojo derecho", "Right eye"},
    {Tabla::Idioma, 105, "Ojo izquierdo", "Left eye"},
    {Tabla::Idioma, 186, "Medida", "Measurement"},
    {Tabla::Idioma, 234, "Pulse para continuar", "Press to continue"},
    {Tabla::Idioma, 280, "Rojo en OD", "Red in O.D."},
    {Tabla::Idioma, 281, "Rojo en OI", "Red in O.S."},
    {Tabla::Idioma, 284, "Sin flash", "No flash"},
    {Tabla::Idioma, 285, "Flash rojo", "Red flash"},
    {Tabla::Idioma, 286, "Flash cián", "Cyan flash"},
    {Tabla::Idioma, 287, "Rojo y cián", "Red and cyan"},
    {Tabla::Idioma, 296, "Dioptrías prismáticas", "Prism diopters"},
    {Tabla::Idioma, 301, "Pulsos por segundo", "Pulses per second"},
    {Tabla::Idioma, 302, "Porcentaje de luz", "Light percentage"},
    {Tabla::Idioma, 383, "Desviación", "Deviation "},
    {Tabla::Idioma, 384, "Desviación", "Deviation"},
    {Tabla::Idioma, 385, "Longitud de fijación", "Fixation Length"},
    {Tabla::Idioma, 386, "Anchura de fijación", "Fixation Width"},
    {Tabla::Idioma, 387, "Posición horizontal", "Horizontal location"},
    {Tabla::Idioma, 388, "Posición vertical", "Vertical location"},
    {Tabla::Idioma, 389, "Se ven todas las fijaciones", "All fixations are shown"},
    {Tabla::Idioma, 390, "Se muestra una sola fijación", "One fixation is shown"},
    {Tabla::Idioma, 391, "Medidas en milímetros", "Results in millimeters"},
    {Tabla::Idioma, 392, "Medidas en dioptrías prismáticas", "Results in prism diopters"},
};

// Only 0 selects Spanish: 1, 7 and -1 all give the English text, so no language number is left
// without one.
QString Texto(int lengua, const char* espanol, const char* ingles) {
  // The literals hold accents and opening question marks, so they are read as UTF-8 and this
  // source must stay saved in that encoding.
  return QString::fromUtf8(lengua == 0 ? espanol : ingles);
}

}  // namespace

// The common lines go first and the test's own second, as the latter are laid over the former. The
// two sizes equal the highest line numbers in kLineas, 124 in General and 392 in Idioma; a line
// added past them goes with a larger constant.
TextosEjercicio TablasIncorporadas(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, kLineasGeneral, kLineasIdioma, lengua);
}

// Index 0 is the right eye here and in MedidaIncorporada, so one eye index serves both arrays.
std::array<QString, 2> AvisoIncorporado(int lengua) {
  // The blanks at the start and inside the English notices belong to the text, and nothing here
  // trims them.
  return {Texto(lengua, "OJO DERECHO", "   RIGHT   EYE"), Texto(lengua, "OJO IZQUIERDO", "   LEFT   EYE")};
}

std::array<QString, 2> MedidaIncorporada(int lengua) {
  return {Texto(lengua, "Medida del ojo derecho", "Right eye measurement"),
          Texto(lengua, "Medida del ojo izquierdo", "Left eye measurement")};
}

}  // namespace zev::hess
