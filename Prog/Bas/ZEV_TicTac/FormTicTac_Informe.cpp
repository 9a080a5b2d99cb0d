// The report of the tic-tac exercise: its toolbar button (offered with the
// standard permission only), the report board by operation, and the trial
// listing on the printer.

#include "FormTicTac.h"

#include "InformeTicTac.h"
#include "PanelInformeTicTac.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "IconosBarra.h"
#include "InformeTexto.h"
#include "PanelMensaje.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "NombreResultados.h"
#include "Numeros.h"

#include <QLabel>

#include <limits>

namespace zev {

void FormTicTac::CreaInforme() {
  m_informe = new PanelInformeTicTac(this);
  connect(m_informe, &PanelInformeTicTac::Pulsado, this, &FormTicTac::Informe_MouseDown);
  connect(m_informe, &PanelInformeTicTac::CmdPrintInfo_Click, this, &FormTicTac::CmdPrintInfo_Click);
  m_mInforme = new QLabel(this);
  m_mInforme->setObjectName(QStringLiteral("Minforme"));
  m_mInforme->setScaledContents(true);
  m_mInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormTicTac::CmdInforme_Click);
  usaBotonPropio(0, m_mInforme, m_cmdInforme);
}

// The heading captions and the tip from the texts in force.
void FormTicTac::FijaTextosInforme() {
  const auto o = [](const QString& t, const char* otro) { return t.isEmpty() ? QString::fromUtf8(otro) : t; };
  m_informe->FijaTextos({o(Texto(325), "Giro"), Texto(237), u'%' + Texto(158), Texto(340), Texto(121) + QStringLiteral("(s)")},
                        u' ' + Texto(150) + u' ');
  TexCmd(kTipInforme)->setText(u' ' + Texto(144) + u' ');
}

// The button shows the report picture of the report flag's state, and
// answers only while there is a report.
void FormTicTac::MuestraBotonInforme() {
  if (!m_cmdInforme) return;
  m_cmdInforme->FijaImagen(ImagenInforme(m_resultados.informe));
  m_cmdInforme->setEnabled(m_resultados.informe);
}

void FormTicTac::CmdInforme_Click() {
  if (!m_resultados.informe || !permisoEstandar()) return;
  if (m_informe->isVisible()) {
    m_informe->hide();
    return;
  }
  OcultaPaneles();
  MuestraInforme();
  m_informe->Coloca(GeometriaTw(Cabeza()).Abajo());
  m_informe->show();
  m_informe->raise();
}

void FormTicTac::Informe_MouseDown() {
  m_informe->hide();
  if (Entra() && Entra()->isVisible()) Entra()->setFocus();
}

// The results' date: that of the file on show, else today's.
QString FormTicTac::FechaInforme() const {
  if (const auto n = NombreResultados::Lee(ficheroResultados())) return n->fecha();
  return fechaHoy();
}

void FormTicTac::MuestraInforme() {
  m_informe->Muestra(IDPaciente(), FechaInforme(), tictac::CalculaInforme(m_resultados), SignosActuales().local);
}

// Every answered trial, 39 to a page under the heading, in Courier New 11
// bold on a page of 60 by 50 units.
void FormTicTac::CmdPrintInfo_Click() {
  m_informe->CmdPrintInfo()->hide();
  m_informe->TipPrint()->hide();
  AjustesInformeTexto a;
  a.puntos = 11;
  a.columnas = 60;
  a.filas = 50;
  a.columna = 10;
  a.fila = 5;
  a.negritas = std::numeric_limits<int>::max();
  const QStringList lineas = tictac::LineasListado(m_resultados, IDPaciente(), QStringLiteral("Tic Tac Toe"),
                                                   FechaInforme(), Texto(481), SignosActuales().local);
  const Resultado r = ImprimeInformeTexto(lineas, a, QStringLiteral("Tic Tac Toe ") + IDPaciente());
  m_informe->CmdPrintInfo()->show();
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
  panelMensaje()->raise();
}

}  // namespace zev
