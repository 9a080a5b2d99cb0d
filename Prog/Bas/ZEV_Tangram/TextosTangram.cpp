/*
 * Holds the tangram's built-in texts and composes captions and tips out of a text set.
 * TextosIncorporadosTangram lays the constant table over the shared lines and gives the set for
 * one language. The caption functions and TipDe take such a set and look lines up by number, so
 * each number they read (48, 325, 440, 524, 547) also needs its entry in the table. Nothing is
 * kept between calls.
 */
#include "TextosTangram.h"

#include "LineasComunes.h"

namespace zev::tangram {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines over the shared ones, as the installed tables
// hold them (a tip's blanks are added where it is shown).
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 144, "Tangram", "Tangram"},
    {Tabla::General, 284, "", ""},
    {Tabla::General, 306, "", ""},
    {Tabla::General, 307, "", ""},
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "Desea borrar el fichero ", "Do you want to erase file "},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer"},
    {Tabla::Idioma, 39, "  ¿Graba los resultados en: ", "   Save data in file:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 48, "Figura", "Figure"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 65, " Inicia ", " Start "},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save preferences"},
    {Tabla::Idioma, 72, "Binaural", "Binaurals"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Return to menu"},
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
    {Tabla::Idioma, 121, "Tiempo total", "Time"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 140, "Promedio", "Average"},
    {Tabla::Idioma, 143, "Se ha terminado el tiempo de trabajo", "Working Time finished"},
    {Tabla::Idioma, 144, "Informe", "Report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 153, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 180, "Solución", "Solve"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 325, "Giro de figuras", "Figures rotation"},
    {Tabla::Idioma, 339, "Borde", "Border"},
    {Tabla::Idioma, 364, "Resueltas", "Solved"},
    {Tabla::Idioma, 406, "Tamaño de la zona central", "Central Zone"},
    {Tabla::Idioma, 411, "Círculo", "Circle"},
    {Tabla::Idioma, 435, "Nuevo", "New"},
    {Tabla::Idioma, 440, "Centro", "Center"},
    {Tabla::Idioma, 449, "Tamaño del círculo", "Circle Size"},
    {Tabla::Idioma, 494, "Figuras", "Figures"},
    {Tabla::Idioma, 514, "No hay registros con este ID", "There are no registers with this ID"},
    {Tabla::Idioma, 524, "Esquinas", "Corners"},
    {Tabla::Idioma, 542, "Se han terminado las figuras seleccionadas", "Selected figures finished"},
    {Tabla::Idioma, 543, "Marque las figuras que quiera presentar después.",
     "Mark on a square to select a figure to perform."},
    {Tabla::Idioma, 546, "Se da el tiempo de las figuras presentadas previamente.",
     "Tangrams previously presented show time used."},
    {Tabla::Idioma, 547, "Grupo", "Group"},
    {Tabla::Idioma, 548, "Pantalla", "Screen"},
    {Tabla::Idioma, 549, "Juego de mesa", "Board game"},
    {Tabla::Idioma, 554, "Tamaño de piezas", "Size of pieces"},
    {Tabla::Idioma, 561, "Piezas", "Pieces"},
    {Tabla::Idioma, 584, "Dia      Grupo   Figura    Tiempo(m:s)  ", "Day      Group   Figure    Time(m:s)"},
    {Tabla::Idioma, 586, "Modelo", "Model"},
    {Tabla::Idioma, 587, "Esquema", "Scheme"},
};

// Puts one blank on each side, so "Centro" becomes " Centro "; an empty text comes out as two
// blanks, not as empty.
QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

}  // namespace

// The two numbers passed on equal the highest General line (307) and the highest Idioma line (587)
// in kLineas, so look at them again when a line is added beyond either.
TextosEjercicio TextosIncorporadosTangram(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, 307, 587, lengua);
}

// The result has sixteen entries whatever the size of the table, so group g stands at index g - 1
// and a caller need not check the length.
QStringList NombresGrupos(const QStringList& grupos) {
  QStringList nombres;
  for (int g = 1; g <= 16; ++g) {
    const int i = kPrimeraLineaGrupos - 2 + g;
    // A table of 82 lines names groups 1 to 3 and leaves the other thirteen empty; without the
    // test it would be read past its end.
    nombres.push_back(i < grupos.size() ? grupos[i] : QString());
  }
  return nombres;
}

// Group 7 gives "T7", with no leading zero; g is not checked against the range 1 to 16.
QString CarpetaGrupo(int g) { return QStringLiteral("T") + QString::number(g); }

QString CaptionGrupo(const TextosEjercicio& t, int grupo, const QString& nombre) {
  return t.Idioma(547) + u' ' + QString::number(grupo) + QStringLiteral(": ") + nombre;
}

QString CaptionFigura(const TextosEjercicio& t, int figura) { return t.Idioma(48) + u' ' + QString::number(figura); }

// The value 1 means the centre; any other, 0 included, reads as the corners. The word comes
// through TipDe with its own blanks, so two blanks follow the colon and one ends the caption.
QString CaptionGiro(const TextosEjercicio& t, int centro) {
  return t.Idioma(325) + QStringLiteral(": ") + TipDe(t, centro == 1 ? 440 : 524);
}

QString TipDe(const TextosEjercicio& t, int linea) { return Acolchado(t.Idioma(linea)); }

// These words stand in the code, not in the text set, and carry their blanks already, so they do
// not go through Acolchado. Language 0 is Spanish, any other English; a value other than 1 reads
// as no lines.
QString TipLineas(int lengua, int valor) {
  if (lengua == 0) return valor == 1 ? QStringLiteral(" Lineas ") : QStringLiteral(" Sin lineas ");
  return valor == 1 ? QStringLiteral(" Show lines ") : QStringLiteral(" No lines ");
}

}  // namespace zev::tangram
