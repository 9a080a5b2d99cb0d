#pragma once

// The character scrambler of the patient and doctor files and of the change
// log. Names and doctor codes are stored scrambled by Codifica; passwords are
// hidden inside a 13-character random carrier by CodificaClave. Texts are
// handled as Windows-1252 byte codes and keep their length.

#include <QString>

namespace zev {

// Scrambles each character by a short cyclic key; the key starts again at
// the first character of every text.
QString Codifica(const QString& texto);

// The inverse of Codifica for every code that names can hold; a code that
// falls outside 0..255 comes back as a blank.
QString Descodifica(const QString& texto);

// The carrier of a password: 13 random characters with the scrambled
// password (up to its first 4 characters) at a random position named by the
// first character. Each call seeds the random generator anew.
QString CodificaClave(const QString& clave);

// The password of a carrier, always 4 characters; empty when the carrier is
// not 13 characters long or its first character names no valid position.
QString DescodificaClave(const QString& portador);

}  // namespace zev
