/*
 * Keeps the shared text lines in one constant table and hands it out whole as a read-only view. An
 * entry joins a table and line number to its Spanish and English wording, so both languages of a
 * line are changed in one place.
 */
#include "LineasTaquistoscopios.h"

namespace zev {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The entries stand in rising line number and no number occurs twice; a new one keeps to that by
// going between its neighbours. The Spanish wording comes before the English one. Entries 100 and
// 101 are the two halves of one question in both languages, so neither can be reworded alone.
constexpr LineaIncorporada kLineas[] = {
    {Tabla::Idioma, 60, "Color anaglifo", "Anaglyph color"},
    {Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance (cm)"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 135, "Letras", "Letters"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 157, "Números", "Numbers"},
    {Tabla::Idioma, 165, "Color normal", "Normal color"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 246, "Sin pausa", "No pause"},
    {Tabla::Idioma, 247, "Pausa", "Pause"},
    {Tabla::Idioma, 249, "Negrita", "Bold"},
    {Tabla::Idioma, 252, "Minúsculas", "Low case"},
    {Tabla::Idioma, 253, "Mayúsculas", "Capital"},
    {Tabla::Idioma, 327, "Al azar", "Random"},
    {Tabla::Idioma, 328, "Secuencia", "Sequence"},
    {Tabla::Idioma, 332, "Colores", "Colors"},
    {Tabla::Idioma, 340, "Repite", "Repeat"},
    {Tabla::Idioma, 346, "El tiempo de presentación debe ser mayor que cero",
     "Presentation Time must be greater than zero"},
    {Tabla::Idioma, 353, "Tiempo de presentación (s)", "Presentation Time (s)"},
    {Tabla::Idioma, 422, "Caracteres", "Characters"},
    {Tabla::Idioma, 426, "Sin marcos", "No frames"},
    {Tabla::Idioma, 464, "Alfanumérico", "Alphanumeric"},
};

}  // namespace

// The span owns nothing: it points into the static table, so it stays valid for the whole run and
// copying it copies no text.
std::span<const LineaIncorporada> LineasTaquistoscopios() { return kLineas; }

}  // namespace zev
