// One exercise folder built into two programs: each executable starts on
// its own description, seen from outside as a user's machine sees it (the
// preferences file it writes, the start-up timers it states).

#include "InstalacionPrueba.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

struct Gemelo {
  const char* ejecutable;
  const char* prefe;        // the preferences file it writes on a first start
  const char* otraPrefe;    // the other program's, which it must not write
  const char* declaracion;  // its start-up timers, as it states them
};

// Runs the program from the test installation until its own preferences
// file stands; returns what it wrote to its error output.
QByteArray Ejecuta(const InstalacionPrueba& inst, const Gemelo& g) {
  const QString destino = inst.Ruta(QStringLiteral("Prog/Exe/") + QString::fromLatin1(g.ejecutable));
  EXPECT_TRUE(QFile::copy(QStringLiteral(ZEV_CARPETA_GEMELOS "/") + QString::fromLatin1(g.ejecutable), destino));
  QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcess proceso;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  entorno.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zev.pantalla.*.info=true"));
  proceso.setProcessEnvironment(entorno);
  proceso.start(destino, {});
  EXPECT_TRUE(proceso.waitForStarted(10000)) << g.ejecutable;
  QDeadlineTimer limite(60000);
  while (!inst.Existe(QStringLiteral("Pref/") + QString::fromLatin1(g.prefe)) && !limite.hasExpired() &&
         proceso.state() == QProcess::Running)
    QTest::qWait(50);
  proceso.kill();
  proceso.waitForFinished(5000);
  return proceso.readAllStandardError();
}

TEST(Gemelos, CadaEjecutableArrancaConSuDescripcion) {
  const Gemelo gemelos[] = {
      {"ZEV_GemeloUno", "PrefeGemeloUno", "PrefeGemeloDos", "zev.pantalla.zev_gemelouno: reloj de inicio 40 ms"},
      {"ZEV_GemeloDos", "PrefeGemeloDos", "PrefeGemeloUno", "zev.pantalla.zev_gemelodos: reloj de inicio 80 ms"},
  };
  for (const Gemelo& g : gemelos) {
    InstalacionPrueba inst;
    const QByteArray salida = Ejecuta(inst, g);
    EXPECT_TRUE(inst.Existe(QStringLiteral("Pref/") + QString::fromLatin1(g.prefe))) << g.ejecutable << salida.constData();
    EXPECT_FALSE(inst.Existe(QStringLiteral("Pref/") + QString::fromLatin1(g.otraPrefe))) << g.ejecutable;
    EXPECT_TRUE(salida.contains(g.declaracion)) << g.ejecutable << salida.constData();
  }
}

}  // namespace
}  // namespace zev
