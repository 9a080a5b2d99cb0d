/*
 * Copies a file beside itself under the first free name; the original is only read.
 */
#include "FicheroDanado.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

std::optional<QString> CopiaDanado(const QString& ruta) {
  const QString base = ruta + QStringLiteral(".dañado");
  QString copia = base;
  for (int n = 2; QFileInfo::exists(copia); ++n) copia = base + QString::number(n);
  // QFile::copy refuses an existing target, so a name taken since the test gives nullopt, not an
  // overwrite.
  if (!QFile::copy(ruta, copia)) return std::nullopt;
  return copia;
}

Resultado GuardaDanado(const QString& ruta) {
  // A folder at ruta also counts as nothing to copy.
  if (!QFileInfo(ruta).isFile()) return Resultado::Bien();
  if (!CopiaDanado(ruta))
    return Resultado::Fallo(QStringLiteral("No se pudo guardar aparte el fichero dañado %1").arg(ruta));
  return Resultado::Bien();
}

}  // namespace zev
