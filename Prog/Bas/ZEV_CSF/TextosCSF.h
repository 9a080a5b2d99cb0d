#pragma once

// The lines of the installed language tables that this program reads with
// a text of its own: another program filled them first, and the installed
// line keeps that program's text.

#include "TextosEjercicio.h"

#include <QString>

namespace zev::csf {

// Line k of Idioma<N> as this program shows it.
QString IdiomaCSF(const TextosEjercicio& t, int linea);

}  // namespace zev::csf
