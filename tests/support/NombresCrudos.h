#pragma once

// Files whose names are raw bytes that do not decode (copied from a system
// with another encoding): Qt's file classes cannot name them, so the tests
// make and read them through the C library.

#include "CarpetaPrueba.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <cstdio>
#include <optional>

namespace zev::prueba {

inline QByteArray RutaCruda(const QString& carpeta, const QByteArray& nombre) {
  return QFile::encodeName(carpeta) + '/' + nombre;
}

inline bool EscribeCrudo(const QString& carpeta, const QByteArray& nombre, const QByteArray& bytes) {
  std::FILE* f = std::fopen(RutaCruda(carpeta, nombre).constData(), "wb");
  if (!f) return false;
  const bool bien = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
  return std::fclose(f) == 0 && bien;
}

inline bool CreaCarpetaCruda(const QString& carpeta, const QByteArray& nombre) {
  return ::mkdir(RutaCruda(carpeta, nombre).constData(), 0755) == 0;
}

// The bytes of the file, or nullopt when there is none of that name.
inline std::optional<QByteArray> LeeCrudo(const QString& carpeta, const QByteArray& nombre) {
  std::FILE* f = std::fopen(RutaCruda(carpeta, nombre).constData(), "rb");
  if (!f) return std::nullopt;
  QByteArray bytes;
  char bloque[4096];
  for (size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) bytes.append(bloque, qsizetype(n));
  std::fclose(f);
  return bytes;
}

}  // namespace zev::prueba
