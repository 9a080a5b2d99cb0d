#pragma once

// Conversion between the Windows-1252 bytes of the record files and Qt text.
// Every character of a record file is one byte; the five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// Unicode characters of the same number, so that any byte string survives a
// round trip unchanged.

#include <QByteArray>
#include <QString>

namespace zev {

QString DecodificaWindows1252(const QByteArray& bytes);

// Characters with no Windows-1252 byte become "?".
QByteArray CodificaWindows1252(const QString& texto);

// The byte a character takes in Windows-1252, or -1 when it has none.
int CodigoWindows1252(QChar c);

// The character of a Windows-1252 byte (0..255).
QChar CaracterWindows1252(int codigo);

// True when every character of the text has a Windows-1252 byte.
bool EsTextoWindows1252(const QString& texto);

}  // namespace zev
