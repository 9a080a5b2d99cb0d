/*
 * Stamps a file's state; missing files all get the same default stamp.
 */
#include "SelloFichero.h"

#include <QFileInfo>

namespace zev {

SelloFichero SelloDe(const QString& ruta) {
  const QFileInfo info(ruta);
  if (!info.exists()) return {};
  return {true, info.size(), info.lastModified(), info.metadataChangeTime()};
}

}  // namespace zev
