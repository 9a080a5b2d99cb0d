#pragma once

// Runs the menu's start-up on a test installation and waits until it rests
// at the main page or ends.

#include "FormVision.h"

#include "InstalacionPrueba.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>

#include <memory>

namespace zev::prueba {

struct ArranqueVision {
  // The form covers `pantalla`, the primary screen when none is given;
  // `puesto` names the workstation it runs at, this machine's when empty.
  explicit ArranqueVision(const InstalacionPrueba& inst, int esperaClaveMs = 10, QScreen* pantalla = nullptr,
                          const QString& puesto = {}) {
    Entorno entorno;
    entorno.puesto = puesto;
    entorno.carpeta = inst.Base();
    entorno.avisaError = [this](QWidget*, const QString& texto) { avisos << texto; };
    entorno.termina = [this] { terminado = true; };
    entorno.esperaClaveMs = esperaClaveMs;
    entorno.confirma = [this](QWidget*, const QString& texto, const QString&) {
      preguntas << texto;
      return respuesta;
    };
    form = std::make_unique<FormVision>(entorno);
    if (pantalla) form->setScreen(pantalla);
    form->Form_Load();
    form->show();
    form->activateWindow();
    QDeadlineTimer limite(10000);
    while (!terminado && !form->iniciado() && !limite.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
  }
  bool EnMenu() const { return !terminado && form->menu(0)->isVisible(); }

  std::unique_ptr<FormVision> form;
  QStringList avisos;
  // The questions asked, and the answer every question gets.
  QStringList preguntas;
  bool respuesta = true;
  bool terminado = false;
};

}  // namespace zev::prueba
