#pragma once

// A results file name taken by an exclusive create: the first of the
// candidate names that no file of the folder bears (in any case, as Windows
// compares names) is created empty, so that another program saving at the
// same moment, at this workstation or another, never takes the same name.
// The save then writes its file over that empty one.

#include <QString>

#include <functional>
#include <optional>

namespace zev {

// candidato(k) for k = 0, 1, ... up to intentos - 1; nullopt when every one
// is taken or the folder cannot be written.
std::optional<QString> ReservaNombreLibre(const QString& carpeta, const std::function<QString(int)>& candidato,
                                          int intentos);

// A results file name (NombreResultados) or, when another file bears it,
// the same name a minute later, then two, up to `minutos` minutes on: the
// first free one is reserved. A name that is not a results name is only
// tried itself.
std::optional<QString> ReservaNombreResultados(const QString& carpeta, const QString& nombre, int minutos);

// Removes a reserved name whose save did not write it (the file still empty).
void SueltaNombreReservado(const QString& carpeta, const QString& nombre);

}  // namespace zev
