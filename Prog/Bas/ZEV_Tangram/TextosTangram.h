#pragma once

// The tangram's texts: the lines it reads of General and Idioma, in
// Spanish and English, for when its language tables cannot be read; the
// sixteen figure groups with their folders T1..T16; the texts it composes
// (the group and figure captions, the rotation row); and the tips of the lines toggle, whose installed lines name the
// border colour in this program.

#include "TextosEjercicio.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev::tangram {

TextosEjercicio TextosIncorporadosTangram(int lengua);

// The 16 groups: their names (Grupos lines 80 to 95; a table that holds
// fewer gives the names it holds and empty ones after them) and folders.
inline constexpr int kPrimeraLineaGrupos = 80;
QStringList NombresGrupos(const QStringList& grupos);
QString CarpetaGrupo(int g);

// "Grupo 2: Animales", "Figura 1", "Giro de figuras: Centro".
QString CaptionGrupo(const TextosEjercicio& t, int grupo, const QString& nombre);
QString CaptionFigura(const TextosEjercicio& t, int figura);
QString CaptionGiro(const TextosEjercicio& t, int centro);

// The tip of a toggle's value: the line between single blanks.
QString TipDe(const TextosEjercicio& t, int linea);
// The lines toggle: off, on.
QString TipLineas(int lengua, int valor);

}  // namespace zev::tangram
