// A program under a window manager on a virtual display, as a clinic's
// desktop runs it: a close from the window manager (Alt+F4, which openbox
// turns into a close request to the window) asks before an unsaved run is
// lost and leaves the program running, and the window carries the
// program's own name for the task bar; exercises that draw their field at
// their start-up timer paint their first screen on a display server. Skipped
// where Xvfb, openbox, xdotool or xprop is missing.

#include "InstalacionPrueba.h"
#include "LanzadorReal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

constexpr int kEsperaMs = 20000;

template <typename Condicion>
bool EsperaA(Condicion hecho, int limiteMs = kEsperaMs) {
  QDeadlineTimer limite(limiteMs);
  while (!hecho() && !limite.hasExpired()) QTest::qWait(50);
  return hecho();
}

// A virtual display of its own with openbox on it; ended by its processes.
class Escritorio {
 public:
  ~Escritorio() {
    for (QProcess* p : {&m_wm, &m_x}) {
      p->kill();
      p->waitForFinished(5000);
    }
  }

  static bool Disponible() {
    for (const char* programa : {"Xvfb", "openbox", "xdotool", "xprop"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty()) return false;
    return true;
  }

  // A display left half set up by a server that died (a stale socket of an
  // earlier run on a shared machine) can refuse the window manager: the
  // start is tried again on a new server before it fails.
  bool Inicia() {
    std::string fallo;
    for (int intento = 0; intento < 3; ++intento) {
      fallo = IniciaUnaVez();
      if (fallo.empty()) return true;
      for (QProcess* p : {&m_wm, &m_x}) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
    ADD_FAILURE() << fallo;
    return false;
  }

  std::string IniciaUnaVez() {
    // The server picks a free display itself and writes its number on its
    // output: two tests started at once never take the same one. Its
    // complaints and the window manager's go to the test's output, and a
    // start that does not come up says which step it stopped at. On a
    // loaded machine a start can take long, so each step waits a minute.
    constexpr int kArranqueMs = 60000;
    m_x.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_x.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                       QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                       QStringLiteral("tcp")});
    QByteArray numero;
    if (!EsperaA(
            [&] {
              numero += m_x.readAllStandardOutput();
              return numero.contains('\n');
            },
            kArranqueMs))
      return "Xvfb gave no display number";
    m_pantalla = u':' + QString::fromLatin1(numero.trimmed());
    if (!EsperaA([this] { return Ejecuta(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}); },
                 kArranqueMs))
      return "display " + m_pantalla.toStdString() + " does not answer";
    m_wm.setProcessEnvironment(Entorno());
    m_wm.setProcessChannelMode(QProcess::ForwardedChannels);
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // The window manager is there once it names its check window on the root.
    if (!EsperaA(
            [this] {
              QString salida;
              return Ejecuta(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                             &salida) &&
                     salida.contains(QStringLiteral("window id"));
            },
            kArranqueMs))
      return "openbox did not come up on " + m_pantalla.toStdString();
    return {};
  }

  QProcessEnvironment Entorno() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), m_pantalla);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return e;
  }

  bool Ejecuta(const QString& programa, const QStringList& argumentos, QString* salida = nullptr) const {
    QProcess p;
    p.setProcessEnvironment(Entorno());
    p.start(programa, argumentos);
    if (!p.waitForFinished(10000)) {
      p.kill();
      p.waitForFinished();
      return false;
    }
    if (salida) *salida = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

 private:
  QString m_pantalla;
  QProcess m_x;
  QProcess m_wm;
};

TEST(Escritorio, AltF4ConUnaCorridaSinGrabarPreguntaYElProgramaSigue) {
  if (!Escritorio::Disponible()) GTEST_SKIP() << "no Xvfb, openbox, xdotool or xprop";
  Escritorio escritorio;
  ASSERT_TRUE(escritorio.Inicia());
  InstalacionPrueba inst;
  const QString programa = inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Prueba"));
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zev_ejercicio_escritorio"), programa));
  QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcess ejercicio;
  ejercicio.setProcessEnvironment(escritorio.Entorno());
  ejercicio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QByteArray dicho;
  QObject::connect(&ejercicio, &QProcess::readyReadStandardOutput, [&] { dicho += ejercicio.readAllStandardOutput(); });
  ejercicio.start(programa, {});
  ASSERT_TRUE(EsperaA([&] { return dicho.contains("listo"); })) << dicho.toStdString();

  QString ventana;
  ASSERT_TRUE(EsperaA([&] {
    return escritorio.Ejecuta(QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^ZEV_Prueba$")},
                              &ventana);
  }));
  ventana = ventana.section(u'\n', 0, 0);
  QString nombre;
  ASSERT_TRUE(escritorio.Ejecuta(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), ventana}, &nombre));
  EXPECT_EQ(nombre, QStringLiteral("ZEV_Prueba"));

  // On a loaded machine the window manager may take the key before it has
  // made the window active: the close is asked again, as a person presses
  // Alt+F4 again when nothing happens.
  for (int intento = 0; intento < 3 && !dicho.contains("pregunta"); ++intento) {
    ASSERT_TRUE(escritorio.Ejecuta(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), ventana}));
    ASSERT_TRUE(escritorio.Ejecuta(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}));
    EsperaA([&] { return dicho.contains("pregunta"); }, 10000);
  }
  EXPECT_TRUE(dicho.contains("pregunta")) << dicho.toStdString();
  QTest::qWait(500);
  EXPECT_EQ(ejercicio.state(), QProcess::Running);
  EXPECT_TRUE(QDir(inst.Resultados(QStringLiteral("Prueba"))).isEmpty());
  ejercicio.kill();
  ejercicio.waitForFinished(5000);
}

// On a display server, an exposure's stimulus reaches the screen only at
// its retrace and its blank only at the retrace due: the window shows the
// field when the stimulus is sent and the red box when the blank is, at
// every exposure, whatever the backing store was asked ahead of the
// retrace; a presentation and the one after it the same; and the field is
// left as it was.
TEST(Escritorio, LaExposicionLlegaALaPantallaEnSusRetrazos) {
  if (!Escritorio::Disponible()) GTEST_SKIP() << "no Xvfb, openbox, xdotool or xprop";
  Escritorio escritorio;
  ASSERT_TRUE(escritorio.Inicia());
  QProcess prueba;
  prueba.setProcessEnvironment(escritorio.Entorno());
  prueba.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  prueba.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zev_exposicion_pantalla"), {});
  ASSERT_TRUE(prueba.waitForFinished(60000));
  EXPECT_EQ(prueba.exitCode(), 0);
  EXPECT_EQ(QString::fromLatin1(prueba.readAllStandardOutput()),
            QStringLiteral("gris rojo\ngris rojo\ngris rojo\ngris rojo\ngris\n"));
}

// An exercise that draws its field through the exposure layer at its
// start-up timer may do so before the display server has exposed the
// window: the program paints its first screen and keeps running.
TEST(Escritorio, ElPrimerDibujoDelCampoAntesDeLaExposicionDejaVerLaPantalla) {
  if (!Escritorio::Disponible()) GTEST_SKIP() << "no Xvfb, openbox, xdotool or xprop";
  Escritorio escritorio;
  ASSERT_TRUE(escritorio.Inicia());
  for (const char* nombre : {"ZEV_Dispar", "ZEV_Vergencias"}) {
    SCOPED_TRACE(nombre);
    InstalacionPrueba inst;
    const QString exe = QStringLiteral("Prog/Exe/") + QString::fromLatin1(nombre);
    prueba::CopiaEjecutable(inst, exe, exe);
    QProcess programa;
    QProcessEnvironment entorno = escritorio.Entorno();
    entorno.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zev.pantalla.*.info=true"));
    programa.setProcessEnvironment(entorno);
    programa.setReadChannel(QProcess::StandardError);
    QByteArray dicho;
    QObject::connect(&programa, &QProcess::readyReadStandardError, [&] { dicho += programa.readAllStandardError(); });
    programa.start(inst.Ruta(exe), {});
    ASSERT_TRUE(programa.waitForStarted(10000));
    EXPECT_TRUE(EsperaA([&] { return dicho.contains("pantalla pintada") || programa.state() != QProcess::Running; }));
    EXPECT_TRUE(dicho.contains("pantalla pintada")) << dicho.toStdString();
    // Well past the start-up timer, whose draw comes after the window shows.
    QTest::qWait(1000);
    EXPECT_EQ(programa.state(), QProcess::Running) << dicho.toStdString();
    programa.kill();
    programa.waitForFinished(5000);
  }
}

}  // namespace
}  // namespace zev
