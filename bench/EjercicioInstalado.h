#pragma once

// An exercise started for a benchmark as on a clinic's machine: a copy of
// the built installation in a temporary folder, a screen 53 cm wide in its
// Comunes, the form full size at 1920 x 1080 once its start-up has run.

#include "Entorno.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zev::bench {

// The copy made in `dir`, and the program environment of its exercises.
inline Entorno InstalacionCopiada(const QTemporaryDir& dir) {
  QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/."), dir.path()});
  QFile comunes(dir.path() + QStringLiteral("/Pref/Comunes"));
  if (comunes.open(QIODevice::WriteOnly))
    comunes.write("\"53\",\"29.8\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  comunes.close();
  Entorno entorno;
  entorno.carpeta = dir.path() + QStringLiteral("/Prog/Exe");
  entorno.avisaError = [](QWidget*, const QString&) {};
  return entorno;
}

// Runs the form's start-up at 1920 x 1080; false when it did not finish.
template <class Form>
bool Arranca(Form& form) {
  form.resize(1920, 1080);
  form.Form_Load();
  QDeadlineTimer limite(30000);
  while (!form.arrancado() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  form.resize(1920, 1080);
  return form.arrancado();
}

}  // namespace zev::bench
