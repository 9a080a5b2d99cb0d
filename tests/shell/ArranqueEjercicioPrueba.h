#pragma once

// Runs an exercise's real start-up on a test installation and waits until
// its window shows or it ends; records the failure messages, the questions
// asked, the notices and the end instead of showing boxes.

#include "FormEjercicio.h"

#include "InstalacionPrueba.h"

#include "Twips.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>

#include <memory>

namespace zev::prueba {

template <typename Form>
struct ArranqueEjercicio {
  // The form covers `pantalla`, the primary screen when none is given.
  // `puesto` names the workstation it runs at, this machine's when empty.
  explicit ArranqueEjercicio(const InstalacionPrueba& inst, bool respuesta = true, QScreen* pantalla = nullptr,
                             const QString& puesto = {})
      : respuestaPregunta(respuesta) {
    Entorno entorno;
    entorno.puesto = puesto;
    entorno.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
    entorno.avisaError = [this](QWidget*, const QString& texto) { errores << texto; };
    entorno.confirma = [this](QWidget*, const QString& texto, const QString&) {
      preguntas << texto;
      return respuestaPregunta;
    };
    entorno.preguntaSiNo = [this](QWidget*, const QString& texto) {
      preguntas << texto;
      return respuestaSiNo;
    };
    entorno.informa = [this](QWidget*, const QString& texto) { avisos << texto; };
    entorno.termina = [this] { terminado = true; };
    form = std::make_unique<Form>(entorno);
    if (pantalla) {
      FijaPantallaPrograma(pantalla);
      form->setScreen(pantalla);
    }
    form->Form_Load();
    // The wait ends as soon as the start is over; its limit only stops a
    // start that never ends, so it is generous for a heavily loaded machine.
    Espera([this] { return terminado || form->arrancado(); }, 60000);
    if (!terminado && !form->arrancado()) ADD_FAILURE() << "the exercise neither started nor ended within the wait";
  }

  ~ArranqueEjercicio() {
    form.reset();
    FijaPantallaPrograma(nullptr);
  }

  template <typename Condicion>
  static void Espera(Condicion hecho, int limiteMs = 10000) {
    QDeadlineTimer limite(limiteMs);
    while (!hecho() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<Form> form;
  QStringList errores;
  QStringList preguntas;
  QStringList avisos;
  bool respuestaPregunta = true;
  int respuestaSiNo = 2;  // 0 Yes, 1 No, 2 Cancel
  bool terminado = false;
};

}  // namespace zev::prueba
