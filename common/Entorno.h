#pragma once

// What a program of the suite needs from the outside world: the folder it
// starts from, the message boxes and the end of the program. The
// administrator, the menu and the exercises take this one structure; each
// fills what is left empty with its own boxes, and tests replace them.

#include <QString>

#include <functional>

class QWidget;

namespace zev {

struct Entorno {
  // The folder the program starts from; empty: the folder of its
  // executable (the installation folder for the administrator and the
  // menu, <program folder>/Exe for an exercise).
  QString carpeta;
  // A failure message that must be acknowledged.
  std::function<void(QWidget* padre, const QString& texto)> avisaError;
  // A question with OK and Cancel (or Yes and No) under a title; true for
  // OK / Yes.
  std::function<bool(QWidget* padre, const QString& texto, const QString& titulo)> confirma;
  // A question with Yes, No and Cancel: 0 Yes, 1 No, 2 Cancel.
  std::function<int(QWidget* padre, const QString& texto)> preguntaSiNo;
  // A notice with an OK button.
  std::function<void(QWidget* padre, const QString& texto)> informa;
  // Ends the program.
  std::function<void()> termina;
  // The pause after a wrong password.
  int esperaClaveMs = 1000;
  // The delay of the message panel.
  int retardoMensajeMs = 1000;
  // This workstation's name; empty: NombrePuesto().
  QString puesto;
  // How long the administrator's start-up upkeep waits for the other
  // programs on the installation to end before it is left to a later start.
  int esperaMantenimientoMs = 30000;
};

}  // namespace zev
