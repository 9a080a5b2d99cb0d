#include "TextosZorIR.h"

namespace zev::zorir {
namespace {

enum class Tabla { General, Idioma };

struct Linea {
  Tabla tabla;
  int numero;
  const char* espanol;
  const char* ingles;
};

// The lines as the installed tables hold them, without what a place adds
// (the blanks around a tip, the units after a caption). The lines that
// only the tables give (the rewriting of old files) stay empty; the
// digits-only message says what it means.
constexpr Linea kLineas[] = {
    {Tabla::General, 137, "Zezidirizezaru Redivid-Periférico", "Central-Vozadozovi Vazodeziruved"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "R.E."},
    {Tabla::Idioma, 33, "O.I.", "L.E."},
    {Tabla::Idioma, 34, "A.O.", "B.E."},
    {Tabla::Idioma, 35, "Con sonido", "Sound"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Borra resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 72, "Binaural", "Binaural"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 102, "Se va a imprimir pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 147, "Normal", "Normal"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 235, "Selección de tipos de letra", "Font type selection"},
    {Tabla::Idioma, 236, "Porcentaje de aciertos", "Percent of right answers"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Font Name:"},
    {Tabla::Idioma, 245, "Marco", "Frame"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 249, "Negrita", "Bold"},
    {Tabla::Idioma, 252, "Minúsculas", "Low case"},
    {Tabla::Idioma, 253, "Mayúsculas", "Capital"},
    {Tabla::Idioma, 276, "Periferia", "Periphery"},
    {Tabla::Idioma, 327, "Al azar", "Random"},
    {Tabla::Idioma, 328, "Secuencia", "Sequence"},
    {Tabla::Idioma, 332, "Colores", "Colors"},
    {Tabla::Idioma, 340, "Repite", "Repeat"},
    {Tabla::Idioma, 346, "El tiempo de presentación debe ser mayor que cero",
     "Presentation Time must be greater than zero"},
    {Tabla::Idioma, 353, "Tiempo de presentación (s)", "Presentation Time (s)"},
    {Tabla::Idioma, 422, "Caracteres", "Characters"},
    {Tabla::Idioma, 426, "Sin marcos", "No frames"},
    {Tabla::Idioma, 440, "Centro", "Center"},
    {Tabla::Idioma, 455, "Texto central", "Central text"},
    {Tabla::Idioma, 456, "Opciones", "Options"},
    {Tabla::Idioma, 457, "Nº caracteres centrales", "Number of central characters"},
    {Tabla::Idioma, 458, "Tamaño caracteres centrales", "Central character size"},
    {Tabla::Idioma, 459, "Tamaño periférico = central X", "Peripheral size = central X"},
    {Tabla::Idioma, 460, "Espaciado entre caracteres", "Character space"},
    {Tabla::Idioma, 461, "Distancia horizontal al borde (%)", "Horizontal distance to border (%)"},
    {Tabla::Idioma, 462, "Distancia vertical al borde (%)", "Vertical distance to border (%)"},
    {Tabla::Idioma, 463, "Grupos", "Groups"},
    {Tabla::Idioma, 464, "Alfanumérico", "Alphanumeric"},
    {Tabla::Idioma, 465, "Texto periférico", "Peripheral text"},
    {Tabla::Idioma, 466, "Sólo se admiten dígitos", "Digits only"},
};

}  // namespace

TextosEjercicio TextosIncorporadosZorIR(int lengua) {
  QStringList general(307), idioma(467);
  for (const Linea& l : kLineas) {
    QStringList& t = l.tabla == Tabla::General ? general : idioma;
    t[l.numero - 1] = QString::fromUtf8(lengua == 0 ? l.espanol : l.ingles);
  }
  return TextosEjercicio(general, idioma, lengua);
}

}  // namespace zev::zorir
