#pragma once

// The lines of the administrator's lists and printouts, in their fixed-width
// layouts (the lists use a fixed-pitch font so that the columns line up).

#include "Doctores.h"
#include "Pacientes.h"
#include "RegistroCambios.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zev {

inline constexpr int kFinCuentaPaciente = 58;

// Two blanks, the ID padded to 10, the name, and the test count ending at
// character 58 (no padding when ID and name are longer).
QString LineaPaciente(const Paciente& p);

// The patient line as the screen's list shows it, `columnas` characters wide
// at most: the count ends at character 58 where the list has room for it,
// otherwise at the last column; a name that would push the count out of its
// column, or meet it, is cut, with "…" in place of what is left out. A line
// whose ID and name fit is LineaPaciente's (the printout always uses that).
QString LineaPacientePantalla(const Paciente& p, int columnas);

// Two blanks, the code right-aligned in 5, the password masked right-aligned
// in 7, three blanks, the name.
QString LineaDoctor(const Doctor& d);

// One record of the change list: date, time, the change's name padded to 25
// and the details of its code, names descrambled and passwords masked.
// nombreCambio gives the name of a code (empty for an unknown one).
QString LineaCambio(const RegistroCambio& r, const std::function<QString(int)>& nombreCambio);

struct CabeceraImpresion {
  QString titulo;
  QString fecha;
  QStringList columnas;
};

// The printed patient list: two empty lines, the title and the date, an
// empty line, the column heads over their columns, then every list line
// after eight blanks.
QStringList LineasImpresionPacientes(const CabeceraImpresion& c, const QStringList& lineas);
// The printed doctor list: as the patients', with twelve blanks before the
// title and the heads (code, password, name).
QStringList LineasImpresionDoctores(const CabeceraImpresion& c, const QStringList& lineas);

}  // namespace zev
