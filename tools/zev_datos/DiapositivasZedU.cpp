/*
 * Holds the text of the peripheral tachistoscope's help slides in two languages and has them drawn
 * and saved. GrabaDiapositivasZedU starts the run by handing GrabaDiapositivasAyuda the slide
 * count and DibujaDiapositivaZedU as callback. The callback looks up one slide in the constant
 * table and leaves the drawing to DibujaDiapositivaBilingue.
 */
#include "DiapositivasZedU.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// The pairs are Spanish then English, and both halves must keep the same meaning line by line,
// since a sentence may run over several pairs. The gaps between a key and its action are plain
// spaces inside the string.
const std::array<std::vector<LineaBilingue>, kDiapositivasZedU> kDiapositivas = {{
    {{"Taquistoscopio periférico", "Peripheral tachistoscope"},
     {"Grupos de uno a cinco caracteres aparecen un momento", "Groups of one to five characters are shown for a moment"},
     {"en hasta ocho lugares cerca del borde de la pantalla.", "at up to eight places near the edge of the screen."},
     {"Escriba lo que vio, grupo a grupo, desde la esquina", "Type what you saw, group by group, from the top left"},
     {"superior izquierda en el sentido de las agujas del reloj.", "corner on, clockwise."},
     {"Se cuentan caracteres, grupos y pantallas en cada lugar.", "Characters, groups and screens are counted at each place."}},
    {{"Datos", "Data"},
     {"Presentaciones: 0 sigue hasta que se termine la prueba.", "Presentations: 0 goes on until the test is ended."},
     {"Tiempo de presentación en segundos, en fotogramas enteros.", "Presentation time in seconds, in whole frames."},
     {"Caracteres por grupo, tamaño en milímetros y espaciado.", "Characters per group, size in millimetres and spacing."},
     {"Distancias al borde en % del ancho y del alto.", "Distances to the border in % of the width and height."},
     {"El botón Vista muestra el campo a la derecha.", "The Preview button shows the field on the right."}},
    {{"Opciones", "Options"},
     {"Pausa tras cada respuesta, sonido, mayúsculas, negrita.", "Pause after each answer, sound, capitals, bold."},
     {"Marcos alrededor de los grupos.", "Frames around the groups."},
     {"Orden: secuencias guardadas o al azar.", "Order: stored sequences or random."},
     {"Contenido: números, letras o alfanumérico.", "Content: numbers, letters or alphanumeric."},
     {"El botón de la derecha cambia entre datos y resultados.", "The button on the right switches data and results."}},
    {{"Durante la prueba", "During the test"},
     {"Espacio   repite la presentación (se cuenta)", "Space   shows the screen again (counted)"},
     {"Retroceso   borra el último carácter", "Backspace   erases the last character"},
     {"Intro o un clic   sigue tras la pausa", "Enter or a click   goes on after the pause"},
     {"Esc o la esquina superior izquierda   termina", "Esc or the top left corner   ends the test"},
     {"Botón derecho   cambia los colores de texto y marco", "Right button   swaps the text and frame colours"}},
}};

}  // namespace

QImage DibujaDiapositivaZedU(int j, int idioma) {
  // An index equal to the table's size comes back to the first slide, and a negative one becomes a
  // large unsigned number that the remainder also brings into the table. The reference avoids
  // copying the lines.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasZedU(const QString& carpetaPrograma) {
  // The suffix is given in capitals; where file names are case-sensitive, .JPG and .jpg are
  // different files, so its spelling must match the name the reader opens.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_ZedU"), kDiapositivasZedU, DibujaDiapositivaZedU,
                                QStringLiteral(".JPG"));
}

}  // namespace zev
