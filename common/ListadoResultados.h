#pragma once

// The files of the results sub-folders as the upkeep at start-up reads
// them: each folder listed once (hidden files included, in the order the
// system gives), and the one listing serves the date-order rename, the
// character-results split and the test counts. A folder of 50,000 results
// files is then read once a start instead of once a step.

#include <QHash>
#include <QString>
#include <QStringList>

namespace zev {

class ListadoResultados {
 public:
  // The files of the folder (its full path), read at the first request; a
  // step that renames a file changes its name here too.
  QStringList& Ficheros(const QString& carpeta);
  // After a step has added files to a folder, or to folders: they are
  // read again.
  void Olvida(const QString& carpeta) { m_ficheros.remove(carpeta); }
  void OlvidaTodo() { m_ficheros.clear(); }

 private:
  QHash<QString, QStringList> m_ficheros;
};

}  // namespace zev
