#pragma once

// Where every text of the administrator comes from: a General line (counted
// from 0, as the administrator counts) and its target, a control caption or
// an entry of a text table ("Textos(3)", "NombresMes(1)"), with the built-in
// Spanish and English texts used when the installed tables cannot be read.

#include <span>

namespace zev {

// A text that is the same whatever the tables hold.
constexpr int kTextoFijo = -1;
// A text only the built-in tables give; empty after a normal load.
constexpr int kSoloSustitutos = -2;

struct LineaCaption {
  int lineaGeneral;
  const char* objetivo;  // object name of a control, or "Tabla(i)"
  const char* espanol;   // nullptr: the built-in table leaves the target as it is
  const char* ingles;
  const char* sufijo = "";  // appended to the text read (the delete question's "?")
};

std::span<const LineaCaption> LineasCaptions();

// The last General line the captions read; a shorter table cannot dress the
// screens.
constexpr int kUltimaLineaGeneral = 304;
constexpr int kUltimaLineaIdioma = 408;

}  // namespace zev

#include <QString>

namespace zev {
// A text saved in UTF-8 and read as Windows-1252, with its accented letters
// repaired (the first occurrence of each two-character form).
QString ReparaTexto(const QString& texto);
}  // namespace zev
