#pragma once

// The run states of a tachistoscope that flashes its screen after an
// instruction screen, for the layout check: the instruction screen, the
// answer boxes open after the flash, and the verdict on a typed answer.

#include "PantallasEjercicio.h"

#include "ArranqueEjercicioPrueba.h"
#include "Aviso.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

namespace zev::prueba {

// `caja` is the box the program's keys go to while its answer row is open.
template <typename Form>
std::vector<EstadoVista<Form>> EstadosDestello(std::function<QWidget*(Form&)> caja) {
  const auto inicia = [](Form& f) {
    f.CmdInicio_Click();
    return f.aviso()->isVisible();
  };
  // A click on the instruction screen flashes the first screen; its
  // answer boxes open once the flash is over.
  const auto destella = [inicia, caja](Form& f) {
    if (!inicia(f)) return false;
    QTest::mouseClick(f.aviso(), Qt::LeftButton, {}, QPoint(10, 10));
    ArranqueEjercicio<Form>::Espera([&] { return caja(f) && caja(f)->isVisible(); }, 3000);
    return !f.aviso()->isVisible() && caja(f) && caja(f)->isVisible();
  };
  // Zeros are typed until the row is full and the verdict shows.
  const auto contesta = [destella, caja](Form& f) {
    if (!destella(f)) return false;
    const auto veredicto = [&] { return f.Correcto()->isVisible() || f.Incorrecto()->isVisible(); };
    for (int k = 0; k < 40 && !veredicto(); ++k) {
      QCoreApplication::postEvent(caja(f), new QKeyEvent(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0")));
      QCoreApplication::processEvents();
      ArranqueEjercicio<Form>::Espera(veredicto, 100);
    }
    return veredicto();
  };
  return {{QStringLiteral("corrida_aviso"), inicia},
          {QStringLiteral("corrida_respuesta"), destella},
          {QStringLiteral("corrida_veredicto"), contesta}};
}

}  // namespace zev::prueba
