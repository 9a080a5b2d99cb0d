#pragma once

// The patient manager's table work, apart from the form: the lines of the
// patient list, the searches by ID and by name, and what an ID change does
// to the table.

#include "Pacientes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

// The ID padded with blanks to ancho characters, " - " and the name. A
// longer stored ID is shown whole: stored IDs are never cut.
QString LineaPaciente(const QString& id, const QString& nombre, int ancho);
// Back from a list line: the text up to the first blank, and the text after
// the first " - ".
QString IDDeLinea(const QString& linea);
QString NombreDeLinea(const QString& linea);

// The patients whose ID begins with the prefix, letter case distinct.
QStringList BuscaPorID(const std::vector<Paciente>& tabla, const QString& prefijo);

struct BusquedaNombre {
  QStringList lineas;
  // The ID of the last patient whose name equals the text (ignoring case);
  // empty when no name equals it and the lines are those containing it.
  QString ultimoID;
};
// Names equal to the text ignoring case, listed under the typed text; only
// when none is equal, names containing it, under their stored name.
BusquedaNombre BuscaPorNombre(const std::vector<Paciente>& tabla, const QString& texto);

// A typed name may hold no double quote: the files keep names as quoted
// texts.
bool EsNombreValido(const QString& nombre);

// The ID change in the table. todoRenombrado says that every results file
// took the new ID: then the old entries go, the new ID taking the old name
// unless it exists already (a merge keeps the existing patient). Otherwise
// the old entry stays, so that the files left under it can still be found,
// and the new ID is added when it is missing. An ID changed into itself
// leaves the table alone.
void CambiaIDEnTabla(std::vector<Paciente>& tabla, const QString& viejo, const QString& nuevo, bool todoRenombrado);

}  // namespace zev
