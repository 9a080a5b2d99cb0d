/*
 * Both files are read and normalised in memory before either is written, so a failure up to that
 * point leaves the disk as it was. The raw bytes read from b are kept until the end, because they
 * undo the first write if the second one fails.
 */
#include "IntercambiaFicheros.h"

#include "Registro.h"

#include <QFile>
#include <QFileInfo>

namespace zev {
namespace {

// A library entry is small; a file far larger is not one.
constexpr qint64 kMayorFichero = 16 * 1024 * 1024;

std::optional<QByteArray> LeeEntero(const QString& ruta) {
  QFile f(ruta);
  // The size is checked before readAll, so a huge file is never loaded; one of exactly 16777216
  // bytes still passes.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMayorFichero) return std::nullopt;
  QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace

Resultado IntercambiaFicheros(const QString& a, const QString& b, const NormalizaFichero& normaliza,
                              const EscribeFichero& escribe) {
  const EscribeFichero guarda = escribe ? escribe : [](const QString& r, const QByteArray& x) { return GuardaBytes(r, x); };
  const auto bytesA = LeeEntero(a);
  if (!bytesA) return Resultado::Fallo(QStringLiteral("No se puede leer %1").arg(a));
  const auto bytesB = LeeEntero(b);
  if (!bytesB) return Resultado::Fallo(QStringLiteral("No se puede leer %1").arg(b));
  const auto nuevoB = normaliza ? normaliza(*bytesA) : bytesA;
  if (!nuevoB) return Resultado::Fallo(QStringLiteral("Fichero dañado: %1").arg(a));
  const auto nuevoA = normaliza ? normaliza(*bytesB) : bytesB;
  if (!nuevoA) return Resultado::Fallo(QStringLiteral("Fichero dañado: %1").arg(b));
  // Two spellings of one path give the same canonical path; one write is then enough.
  if (QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath()) return guarda(a, *nuevoA);
  const Resultado primero = guarda(b, *nuevoB);
  if (!primero) return primero;
  const Resultado segundo = guarda(a, *nuevoA);
  if (!segundo) {
    // b back as it was: the library keeps both entries.
    guarda(b, *bytesB);
    return segundo;
  }
  return Resultado::Bien();
}

}  // namespace zev
