#pragma once

// For the libFuzzer targets whose readers take a path: the input is written
// to one file in a temporary folder made once per run, and read back from
// there.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zev::fuzz {

inline QString EscribeEntrada(const uint8_t* datos, size_t largo) {
  static QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Entrada"));
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  return ruta;
}

inline QByteArray Bytes(const uint8_t* datos, size_t largo) {
  return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
}

}  // namespace zev::fuzz
