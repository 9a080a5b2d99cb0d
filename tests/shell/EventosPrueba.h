#pragma once

// The user's events the form tests send as a user would, each handled
// before the test goes on: a data field typed over, a key to the control
// with the focus.

#include "PanelDatos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace zev::prueba {

// A click in field k, its text selected, `texto` typed over it and Enter.
inline void EscribeDato(PanelDatos& datos, int k, const QString& texto) {
  QLineEdit* dato = datos.Dato(k);
  QTest::mouseClick(dato, Qt::LeftButton);
  QCoreApplication::processEvents();
  dato->selectAll();
  QTest::keyClicks(dato, texto);
  QTest::keyClick(dato, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// A key to the control with the focus, to `ventana` when none has it.
inline void TeclaAlFoco(QWidget* ventana, Qt::Key tecla) {
  QWidget* foco = QApplication::focusWidget();
  QTest::keyClick(foco ? foco : ventana, tecla);
  QCoreApplication::processEvents();
}

}  // namespace zev::prueba
