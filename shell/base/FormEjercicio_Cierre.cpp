// A close request from outside the program (the window manager, a task bar,
// the system's session) and the end of the session, when nothing can be
// asked: an unsaved run is never lost without a question, and where no
// question can be put it is saved under its usual name (FinSesion).

#include "FormEjercicio.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace zev {

FinSesion::Acciones FormEjercicio::AccionesFinSesion() {
  return {&m_ficheroResultados,
          &m_sinGrabar,
          [this] { return CarpetaResultadosEjercicio(); },
          [this](const QTime& hora) { return NombreFicheroALas(hora); },
          [this] { return GrabaEnNombreLibre(); },
          [this](const ResumenSesion& r, const QString& etiqueta) { return GrabaResumenSesion(r, etiqueta); },
          [this](const QString& texto) { AvisaError(texto); },
          [this] { Termina(); },
          [this] { return m_carpetas.pref + QStringLiteral("Cierre") + m_descripcion.codigoPrefe; }};
}

void FormEjercicio::closeEvent(QCloseEvent* evento) {
  if (m_terminado || !m_arrancado) {
    Termina();
    return evento->accept();
  }
  if (m_finSesion.terminando() || qApp->isSavingSession()) {
    TerminaSesion();
    Termina();
    return evento->accept();
  }
  // The program ends, if it does, through its own exit; the window stays
  // until then, with the end dialog on it.
  evento->ignore();
  CmdVuelve_Click();
  if (m_terminado) return;
  if (isMinimized()) showFullScreen();
  raise();
  activateWindow();
}

void FormEjercicio::TerminaSesion() { m_finSesion.TerminaSesion(m_terminado); }

// Told once the window is on show and the exercise's own start-up is over.
void FormEjercicio::DiceNotaCierre() {
  if (const std::optional<QString> nota = m_finSesion.TomaNota()) m_entorno.informa(this, *nota);
}

}  // namespace zev
