#pragma once

// The files of the results sub-folders as the upkeep at start-up reads
// them: each folder listed once (hidden files included, in the order the
// system gives, and the names that do not decode kept apart), and the one
// listing serves the removal of cut-off writes, the date-order rename, the
// character-results split and the test counts. A folder of 50,000 results
// files is then read once a start instead of once a step.

#include "SistemaFicheros.h"

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class ListadoResultados {
 public:
  ListadoResultados() = default;
  ListadoResultados(const ListadoResultados&) = delete;
  ListadoResultados& operator=(const ListadoResultados&) = delete;
  // Waits for a reading ahead that is still under way.
  ~ListadoResultados();

  // Reads every sub-folder of the results folder on a worker thread, while
  // the program goes on with its start; the first request takes what was
  // read, waiting for it if need be.
  void Anticipa(const QString& resultados);
  // The files of the folder (its full path), read at the first request; a
  // step that renames or removes a file changes its name here too.
  QStringList& Ficheros(const QString& carpeta);
  // The folder's files whose names do not decode, as raw bytes, sorted;
  // read with the names.
  const std::vector<QByteArray>& Ilegibles(const QString& carpeta);
  // After a step has added files to a folder, or to folders: they are
  // read again.
  void Olvida(const QString& carpeta);
  void OlvidaTodo();

 private:
  FicherosCarpeta& Lee(const QString& carpeta);
  void RecogeAnticipo();

  QHash<QString, FicherosCarpeta> m_ficheros;
  QFuture<QHash<QString, FicherosCarpeta>> m_anticipo;
};

}  // namespace zev
