/*
 * Supplies the built-in wording of the peripheral vision exercise from one constant table of
 * Spanish and English pairs. Each entry names a table, a line number in that table and the two
 * wordings. The one function joins these entries to the shared ones from LineasComunes and passes
 * both sets to TextosDeLineas, with the size of each table and the language wanted. No state is
 * kept between calls, so a program that changes language has to ask for the texts again.
 */
#include "TextosVisPeri.h"

#include "LineasComunes.h"

namespace zev::visperi {
namespace {

using Tabla = LineaIncorporada::Tabla;

// Every line the program shows, laid over the lines every exercise shows
// alike, without what a place adds (the blanks around a tip, " (min)",
// " (s)"); the start tip carries its blanks, as the installed line does.
// The right and wrong notices keep their Spanish words in both languages,
// as the field shows them before any table is read; the rewrite messages
// of the format pass stay empty.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 130, "Visión Periférica", "Peripheral Vision"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han guardado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 72, "Binaurales", "Binaurals"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Vuelve al menú", "Return to menu"},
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
    {Tabla::Idioma, 102, "Se va a imprimir la pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 121, "Tiempo", "Time"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 143, "Ha terminado el tiempo de trabajo", "Working time has finished"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 151, "puntos", "points"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 167, "Tiempo de trabajo", "Working time"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 199, "Sin cursor", "No pointer"},
    {Tabla::Idioma, 200, "Cursor", "Pointer"},
    {Tabla::Idioma, 201, "Sin leyendas", "No legends"},
    {Tabla::Idioma, 202, "Leyendas", "Legends"},
    {Tabla::Idioma, 217, "Espere...", "Wait..."},
    {Tabla::Idioma, 234, "Pulse para continuar", "Click to continue"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 241, "Tamaño de letra", "Letter size"},
    {Tabla::Idioma, 245, "Marco", "Frame"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 258, "Correcto", "Correcto"},
    {Tabla::Idioma, 259, "Incorrecto", "Incorrecto"},
    {Tabla::Idioma, 323, "Preparado", "Ready"},
    {Tabla::Idioma, 353, "Tiempo de presentación", "Time of presentation"},
    {Tabla::Idioma, 452, "Letra", "Letter"},
    {Tabla::Idioma, 453, "Tolerancia de posición (mm)", "Position tolerance (mm)"},
    {Tabla::Idioma, 454, "Letras seguidas sin cambiar foto", "Letters with the same photo"},
    {Tabla::Idioma, 566, "Puntuación", "Score"},
    {Tabla::Idioma, 581, "Tamaño del icono (mm)", "Icon size (mm)"},
    {Tabla::Idioma, 595, "Sin foto", "No photo"},
    {Tabla::Idioma, 596, "Foto", "Photo"},
    {Tabla::Idioma, 597, "Icono", "Icon"},
    {Tabla::Idioma, 598, "Fondo sin fotos", "Plain background"},
    {Tabla::Idioma, 599, "Aro", "Ring"},
};

}  // namespace

TextosEjercicio TextosIncorporadosVisPeri(int lengua) {
  // The shared lines come first in the list and the exercise's own second, because the table above
  // is meant to lie over them. The two constants give the extent of the tables: the highest Idioma
  // number used here is 599, exactly kLineasIdioma, while the only General line, 130, lies well
  // below the 307 of kLineasGeneral. An entry numbered 600 would therefore call for a larger
  // kLineasIdioma. Both constants are plain integers, so swapping them would still compile;
  // General goes before Idioma.
  return TextosDeLineas({LineasComunes(), kLineas}, kLineasGeneral, kLineasIdioma, lengua);
}

}  // namespace zev::visperi
