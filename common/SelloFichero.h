#pragma once

// What tells a file from the same file rewritten since it was read: whether
// it exists, its size, and when its contents and its entry last changed.

#include <QDateTime>
#include <QString>

namespace zev {

struct SelloFichero {
  bool existe = false;
  qint64 tamano = 0;
  QDateTime modificado;
  QDateTime cambiado;

  bool operator==(const SelloFichero&) const = default;
};

SelloFichero SelloDe(const QString& ruta);

}  // namespace zev
