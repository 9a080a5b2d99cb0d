#pragma once

// The language registry: the source of the installed text tables, kept in
// UTF-8 so that it reads well in review. One entry per line,
// "<line>\t<Spanish>\t<English>"; lines starting with "#" are comments,
// except "#cuenta N", the least number of texts the installed table holds.
// Line k is the k-th text after the count line of the installed file; a
// line no entry gives is an empty text. Texts keep their blanks at both ends.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "Resultado.h"

namespace zev {

enum class Columna { Espanol = 0, Ingles = 1 };

struct TablaTextos {
  // Slot i holds line i + 1 in both languages.
  std::vector<std::array<QString, 2>> lineas;

  int Cuenta() const { return static_cast<int>(lineas.size()); }
  // The text of a line numbered from 1; empty outside the table.
  QString Texto(int linea, Columna columna) const;
};

struct LecturaRegistro {
  Resultado resultado;
  TablaTextos tabla;  // filled only when the whole registry was read
};

// `nombre` names the registry in the messages ("General.tsv:12: ...").
LecturaRegistro LeeRegistro(const QByteArray& utf8, const QString& nombre);
LecturaRegistro LeeRegistroDe(const QString& ruta);

// The installed file of one language: the count, then each text quoted on
// a line of its own; Windows-1252, CR LF.
QByteArray BytesTabla(const TablaTextos& tabla, Columna columna);

// A text the installed files can hold: Windows-1252 characters without
// control characters or double quotes. Empty when it can; else the reason.
QString FaltaEnTexto(const QString& texto);

}  // namespace zev
