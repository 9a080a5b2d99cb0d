#pragma once

// What the figure-times panel and the report read of a patient's earlier
// runs: every results file of the Tangram folder whose name, up to its
// first "(", is the patient's ID, each opened read-only and read whole
// through the results format; a file that does not read whole is left out.

#include "InformeTangram.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace zev::tangram {

struct EsquemaPaciente {
  // By (group, figure): the figure's records over the files.
  std::map<std::pair<int, int>, TallyFigura> tally;
  // One entry per figure line of every file read, in the folder's order.
  std::vector<EntradaInforme> entradas;
  int leidos = 0;
  int ilegibles = 0;
};

EsquemaPaciente LeeEsquemaPaciente(const QString& carpeta, const QString& id);

}  // namespace zev::tangram
