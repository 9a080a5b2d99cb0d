#pragma once

// The test counts of the patients: the number of results files whose ID
// part (the name before the first "(") equals the patient's ID exactly,
// over the test folders of the installed families. Missing test folders
// are created empty. Files that are not results files are left alone.

#include "Pacientes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class ListadoResultados;

struct InformeCuenta {
  int ficheros = 0;         // results files seen, whoever they belong to
  int carpetasCreadas = 0;  // test folders that were missing
  QStringList fallos;       // folders that could not be created
  bool Bien() const { return fallos.isEmpty(); }
};

// Sets every patient's count (Paciente::pruebas) from one pass over the
// files of the named sub-folders of the results folder (found whatever the
// letter case of their names). Patients who share an ID share the count;
// a count stops at the largest 16-bit value. A folder that cannot be
// created is reported and the others are still counted.
// With a listing, the folders are read from it.
InformeCuenta CuentaPruebas(const QString& resultados, const QStringList& carpetas,
                            std::vector<Paciente>& pacientes, ListadoResultados* listado = nullptr);

}  // namespace zev
