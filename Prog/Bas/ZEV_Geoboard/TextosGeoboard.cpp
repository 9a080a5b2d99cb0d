#include "TextosGeoboard.h"

#include "LineasComunes.h"

namespace zev::geoboard {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines over the shared ones (a tip's blanks are added
// where it is shown).
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 148, "Geoboard", "Geoboard"},
    {Tabla::General, 284, "", ""},
    {Tabla::General, 306, "", ""},
    {Tabla::General, 307, "", ""},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "Desea borrar el fichero ", "Do you want to erase file "},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "  ¿Graba los datos en: ", "   Save data in file:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working Distance (cm)"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 102, "Imprime pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 130, "Salida", "Exit"},
    {Tabla::Idioma, 144, "Informe", "Report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 150, "Imprime", "Print"},
    {Tabla::Idioma, 151, "Puntos", "Dots"},
    {Tabla::Idioma, 152, "Promedio de tiempo", "Time Average"},
    {Tabla::Idioma, 165, "Color normal", "Normal color "},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 167, "Tiempo de trabajo", "Working Time"},
    {Tabla::Idioma, 169, "Tamaño del tablero", "Board Size"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 172, "Botones", "Buttons"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 300, "Grosor de las líneas", "Lines Thickness"},
    {Tabla::Idioma, 330, "Sin ayuda", "No help"},
    {Tabla::Idioma, 347, "Izquierda", "Left side"},
    {Tabla::Idioma, 348, "Derecha", "Right side"},
    {Tabla::Idioma, 359, "   Fig  Tiempo  Polígonos Ayudas  Fallos  Area",
     "   Fig  Time   Polygons   Help    Errors  Area"},
    {Tabla::Idioma, 360, "Polígonos: T:triáng., R:rectáng. O:otros / Ayuda: P:Pick, A:áreas, S:suma",
     "Polygons: T:triangles, R:rectangles / Ayuda: P:Pick, A:areas, S:sum"},
    {Tabla::Idioma, 361, "Actualiza figura ", "Update  figure "},
    {Tabla::Idioma, 362, "Graba nueva figura ", "Save new figure "},
    {Tabla::Idioma, 363, "No puntos por pulsar Comprueba", "No more score pressing Check"},
    {Tabla::Idioma, 364, "Geoboards resueltos", "Geoboards solved"},
    {Tabla::Idioma, 365, "Comprueba", "Check"},
    {Tabla::Idioma, 366, "Edita figuras", "Models Editor"},
    {Tabla::Idioma, 367, "Errores (área)", "Solved (area)"},
    {Tabla::Idioma, 368, "Dimensiones", "Dimensions"},
    {Tabla::Idioma, 369, "Tamaño de los puntos", "Dots Size"},
    {Tabla::Idioma, 370, "Número de filas", "Number of rows"},
    {Tabla::Idioma, 371, "Número de columnas", "Number of columns"},
    {Tabla::Idioma, 372, "Número de figura", "Figure number"},
    {Tabla::Idioma, 373, "Interior", "Internal dots"},
    {Tabla::Idioma, 374, "Perímetro", "Perimeter"},
    {Tabla::Idioma, 375, "Fórmula de Pick", "Pick's formula"},
    {Tabla::Idioma, 376, "Lados del modelo", "Model lines"},
    {Tabla::Idioma, 377, "Fondo del modelo", "Model Background"},
    {Tabla::Idioma, 378, "Colores de polígonos", "Polygons colors"},
    {Tabla::Idioma, 379, "Termina edición", "Exit editor"},
    {Tabla::Idioma, 380, "Calcula", "Solve"},
    {Tabla::Idioma, 381, "Área", "Area"},
};

}  // namespace

// The shared lines go first and the program's own second, the order that lets a row here stand
// over a shared one of the same number. The two line counts equal the highest numbers in the
// table, 307 for General and 381 for Idioma, so a row added beyond either should raise its
// constant in the header too. The language number is passed on unchecked. Some rows are halves of
// one sentence, as 100 and 101 are, and have to be changed together in both languages.
TextosEjercicio TextosIncorporadosGeoboard(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, kLineasGeneral, kLineasIdioma, lengua);
}

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

QString CaptionTiempo(const TextosEjercicio& t) { return t.Idioma(167) + QStringLiteral(" (min)"); }

}  // namespace zev::geoboard
