#include "TextosZorIR.h"

#include "LineasComunes.h"
#include "LineasTaquistoscopios.h"

namespace zev::zorir {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines, laid over the lines every exercise and every
// tachistoscope shows alike; as the installed tables hold them, without what a place adds
// (the blanks around a tip, the units after a caption). The lines that
// only the tables give (the rewriting of old files) stay empty; the
// digits-only message says what it means.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 137, "Zezidirizezaru Redivid-Periférico", "Central-Vozadozovi Vazodeziruved"},
    {Tabla::Idioma, 32, "O.D.", "R.E."},
    {Tabla::Idioma, 33, "O.I.", "L.E."},
    {Tabla::Idioma, 34, "A.O.", "B.E."},
    {Tabla::Idioma, 35, "Con sonido", "Sound"},
    {Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Borra resultados", "Erase Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 72, "Binaural", "Binaural"},
    {Tabla::Idioma, 88, "Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 102, "Se va a imprimir pantalla.", "Printing Screen"},
    {Tabla::Idioma, 147, "Normal", "Normal"},
    {Tabla::Idioma, 158, "Fallos", "Wrong"},
    {Tabla::Idioma, 235, "Selección de tipos de letra", "Font type selection"},
    {Tabla::Idioma, 236, "Porcentaje de aciertos", "Percent of right answers"},
    {Tabla::Idioma, 237, "Aciertos", "Right"},
    {Tabla::Idioma, 240, "Número de presentaciones", "Number of presentations"},
    {Tabla::Idioma, 244, "Tipo de letra:", "Font Name:"},
    {Tabla::Idioma, 245, "Marco", "Frame"},
    {Tabla::Idioma, 276, "Periferia", "Periphery"},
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
    {Tabla::Idioma, 465, "Texto periférico", "Peripheral text"},
    {Tabla::Idioma, 466, "Sólo se admiten dígitos", "Digits only"},
};

}  // namespace

TextosEjercicio TextosIncorporadosZorIR(int lengua) {
  return TextosDeLineas({LineasComunes(), LineasTaquistoscopios(), kLineas}, 307, 467, lengua);
}

}  // namespace zev::zorir
