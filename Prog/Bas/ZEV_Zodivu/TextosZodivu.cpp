#include "TextosZodivu.h"

#include <QStringList>

namespace zev::zodivu {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The lines as the installed tables hold them, without what a place adds
// (the blanks around a tip, a prefix's ": ", a unit); the lines that only
// list the rewriting of old files, and the digits 0 and 5, stay empty.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 135, "Zezidirizezaru Redivid", "Central Tachistoscope"},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Con sonido", "Sounds"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Save Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en\r", "Data saved in "},
    {Tabla::Idioma, 47, "Nivel", "Level"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se usan preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Progreso", "Improvement"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 72, "Binaural", "Bianural"},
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
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 147, "Normal", "No bold"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 173, "Texto", "Text"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 234, "Pulse para continuar...", "Click or Press to continue..."},
    {Tabla::Idioma, 235, "Selección de tipos de letra", "Letter font type selection"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of Presentations"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Font name:"},
    {Tabla::Idioma, 245, "Marcos", "Frames"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 249, "Negrita", "Bold"},
    {Tabla::Idioma, 252, "Minúsculas", "Low case"},
    {Tabla::Idioma, 253, "Mayúsculas", "Capital"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 259, "Incorrecto", "Wrong"},
    {Tabla::Idioma, 323, "Preparado", "Ready"},
    {Tabla::Idioma, 327, "Al azar", "Random"},
    {Tabla::Idioma, 328, "Secuencia", "Sequence"},
    {Tabla::Idioma, 329, "Estándar", "Standard"},
    {Tabla::Idioma, 332, "Colores", "Colors"},
    {Tabla::Idioma, 340, "Repite", "Repeat"},
    {Tabla::Idioma, 346, "El tiempo de presentación debe ser mayor que cero",
     "Presentation Time must be greater than zero"},
    {Tabla::Idioma, 353, "Tiempo de presentación (s)", "Presentation Time (s)"},
    {Tabla::Idioma, 382, "Presentación", "Presentation"},
    {Tabla::Idioma, 422, "Caracteres", "Characters"},
    {Tabla::Idioma, 426, "Sin marcos", "No frames"},
    {Tabla::Idioma, 460, "Espacio entre caracteres", "Character Space"},
    {Tabla::Idioma, 464, "Alfanumérico", "Alphanumeric"},
    {Tabla::Idioma, 468, "Tamaño de carácter", "Character Size"},
    {Tabla::Idioma, 470, "Caracteres acertados", "Right Characters"},
    {Tabla::Idioma, 471, "Grupos acertados", "Right Groups"},
    {Tabla::Idioma, 478, "Flechas", "Arrows"},
    {Tabla::Idioma, 479, "Pueblos", "Towns"},
    {Tabla::Idioma, 483, "Caracteres por grupo (0 = 5 y 7)", "Number of characters (0 = 5 - 7)"},
};

}  // namespace

TextosEjercicio TextosIncorporadosZodivu(int lengua) { return TextosDeLineas(kLineas, 307, 704, lengua); }

QString CaptionLargo(const QString& linea483) {
  return linea483.left(std::max<qsizetype>(0, linea483.size() - 3)) + QStringLiteral("0 = 5-7)");
}

}  // namespace zev::zodivu
