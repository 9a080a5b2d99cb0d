#pragma once

// What the figure-times panel and the report read of a patient's earlier
// runs: every results file of the Tangram folder whose name, up to its
// first "(", is the patient's ID, each opened read-only and read whole
// through the results format; a file that does not read whole is left out.
// Both read the folder through this one reader, fresh at each call, so a
// run saved a moment ago is in the panel and in the report alike.

#include "InformeTangram.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace zev::tangram {

struct EsquemaPaciente {
  // By (group, figure): the figure's records over the files.
  std::map<std::pair<int, int>, TallyFigura> tally;
  // One entry per figure line of every file read, in the folder's order,
  // each dated by the name the file's first line keeps (or by the file's
  // own name where that names no date).
  std::vector<EntradaInforme> entradas;
  int leidos = 0;
  int ilegibles = 0;
};

EsquemaPaciente LeeEsquemaPaciente(const QString& carpeta, const QString& id);

}  // namespace zev::tangram
