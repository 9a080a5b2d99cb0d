// The progress chart of the patient's sessions: opened from the toolbar
// over the whole screen with the settings snapshot taken, closed with it
// put back, and printed as one landscape page.

#include "FormEjercicio.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "PanelMensaje.h"

#include "EtiquetaClic.h"
#include "NombreResultados.h"
#include "Reloj.h"
#include "Twips.h"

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
  m_frmProgreso->FijaCabecera(m_titulo, QStringLiteral("ID: ") + IDPaciente() + QStringLiteral("    (") +
                                            NombreResultados::TextoFecha(Reloj::Actual().Ahora().date()) + u')');
  m_frmBusca->IDBusca()->setText(IDPaciente());
  BuscaFicheros();
  if (m_busqueda.ultimo < 2) {
    m_mensaje->Muestra(Mensaje(21), {}, Mensaje(22));
    return;
  }
  LeeProgreso(std::min(m_busqueda.ultimo, 50));
  auto& entradas = m_frmProgreso->entradas();
  std::reverse(entradas.begin(), entradas.end());
  for (auto& e : entradas) e.elegida = true;
  m_frmProgreso->Coloca(size());
  m_frmProgreso->LlenaListaProgreso();
  m_frmProgreso->show();
  m_frmProgreso->raise();
  m_frmProgreso->DibujaProgreso();
}

void FormEjercicio::LeeProgreso(int n) {
  m_frmProgreso->entradas() =
      LeeSesiones(*m_formato, CarpetaResultadosEjercicio(), m_busqueda.Nombres().mid(0, n + 1)).sesiones;
}

void FormEjercicio::CmdClose_Click() {
  m_frmProgreso->hide();
  RestauraEstado();
}

void FormEjercicio::BotonProgreso_MouseMove(int tip) {
  Form_MouseMove();
  const QWidget* boton = tip == 20 ? static_cast<QWidget*>(m_frmProgreso->CmdPrintProg())
                                   : static_cast<QWidget*>(m_frmProgreso->CmdClose());
  QLabel* texto = m_texCmd[tip];
  texto->adjustSize();
  const QPoint abajo = boton->mapTo(this, QPoint(boton->width(), boton->height()));
  texto->move(std::max(0, abajo.x() - texto->width()), abajo.y());
  texto->show();
  texto->raise();
}

void FormEjercicio::CmdPrintProg_Click() {
  m_frmProgreso->MuestraBotones(false);
  m_texCmd[20]->hide();
  m_texCmd[21]->hide();
  m_frmProgreso->repaint();
  const QPixmap captura = m_frmProgreso->grab(QRect(0, 0, m_frmProgreso->width() - 4, m_frmProgreso->height() - 4));
  m_frmProgreso->MuestraBotones(true);
  m_frmProgreso->repaint();
  const Resultado r = ImprimeCaptura(captura, QStringLiteral("progress chart"));
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  m_mensaje->Muestra(Mensaje(2));
  m_mensaje->raise();
}

}  // namespace zev
