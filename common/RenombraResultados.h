#pragma once

// The rename of a patient's results files when its ID changes: every file
// directly in a sub-folder of the results folder whose name, up to its first
// "(", is the old ID takes the new ID in that place. A file of the new name
// that exists already is never replaced: that rename is left out and
// reported, so both files stay on disk under their own names.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev {

struct RenombreResultado {
  QString carpeta;  // the sub-folder, full path
  QString origen;   // file names
  QString destino;
};

struct PlanRenombre {
  std::vector<RenombreResultado> renombres;
  std::vector<RenombreResultado> conflictos;  // the destination exists
};

// The name a results file takes for the new ID; empty when the file does
// not belong to the old ID (no "(", or another ID before it).
QString NombreConNuevoID(const QString& nombre, const QString& idViejo, const QString& idNuevo);

// What the rename would do, reading the folders only.
PlanRenombre PlaneaRenombre(const QString& carpetaResultados, const QString& idViejo, const QString& idNuevo);

struct ResultadoRenombre {
  int renombrados = 0;
  QStringList conflictos;  // "<sub-folder>/<file>" left under its old name
  QStringList fallos;      // renames the system refused
  bool Completo() const { return conflictos.isEmpty() && fallos.isEmpty(); }
};

ResultadoRenombre RenombraResultados(const QString& carpetaResultados, const QString& idViejo, const QString& idNuevo);

// The three message lines that tell, in language 0 (Spanish) or any other
// (English), which file kept its old name and why, after a rename that was
// not complete.
std::array<QString, 3> TextoRenombreIncompleto(const ResultadoRenombre& r, const QString& idViejo,
                                               const QString& idNuevo, int lengua);

}  // namespace zev
