#pragma once

// The files of the results sub-folders as the upkeep at start-up reads
// them: each folder listed once (hidden files included, in the order the
// system gives, and the names that do not decode kept apart), and the one
// listing serves the removal of cut-off writes, the date-order rename, the
// character-results split and the test counts. A folder of 50,000 results
// files is then read once a start instead of once a step.

#include "SistemaFicheros.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zev {

// What the date-order rename and the test counts need of a folder's names,
// worked out in one pass over them.
struct ResumenCarpeta {
  // The names in the old date order: their place in the listing and the
  // current-order name each takes (NombreOrdenActual).
  std::vector<std::pair<qsizetype, QString>> ordenAntiguo;
  // The results files (not hidden, with a "(") of each ID part.
  QHash<QString, int> resultadosPorID;
  int resultados = 0;
};
ResumenCarpeta ResumeCarpeta(const QStringList& nombres);

// A folder's names as one reading gave them (hidden files included, in the
// order the system gives), with the folder's modification time taken just
// before they were read and the moment they were read.
struct LecturaCarpeta {
  QStringList nombres;
  QDateTime modificada;
  QDateTime leida;
};

class ListadoResultados {
 public:
  ListadoResultados() = default;
  ListadoResultados(const ListadoResultados&) = delete;
  ListadoResultados& operator=(const ListadoResultados&) = delete;
  // Waits for readings ahead that are still under way.
  ~ListadoResultados();

  // Reads every sub-folder of the results folder on worker threads, one
  // task a folder, and sums up each folder's names there, while the
  // program goes on with its start; a request for a folder takes what was
  // read, waiting for it if need be.
  void Anticipa(const QString& resultados);
  // The files of the folder (its full path), read at the first request.
  const QStringList& Ficheros(const QString& carpeta);
  // The folder's files whose names do not decode, as raw bytes, sorted;
  // read with the names.
  const std::vector<QByteArray>& Ilegibles(const QString& carpeta);
  // The summary of the folder's names as they stand: the one made on the
  // worker thread while they stand as read, else made now.
  const ResumenCarpeta& Resumen(const QString& carpeta);
  // A step that removed files from a folder gives the names left; one that
  // renamed files gives their places and new names.
  void FijaFicheros(const QString& carpeta, QStringList nombres);
  void Renombra(const QString& carpeta, const std::vector<std::pair<qsizetype, QString>>& renombrados);
  // After a step has added files to a folder, or to folders: they are
  // read again.
  void Olvida(const QString& carpeta);
  void OlvidaTodo();

  // Once the steps are done: hands over, of the folders asked for (full
  // paths), each one held as it was read, with no step having changed its
  // names since, so that another listing need not read it again. Waits for
  // readings ahead still under way, so it is for a worker thread. Every
  // folder is let go, so the listing is empty afterwards.
  QHash<QString, LecturaCarpeta> CedeLecturas(const QStringList& carpetas);

 private:
  struct Carpeta {
    FicherosCarpeta ficheros;
    // Empty once the names have changed since they were summed up.
    std::optional<ResumenCarpeta> resumen;
    QDateTime modificada;
    QDateTime leida;
    // A step has changed the names since they were read.
    bool cambiada = false;
  };

  static Carpeta LeeCarpeta(const QString& carpeta);
  Carpeta& Lee(const QString& carpeta);
  void RecogeAnticipo();

  QHash<QString, Carpeta> m_carpetas;
  // The folders still being read ahead, and the task that lists them.
  QHash<QString, QFuture<Carpeta>> m_pendientes;
  QFuture<QHash<QString, QFuture<Carpeta>>> m_anticipo;
};

}  // namespace zev
