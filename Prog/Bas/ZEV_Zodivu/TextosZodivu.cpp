#include "TextosZodivu.h"

#include "LineasComunes.h"
#include "LineasTaquistoscopios.h"

#include <QStringList>

namespace zev::zodivu {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines, laid over the lines every exercise and every
// tachistoscope shows alike; as the installed tables hold them, without what a place adds
// (the blanks around a tip, a prefix's ": ", a unit); the lines that only
// list the rewriting of old files, and the digits 0 and 5, stay empty.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 135, "Zezidirizezaru Redivid", "Central Tachistoscope"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Con sonido", "Sounds"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Save Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en\r", "Data saved in "},
    {Tabla::Idioma, 47, "Nivel", "Level"},
    {Tabla::Idioma, 52, "Se usan preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 69, "Progreso", "Improvement"},
    {Tabla::Idioma, 72, "Binaural", "Bianural"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 102, "Imprime pantalla.", "Printing Screen"},
    {Tabla::Idioma, 147, "Normal", "No bold"},
    {Tabla::Idioma, 173, "Texto", "Text"},
    {Tabla::Idioma, 234, "Pulse para continuar...", "Click or Press to continue..."},
    {Tabla::Idioma, 235, "Selección de tipos de letra", "Letter font type selection"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of Presentations"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Font name:"},
    {Tabla::Idioma, 245, "Marcos", "Frames"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 259, "Incorrecto", "Wrong"},
    {Tabla::Idioma, 323, "Preparado", "Ready"},
    {Tabla::Idioma, 329, "Estándar", "Standard"},
    {Tabla::Idioma, 382, "Presentación", "Presentation"},
    {Tabla::Idioma, 460, "Espacio entre caracteres", "Character Space"},
    {Tabla::Idioma, 468, "Tamaño de carácter", "Character Size"},
    {Tabla::Idioma, 470, "Caracteres acertados", "Right Characters"},
    {Tabla::Idioma, 471, "Grupos acertados", "Right Groups"},
    {Tabla::Idioma, 478, "Flechas", "Arrows"},
    {Tabla::Idioma, 479, "Pueblos", "Towns"},
    {Tabla::Idioma, 483, "Caracteres por grupo (0 = 5 y 7)", "Number of characters (0 = 5 - 7)"},
};

}  // namespace

TextosEjercicio TextosIncorporadosZodivu(int lengua) {
  return TextosDeLineas({LineasComunes(), LineasTaquistoscopios(), kLineas}, 307, 704, lengua);
}

QString CaptionLargo(const QString& linea483) {
  return linea483.left(std::max<qsizetype>(0, linea483.size() - 3)) + QStringLiteral("0 = 5-7)");
}

}  // namespace zev::zodivu
