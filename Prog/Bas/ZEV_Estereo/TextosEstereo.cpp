/*
 * Supplies the wording built into the test: numbered lines with a Spanish and an English text, and
 * five fixed instruction lines. A line is identified by its table together with its number, since
 * 121 is the test's title in General and "Time" in Idioma. Some entries are halves of one message
 * and need to be translated together, such as 100 with 101 and 114 with 115. Leading blanks belong
 * to the texts, so trimming them would change what is handed on.
 */
#include "TextosEstereo.h"

#include "LineasComunes.h"

namespace zev::estereo {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines laid over the lines every exercise shows alike,
// as the installed tables hold them, without what a place adds (the blanks
// around a tip). The rewrite messages and the chart's two button tips have
// no built-in text.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 121, "Estereo-test", "Stereo Test"},
    {Tabla::Idioma, 35, "Sonidos", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "   Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 72, "Binaural", "Binaurals"},
    {Tabla::Idioma, 73, "Crea Excel", "Create Excel"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Return to menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "        Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "     Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "         ¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "   actuales como permanentes? ", "preferences as permanent?"},
    {Tabla::Idioma, 102, "    Se va a imprimir la pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "       Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 106, "Ambos ojos", "Both eyes"},
    {Tabla::Idioma, 114, "No hay suficientes ficheros", "There are not enough files"},
    {Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make a progress graph"},
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 122, "antes", "Before"},
    {Tabla::Idioma, 123, "después", "After"},
    {Tabla::Idioma, 125, "Sesión", "Session"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 177, "Fin", "End"},
    {Tabla::Idioma, 201, "Sin leyendas", "No legends"},
    {Tabla::Idioma, 202, "Leyendas", "Legends shown"},
    {Tabla::Idioma, 217, "Espere...", "Please wait..."},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 309, "Min. dispar. sin error", "Min. disparity without error"},
    {Tabla::Idioma, 310, "Disparidad mínima sin errores", "Smallest disparity without errors"},
    {Tabla::Idioma, 311, "Disparidad mínima con un acierto", "Smallest disparity with one right"},
    {Tabla::Idioma, 312, "Número de figuras en cada disparidad", "Figures shown at each disparity"},
    {Tabla::Idioma, 313, "Figuras seguidas presentadas sin fallo", "Figures in a row without a miss"},
    {Tabla::Idioma, 314, "Disparidad mínima", "Minimum disparity"},
    {Tabla::Idioma, 315, "Escala de las figuras", "Figure scale"},
    {Tabla::Idioma, 316, "(seg)", "(sec)"},
    {Tabla::Idioma, 317, "Manual", "Manual"},
    {Tabla::Idioma, 318, "Automático", "Automatic"},
    {Tabla::Idioma, 319, "Ángulo", "Angle"},
};

}  // namespace

TextosEjercicio TextosIncorporadosEstereo(int lengua) {
  // The shared lines go first and this test's own second, the order in which the second set is
  // laid over the first. The last Idioma entry in kLineas is 319, the same number as the upper one
  // passed here, so keep both in view when adding a line after it.
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 319, lengua);
}

// Takes no language, so a caller gets the same Spanish lines under an English setting. The first
// four elements are the instructions and the one at index 4 is the request to click; code that
// treats the last line apart depends on that order.
const std::array<QString, 5>& AvisoDiseno() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost nothing. Being local, it is also ready if another file's static
  // initialiser asks for it, which a variable at namespace level would not guarantee.
  static const std::array<QString, 5> lineas = {
      QStringLiteral("Se presenta una imagen de puntos de colores para ver con gafas rojo-cián"),
      QStringLiteral("Se puede ver un triángulo, un círculo, un cuadrado o un aspa"),
      QStringLiteral("Marque la figura que ve en el cuadro de la derecha"),
      QStringLiteral("A medida que se aciertan figuras aumenta la dificultad para verlas"),
      QStringLiteral("Pulse para continuar")};
  return lineas;
}

}  // namespace zev::estereo
