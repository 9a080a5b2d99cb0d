#pragma once

// Reading of the installed language tables: "Idiomas" (the names of the
// languages) and the text tables General<N>, Idioma<N>, Grupos<N> (a count,
// then that many texts). Each program maps the line numbers it uses.

#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

// The texts of a table in file order; nullopt when the file is missing, the
// count is not a number or fewer texts than the count follow.
std::optional<QStringList> LeeTablaTextos(const QString& ruta);

// A table read as far as it goes: the count and the texts before the first
// failure.
struct LecturaTabla {
  bool abierta = false;  // the file exists and its count is a number
  int cuenta = 0;
  QStringList textos;
  bool Completa() const { return abierta && textos.size() == cuenta; }
};
LecturaTabla LeeTablaParcial(const QString& ruta);

// Name of a table for a language index: NombreTabla("General", 1) = "General1".
QString NombreTabla(const QString& familia, int idioma);

}  // namespace zev
