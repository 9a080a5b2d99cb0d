#pragma once

// What the tests of the administrator's screens share: a start-up on a test
// installation with a fixed clock, entry through the password, finding
// controls by name, real clicks and typing, and reading the month's change
// records and a printed PDF.

#include "ArranqueAdmin.h"

#include "RegistroCambios.h"
#include "Reloj.h"
#include "PdfPrueba.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

inline const QDateTime kAhoraPrueba(QDate(2024, 5, 14), QTime(10, 7));

// A started administrator past the password, with the clock at kAhoraPrueba
// unless another time is given.
struct AdminEnMenu {
  explicit AdminEnMenu(const InstalacionPrueba& inst, QDateTime ahora = kAhoraPrueba) : reloj(std::move(ahora)) {
    Reloj::Instala(&reloj);
    arranque = std::make_unique<ArranqueAdmin>(inst, 10);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9146"));
  }
  ~AdminEnMenu() { Reloj::Instala(nullptr); }
  FormAdmin& form() { return *arranque->form; }

  template <typename T = QWidget>
  T* Control(const QString& nombre) {
    return arranque->form->findChild<T*>(nombre);
  }

  RelojFijo reloj;
  std::unique_ptr<ArranqueAdmin> arranque;
};

inline void Pincha(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {}) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, boton, teclas, w->rect().center());
}

// Types into a box as the keyboard would, after emptying it; any letter,
// accented ones too, arrives as the text of a key event.
inline void Escribe(QWidget* caja, const QString& texto) {
  ASSERT_NE(caja, nullptr);
  caja->setFocus();
  QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(caja, Qt::Key_Delete);
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(caja, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(caja, &suelta);
  }
}

inline std::vector<RegistroCambio> RegistrosDe(const QString& ruta) {
  const auto f = LeeFicheroCambios(ruta);
  return f ? f->registros : std::vector<RegistroCambio>{};
}

}  // namespace zev::prueba
