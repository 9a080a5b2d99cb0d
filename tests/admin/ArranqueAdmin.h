#pragma once

// Runs the administrator's start-up on a test installation and waits until
// it rests at the cover or ends.

#include "FormAdmin.h"

#include "InstalacionPrueba.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>

#include <memory>

namespace zev::prueba {

struct ArranqueAdmin {
  // The form covers `pantalla`, the primary screen when none is given.
  // `puesto` names the workstation it runs at, this machine's when empty;
  // `esperaMantenimientoMs` is how long the start-up upkeep waits for the
  // programs of other workstations (none: a program of another workstation
  // left on the installation by the test does not hold the start). A form
  // started with `muestra` false is never shown, so never painted.
  explicit ArranqueAdmin(const InstalacionPrueba& inst, int esperaClaveMs = 1000, QScreen* pantalla = nullptr,
                         const QString& puesto = {}, int esperaMantenimientoMs = 0, bool muestra = true) {
    Entorno entorno;
    entorno.puesto = puesto;
    entorno.carpeta = inst.Base();
    entorno.avisaError = [this](QWidget*, const QString& texto) { errores << texto; };
    entorno.termina = [this] { terminado = true; };
    entorno.confirma = [this](QWidget*, const QString& texto, const QString&) {
      preguntas << texto;
      return respuestaConfirma;
    };
    entorno.informa = [this](QWidget*, const QString& texto) { avisos << texto; };
    entorno.esperaClaveMs = esperaClaveMs;
    entorno.esperaMantenimientoMs = esperaMantenimientoMs;
    form = std::make_unique<FormAdmin>(entorno);
    if (pantalla) form->setScreen(pantalla);
    form->Form_Load();
    if (muestra) {
      form->show();
      form->activateWindow();
    }
    QDeadlineTimer limite(10000);
    while (!terminado && form->pasoInicio() != 8 && !limite.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    // The screens behind the main menu are laid out once the cover is painted.
    while (muestra && !terminado && form->disposicionPendiente() && !limite.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  bool EnPortada() const { return !terminado && form->portada()->isVisible(); }

  std::unique_ptr<FormAdmin> form;
  QStringList errores;
  QStringList preguntas;  // questions asked with OK and Cancel
  QStringList avisos;     // notices shown with OK
  bool respuestaConfirma = true;
  bool terminado = false;
};

}  // namespace zev::prueba
