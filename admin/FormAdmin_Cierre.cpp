// A close request from outside the administrator (the window manager, a
// task bar, the system's session) and the session's end: the same exit as
// the program's own. On the cover that is its end command; past the
// password, the exit command of the main menu with its write.

#include "FormAdmin.h"

#include "Programa.h"

#include <QCloseEvent>

namespace zev {

bool FormAdmin::EnPantallas() const {
  for (const auto* m : m_menu)
    if (m && !m->isHidden()) return true;
  return false;
}

void FormAdmin::GrabaSalida() {
  GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{}, FormaMarca::Texto);
}

void FormAdmin::closeEvent(QCloseEvent* evento) {
  if (m_terminado) return evento->accept();
  // The window goes with the program, once its exit has run.
  evento->ignore();
  if (EnPantallas()) return MenuPrincipal(6);
  Termina();
}

// The window's close follows when the session quits; writing now keeps the
// exit's state should the session end the program without one.
void FormAdmin::TerminaSesion() {
  if (!m_terminado && EnPantallas()) GrabaSalida();
}

}  // namespace zev
