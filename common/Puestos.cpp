/*
 * Lets programs on one installation notice each other through mark files, and chooses between
 * shared files and a workstation's own. PresenciaPrograma creates a mark, renews it by a timer,
 * which needs a running event loop, and removes it when destroyed. CuentaOtrosProgramas judges the
 * marks by name and age. PreparaCarpetaPuesto uses that count to decide whether to make the
 * workstation's folder, and the folder's existence alone then steers RutaPrefPuesto.
 */
#include "Puestos.h"

#include "SistemaFicheros.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace zev {
namespace {

constexpr QChar kSeparador = u'~';

// Dropping other characters keeps "~" and path separators out of the name, so the first "~" of a
// mark always ends the workstation. A display ":0" becomes "0".
QString Limpio(const QString& texto) {
  QString limpio;
  for (QChar c : texto)
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-' || c == u'_')
      limpio += c;
  return limpio;
}

// The folder is joined without a separator, so `carpetaPref` must end in "/".
QString CarpetaPuestos(const QString& carpetaPref) { return carpetaPref + QStringLiteral("Puestos/"); }

}  // namespace

QString NombrePuesto() {
  QString puesto = Limpio(QSysInfo::machineHostName());
  if (puesto.isEmpty()) puesto = QStringLiteral("Puesto");
  QString pantalla = Limpio(qEnvironmentVariable("DISPLAY"));
  if (pantalla.isEmpty()) pantalla = Limpio(qEnvironmentVariable("WAYLAND_DISPLAY"));
  return pantalla.isEmpty() ? puesto : puesto + u'_' + pantalla;
}

PresenciaPrograma::PresenciaPrograma(const QString& carpetaPref, const QString& puesto)
    : m_ruta(CarpetaPuestos(carpetaPref) + puesto + kSeparador + QString::number(QCoreApplication::applicationPid())) {
  QDir().mkpath(CarpetaPuestos(carpetaPref));
  // Two programs of one process (tests) keep marks of their own.
  const QString base = m_ruta;
  // A second mark of the same process ends in ".2", a third in ".3".
  for (int n = 2; QFileInfo::exists(m_ruta); ++n) m_ruta = base + u'.' + QString::number(n);
  Renueva();
  m_reloj.setInterval(kRenuevaPresenciaMs);
  QObject::connect(&m_reloj, &QTimer::timeout, [this] { Renueva(); });
  m_reloj.start();
}

PresenciaPrograma::~PresenciaPrograma() { QFile::remove(m_ruta); }

// The file stays empty: its name and modification time carry the information. If it cannot be
// opened, the mark merely ages until the next renewal, and several can fail before it counts as
// old.
void PresenciaPrograma::Renueva() {
  QFile f(m_ruta);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

OtrosProgramas CuentaOtrosProgramas(const QString& carpetaPref, const QString& puesto, const QString& propia) {
  OtrosProgramas otros;
  const QDateTime ahora = QDateTime::currentDateTime();
  const QFileInfoList marcas = QDir(CarpetaPuestos(carpetaPref)).entryInfoList(QDir::Files);
  for (const QFileInfo& m : marcas) {
    if (m.absoluteFilePath() == QFileInfo(propia).absoluteFilePath()) continue;
    const qsizetype separador = m.fileName().indexOf(kSeparador);
    if (separador <= 0) continue;
    // The difference is taken without its sign, so a mark dated more than two minutes ahead is
    // also removed. Counting thus deletes old marks as it goes.
    if (qAbs(m.lastModified().msecsTo(ahora)) > kPresenciaViejaMs) {
      QFile::remove(m.absoluteFilePath());
      continue;
    }
    if (m.fileName().left(separador) == puesto)
      ++otros.delPuesto;
    else
      ++otros.deOtros;
  }
  return otros;
}

void PreparaCarpetaPuesto(const QString& carpetaPref, const QString& puesto) {
  const QString carpeta = CarpetaPuestos(carpetaPref) + puesto;
  if (QFileInfo(carpeta).isDir()) return;
  // No own mark is passed because only `deOtros` is read, and this workstation's marks count in
  // `delPuesto`.
  if (CuentaOtrosProgramas(carpetaPref, puesto, QString()).deOtros == 0) return;
  if (!QDir().mkpath(carpeta)) return;
  const QString comunes = carpetaPref + QStringLiteral("Comunes");
  if (ExisteFichero(comunes)) QFile::copy(comunes, carpeta + QStringLiteral("/Comunes"));
}

QString RutaPrefPuesto(const QString& carpetaPref, const QString& puesto, const QString& nombre) {
  const QString carpeta = CarpetaPuestos(carpetaPref) + puesto;
  // Without the test for an empty name the path would be the Puestos folder itself, which exists
  // once a program has left a mark.
  if (!puesto.isEmpty() && QFileInfo(carpeta).isDir()) return carpeta + u'/' + nombre;
  return carpetaPref + nombre;
}

}  // namespace zev
