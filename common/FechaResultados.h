#pragma once

// The rename of results files whose name still carries the date in the old
// day-month-year order, ID(dd-mm-yyyy)HHhMMm..., to the current
// ID(yyyy-mm-dd)HHhMMm... . Everything after the date is kept as it stands
// (the time and the doctor suffix). It runs at every start and finds
// nothing to do once every name is in the current order.

#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

class ListadoResultados;

// The current-order name of a file named in the old order; nullopt when
// the name is not in the old order (no "(", the current order already, or
// not a date dd-mm-yyyy closed by ")").
std::optional<QString> NombreOrdenActual(const QString& nombre);

struct InformeFechas {
  int renombrados = 0;
  // Old names left as they are because a file of the new name exists.
  QStringList conflictos;
  // What could not be renamed, and why.
  QStringList fallos;
  bool Bien() const { return fallos.isEmpty(); }
};

// Renames the old-order files of the named sub-folders of the results
// folder (found whatever the letter case of their names). A file whose new
// name is taken is left as it is: no file is ever deleted or replaced.
// The administrator passes CarpetasFecha(); the menu the results folders of
// its program table.
// With a listing, the folders are read from it and the renames noted in
// it, for the steps that follow.
InformeFechas FechaResultados(const QString& resultados, const QStringList& carpetas,
                              ListadoResultados* listado = nullptr);

}  // namespace zev
