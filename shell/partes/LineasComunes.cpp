/*
 * Holds the shared built-in texts in one constant table, handed out as a view, and gives one
 * caption that is kept apart from it.
 */
#include "LineasComunes.h"

namespace zev {
namespace {

using Tabla = LineaIncorporada::Tabla;

// An entry names its table and line number, then the Spanish text and the English one; only this
// order tells the languages apart.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::Idioma, 2, "Ayuda", "Help"},
    {Tabla::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {Tabla::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 53, "Valor mínimo", "Lowest value"},
    {Tabla::Idioma, 54, "Valor máximo", "Highest value"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 118, "Vista", "Preview"},
    {Tabla::Idioma, 129, "Datos", "Data"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
};

}  // namespace

// The span owns nothing; it stays valid because the table lasts as long as the program.
std::span<const LineaIncorporada> LineasComunes() { return kLineas; }

QString CaptionTiempoTrabajoIncorporado(int lengua) {
  // Language 0 gets Spanish, and any other value gets English.
  return lengua == 0 ? QStringLiteral("Tiempo de trabajo (min)") : QStringLiteral("Working time (min)");
}

}  // namespace zev
