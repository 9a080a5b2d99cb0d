// A close request from outside the program (the window manager, a task bar,
// the system's session) and the end of the session, when nothing can be
// asked: an unsaved run is never lost without a question, and where no
// question can be put it is saved under its usual name.

#include "FormEjercicio.h"

#include "NotaCierre.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

namespace zev {
namespace {

// Two saves within one minute give the same name; a run saved while the
// session ends takes the next free minute instead of replacing a file.
constexpr int kMinutosBuscados = 60;

}  // namespace

void FormEjercicio::closeEvent(QCloseEvent* evento) {
  if (m_terminado || !m_arrancado) {
    Termina();
    return evento->accept();
  }
  if (m_sesionTerminando || qApp->isSavingSession()) {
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

void FormEjercicio::TerminaSesion() {
  m_sesionTerminando = true;
  if (m_terminado || !m_sinGrabar) return;
  GrabaAlTerminarSesion();
}

void FormEjercicio::GrabaAlTerminarSesion() {
  m_fallosSesion.clear();
  // A standard session end that already wrote its results file lacks only
  // its summary: that file keeps its name and is not written twice.
  const bool resultadosEscritos = m_sesionPendiente && !m_sesionPendiente->resultadosEscritos.isEmpty();
  const QTime ahora = Reloj::Actual().Ahora().time();
  for (int k = 0; !resultadosEscritos && k < kMinutosBuscados; ++k) {
    m_ficheroResultados = NombreFicheroALas(ahora.addSecs(60 * k));
    if (!ExisteFichero(RutaDentroDe(CarpetaResultadosEjercicio(), m_ficheroResultados).value_or(QString()))) break;
  }
  NotaCierre nota;
  if (m_sesionPendiente ? CompletaSesionEstandar() : GrabaResultados()) {
    nota.fichero = m_ficheroResultados;
  } else {
    nota.motivo = m_fallosSesion.join(u'\n');
    if (nota.motivo.isEmpty()) nota.motivo = m_textos.Propio("Error", "Error");
  }
  // Nothing can be told now; the note is all the next start has.
  GrabaNotaCierre(RutaNotaCierre(), nota);
}

QString FormEjercicio::RutaNotaCierre() const {
  return m_carpetas.pref + QStringLiteral("Cierre") + m_descripcion.codigoPrefe;
}

// Told once the window is on show and the exercise's own start-up is over.
void FormEjercicio::DiceNotaCierre() {
  const QString ruta = RutaNotaCierre();
  if (!ExisteFichero(ruta)) return;
  const std::optional<NotaCierre> nota = LeeNotaCierre(ruta);
  QFile::remove(ruta);
  if (!nota) return;
  const QString texto =
      nota->fichero.isEmpty()
          ? m_textos.Propio("La sesión del sistema terminó con resultados sin grabar, que no se pudieron grabar:\n%1",
                            "The system session ended with unsaved results, which could not be saved:\n%1")
                .arg(nota->motivo)
          : m_textos.Propio("La sesión del sistema terminó con resultados sin grabar; se grabaron en\n%1",
                            "The system session ended with unsaved results; they were saved as\n%1")
                .arg(nota->fichero);
  m_entorno.informa(this, texto);
}

}  // namespace zev
