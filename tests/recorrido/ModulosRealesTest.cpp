// The programs as installed: no executable links the multimedia or print
// libraries (they would load, with the dozens of libraries they pull, before
// every start), and a program started from an installation loads its sound
// and printing modules from beside itself once its first screen is painted.

#include "InstalacionPrueba.h"
#include "LanzadorReal.h"

#include "Enlace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zev {
namespace {

using prueba::InstalacionConstruida;
using prueba::InstalacionPrueba;

// The two root programs are listed by name without checking that they exist, while those in
// Prog/Exe are found by pattern, so a new ZEV_ executable there is covered without editing the
// list.
QStringList Ejecutables() {
  const QString inst = InstalacionConstruida();
  QStringList rutas{inst + QStringLiteral("/ZEV_Admin"), inst + QStringLiteral("/ZEV_Vision")};
  const QString exe = inst + QStringLiteral("/Prog/Exe/");
  for (const QString& nombre : QDir(exe).entryList({QStringLiteral("ZEV_*")}, QDir::Files | QDir::Executable))
    rutas << exe + nombre;
  return rutas;
}

// Returns bare file names, not paths. The leading wildcard admits a platform prefix such as lib,
// and the trailing one whatever suffix the module has.
QStringList Modulos() {
  return QDir(InstalacionConstruida() + QStringLiteral("/Prog/Exe"))
      .entryList({QStringLiteral("*zev_sonido.*"), QStringLiteral("*zev_impresion.*")}, QDir::Files);
}

TEST(ModulosReales, NingunEjecutableEnlazaSonidoNiImpresion) {
  const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
  if (readelf.isEmpty()) GTEST_SKIP() << "no readelf";
  const QStringList ejecutables = Ejecutables();
  // Guards against a loop that passes because it found nothing: the two fixed paths count towards
  // the 11, so Prog/Exe must supply at least nine.
  ASSERT_GE(ejecutables.size(), 11);
  const QRegularExpression prohibidas(QStringLiteral("Multimedia|PrintSupport|cups"), QRegularExpression::CaseInsensitiveOption);
  for (const QString& ruta : ejecutables) {
    SCOPED_TRACE(ruta.toStdString());
    QProcess p;
    p.start(readelf, {QStringLiteral("-d"), ruta});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    // The exit code is not looked at; this check stands in for it, since a failed readelf or a
    // missing file yields no such entry.
    ASSERT_TRUE(salida.contains(QStringLiteral("libQt6Widgets"))) << salida.toStdString();
    for (const QString& linea : salida.split(u'\n')) {
      // NEEDED entries name direct dependencies only. Other entries, such as a run path, could
      // hold a forbidden word without linking anything.
      if (!linea.contains(QStringLiteral("NEEDED"))) continue;
      EXPECT_FALSE(linea.contains(prohibidas)) << linea.toStdString();
    }
  }
}

#ifdef Q_OS_LINUX
TEST(ModulosReales, UnProgramaCargaLosModulosDeSuCarpetaTrasSuPrimeraPantalla) {
  InstalacionPrueba inst;
  prueba::CopiaEjecutable(inst, QStringLiteral("Prog/Exe/ZEV_Marca"), QStringLiteral("Prog/Exe/ZEV_Marca"));
  const QStringList modulos = Modulos();
  // One file per pattern. An empty list would also make the all_of below true at once.
  ASSERT_EQ(modulos.size(), 2);
  for (const QString& m : modulos)
    ASSERT_TRUE(QFile::copy(InstalacionConstruida() + QStringLiteral("/Prog/Exe/") + m, inst.Ruta(QStringLiteral("Prog/Exe/") + m)));
  // Written before the start: patient P7 with no saved run to reopen.
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P7"), {}, false, QStringLiteral("V")}));

  QProcess programa;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  entorno.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zev.pantalla.*.info=true"));
  programa.setProcessEnvironment(entorno);
  // waitForReadyRead watches the current read channel, which is standard output by default, so
  // without this each wait could last its full 100 ms.
  programa.setReadChannel(QProcess::StandardError);
  programa.start(inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Marca")), {});
  ASSERT_TRUE(programa.waitForStarted(10000));
  QByteArray avisos;
  QDeadlineTimer limite(20000);
  // Output accumulates because the message may arrive split between reads; a program that exits
  // early ends the wait before the 20 s.
  while (!avisos.contains("pantalla pintada") && !limite.hasExpired() && programa.state() == QProcess::Running) {
    programa.waitForReadyRead(100);
    avisos += programa.readAllStandardError();
  }
  ASSERT_TRUE(avisos.contains("pantalla pintada")) << avisos.toStdString();

  // The process's own map of its files: both modules, from its own folder.
  const QString mapa = QStringLiteral("/proc/%1/maps").arg(programa.processId());
  // The kernel's map shows resolved paths, so a symbolic link in the test folder's path would
  // otherwise prevent a match.
  const QString carpeta = QFileInfo(inst.Ruta(QStringLiteral("Prog/Exe"))).canonicalFilePath() + u'/';
  // Reads the map afresh on each call; if it cannot be opened, the text is empty and the answer is
  // false.
  auto cargados = [&] {
    QFile f(mapa);
    const QString texto = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return std::all_of(modulos.begin(), modulos.end(), [&](const QString& m) { return texto.contains(carpeta + m); });
  };
  QDeadlineTimer carga(10000);
  while (!cargados() && !carga.hasExpired()) QTest::qWait(20);
  EXPECT_TRUE(cargados());
  // After an earlier failed ASSERT this is not reached, and QProcess's destructor kills the
  // program instead.
  programa.kill();
  programa.waitForFinished(5000);
}
#endif

}  // namespace
}  // namespace zev
