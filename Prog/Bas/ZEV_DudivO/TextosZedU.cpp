#include "TextosZedU.h"

#include "LineasComunes.h"
#include "LineasTaquistoscopios.h"

#include <array>

namespace zev::zedu {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines, laid over the lines every exercise and every
// tachistoscope shows alike; as the installed tables hold them, without what a place adds
// (the blanks around a tip, the units after a caption); the lines that
// only list the rewriting of old files stay empty.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 136, "Vuzoduruzurovo Vedozirivo", "Vozadozovi Vazodeziruved"},
    {Tabla::General, 284, "", ""},
    {Tabla::General, 292, "Campos", "Fields"},
    {Tabla::General, 306, "", ""},
    {Tabla::General, 307, "", ""},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Con sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 46, "Tipo", "Type"},
    {Tabla::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Borra resultados", "Erase Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 72, "Binaural", "Binaural"},
    {Tabla::Idioma, 88, "Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 91, "SI", "Yes"},
    {Tabla::Idioma, 102, "Se va a imprimir la pantalla.", "Printing Screen"},
    {Tabla::Idioma, 147, "Normal", "Normal"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 173, "Texto", "Text"},
    {Tabla::Idioma, 234, "Click o Enter para continuar...", "Click or Enter to continue..."},
    {Tabla::Idioma, 235, "Selección de tipos de letra", "Font type selection"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Font Name:"},
    {Tabla::Idioma, 245, "Marco", "Frame"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 259, "Incorrecto", "Wrong"},
    {Tabla::Idioma, 323, "Preparado", "Ready"},
    {Tabla::Idioma, 419, "Caracteres por grupo", "Characters per group"},
    {Tabla::Idioma, 456, "Opciones", "Options"},
    {Tabla::Idioma, 460, "Espaciado entre caracteres", "Character space"},
    {Tabla::Idioma, 461, "Distancia horizontal al borde (%)", "Horizontal distance to border (%)"},
    {Tabla::Idioma, 462, "Distancia vertical al borde (%)", "Vertical distance to border (%)"},
    {Tabla::Idioma, 463, "Grupos", "Groups"},
    {Tabla::Idioma, 468, "Tamaño caracteres", "Character size"},
    {Tabla::Idioma, 469, "Pantallas acertadas", "Right screens"},
    {Tabla::Idioma, 470, "Caracteres acertados", "Right characters"},
    {Tabla::Idioma, 471, "Grupos acertados", "Right groups"},
    {Tabla::Idioma, 472, "Contenido", "Characters"},
    {Tabla::Idioma, 473, "Mayúsc.", "Capital"},
};

}  // namespace

TextosEjercicio TextosIncorporadosZedU(int lengua) {
  // The order of the list matters: the lines common to the exercises come first, then those of the
  // tachistoscopes, and this program's rows last, since they are laid over the others. 307 and 473
  // equal the highest General and Idioma numbers in kLineas, so adding a row beyond either one
  // means revisiting these two figures as well.
  return TextosDeLineas({LineasComunes(), LineasTaquistoscopios(), kLineas}, 307, 473, lengua);
}

}  // namespace zev::zedu
