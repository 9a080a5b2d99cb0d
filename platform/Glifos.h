#pragma once

// Glyph fonts with no Linux counterpart (Wingdings, Symbol): their
// characters are mapped to Unicode characters drawn with a present font.

#include <QChar>
#include <QString>

namespace zev {

// True for the font names the table maps.
bool EsFuenteGlifos(const QString& fuente);

// The Unicode character a glyph font shows for a character code; the code
// itself when the table has no entry.
QChar GlifoUnicode(const QString& fuente, QChar c);
QString TextoGlifos(const QString& fuente, const QString& texto);

// The font that draws the mapped characters.
QString FuenteSustituta(const QString& fuente);

}  // namespace zev
