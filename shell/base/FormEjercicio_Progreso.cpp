// The progress chart of the patient's sessions: opened from the toolbar
// over the whole screen with the settings snapshot taken, closed with it
// put back; the shell's chart is printed as one landscape page.

#include "FormEjercicio.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "ImprimeVentana.h"
#include "PanelMensaje.h"

#include "NombreResultados.h"
#include "Reloj.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zev {

void FormEjercicio::CmdProgreso_Click() {
  OcultaDeslizador();
  // An open search first puts back the run it kept, so that is what the
  // chart's snapshot holds.
  OcultaPaneles();
  GuardaEstado();
  m_frmBusca->IDBusca()->setText(IDPaciente());
  BuscaFicheros();
  const AjustesProgreso& a = m_descripcion.progreso;
  if (m_busqueda.ultimo < a.minimoFicheros - 1) {
    m_mensaje->Muestra(Mensaje(21), {}, Mensaje(22));
    return;
  }
  LeeProgreso(std::min(m_busqueda.ultimo, a.maximoFicheros - 1));
  // The texts in force now: a program with its own language loading gives
  // its chart no other moment for them.
  m_progreso->FijaTextos(m_textos);
  m_progreso->Muestra(m_titulo, QStringLiteral("ID: ") + IDPaciente() + QStringLiteral("    (") +
                                    NombreResultados::TextoFecha(Reloj::Actual().Ahora().date()) + u')');
}

void FormEjercicio::LeeProgreso(int n) {
  const auto sesiones = LeeSesiones(*m_formato, CarpetaResultadosEjercicio(), m_busqueda.Nombres().mid(0, n + 1)).sesiones;
  m_progreso->entradas().assign(sesiones.rbegin(), sesiones.rend());
}

PanelProgreso* FormEjercicio::FrmProgreso() const { return qobject_cast<PanelProgreso*>(m_progreso); }

void FormEjercicio::usaProgreso(std::unique_ptr<VistaProgreso> progreso) {
  delete m_progreso;
  m_progreso = progreso.release();
  m_progreso->setParent(this);
  m_progreso->hide();
  connect(m_progreso, &VistaProgreso::Cerrado, this, &FormEjercicio::CmdClose_Click);
}

void FormEjercicio::CmdClose_Click() {
  m_progreso->hide();
  RestauraEstado();
}

void FormEjercicio::BotonProgreso_MouseMove(int tip) {
  Form_MouseMove();
  FrmProgreso()->MuestraTip(m_texCmd[tip], tip == 20);
}

void FormEjercicio::CmdPrintProg_Click() {
  m_texCmd[20]->hide();
  m_texCmd[21]->hide();
  const Resultado r = ImprimeCaptura(FrmProgreso()->Captura(), m_descripcion.impresion.pagina,
                                     QStringLiteral("progress chart ") + IDPaciente());
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  m_mensaje->Muestra(Mensaje(2));
  m_mensaje->raise();
}

}  // namespace zev
