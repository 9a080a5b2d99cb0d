// The cards report: opened from the toolbar at any time, and with Space
// during a game (its time then taken off the next answer), closed by its
// exit image, a click on it or Space again, printed as one landscape page.

#include "FormCartas.h"

#include "InformeCartas.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "IconosBarra.h"
#include "ImprimeVentana.h"
#include "PanelMensaje.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Reloj.h"

#include <QLabel>

namespace zev {

using cartas::InformeCartas;

namespace {

double AhoraSegundos() { return static_cast<double>(Reloj::Actual().MonotonicoNs()) / 1e9; }

}  // namespace

void FormCartas::ConectaInforme() {
  m_informe = new InformeCartas(this);
  connect(m_informe, &InformeCartas::CmdExit_Click, this, &FormCartas::CmdExit_Click);
  connect(m_informe, &InformeCartas::CmdPrintInfo_Click, this, &FormCartas::CmdPrintInfo_Click);
  connect(m_informe, &InformeCartas::Informe_Click, this, &FormCartas::Informe_Click);
  m_mInforme = new QLabel(this);
  m_mInforme->setObjectName(QStringLiteral("Minforme"));
  m_mInforme->setScaledContents(true);
  m_mInforme->setPixmap(IconoCelda());
  m_cmdInforme = new EtiquetaClic(this);
  m_cmdInforme->setObjectName(QStringLiteral("CmdInforme"));
  m_cmdInforme->FijaImagen(cartas::ImagenInforme());
  connect(m_cmdInforme, &EtiquetaClic::Click, this, &FormCartas::CmdInforme_Click);
  usaBotonPropio(0, m_mInforme, m_cmdInforme);
}

void FormCartas::PreparaInforme() {
  const std::vector<cartas::Jugada> jugadas = m_juego->jugadas();
  const QChar signo = SignosActuales().local;
  cartas::TextosInforme t;
  t.titulo = tituloPrograma() + QStringLiteral("      ID: ") + IDPaciente() + QStringLiteral("    (") + fechaHoy() + u')';
  t.fichero = ficheroResultados();
  t.cabeceras = {QStringLiteral("Num"), Texto(154),          QStringLiteral("F"),   QStringLiteral("t (s)"),
                 QStringLiteral("F"),   QStringLiteral("t(s)"), QStringLiteral("Sol"), Texto(151),
                 QStringLiteral("Total")};
  t.grupos = {Texto(155), Texto(156)};
  t.estadisticas = {Texto(154), Texto(410), Texto(158), Texto(153)};
  t.tituloTrios = Texto(170) + u' ' + Texto(156);
  t.tituloBloqueos = Texto(170) + u' ' + Texto(155);
  t.tipSalir = u' ' + Texto(130) + u' ';
  t.tipImprime = u' ' + Texto(150) + u' ';
  const int nivelEnVigor = m_juego->enJuego() ? m_juego->nivel() : nivel();
  m_informe->setGeometry(rect());
  m_informe->Prepara(t, cartas::FilasInforme(jugadas, Nombres(), signo),
                     cartas::CalculaEstadisticas(jugadas, nivelEnVigor, Nombres(), signo));
  // The report scores the records: during a game the running points give
  // way to the record points.
  m_puntuacion = cartas::PuntuaJugadas(jugadas);
  m_juego->FijaPuntos(m_puntuacion.puntos);
}

void FormCartas::CmdInforme_Click() {
  OcultaPaneles();
  TexCmd(kTipInforme)->hide();
  PreparaInforme();
  m_informe->show();
  m_informe->raise();
}

// Space during a game: the report opens with the pause's start, and its
// time is taken off the answer under way when it closes.
void FormCartas::AlternaInformeEnJuego() {
  if (m_informe->isVisible()) {
    CierraInforme();
    return;
  }
  m_inicioPausa = AhoraSegundos();
  m_informeEnJuego = true;
  PreparaInforme();
  m_informe->show();
  m_informe->raise();
}

void FormCartas::CierraInforme() {
  m_informe->hide();
  if (!m_informeEnJuego) return;
  m_informeEnJuego = false;
  m_juego->SumaPausaInforme(AhoraSegundos() - m_inicioPausa);
}

void FormCartas::CmdExit_Click() { CierraInforme(); }

void FormCartas::Informe_Click() {
  CierraInforme();
  if (Entra() && Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::CmdPrintInfo_Click() {
  m_informe->MuestraBotones(false);
  m_informe->repaint();
  const Resultado r = ImprimeCaptura(m_informe->grab(), descripcion().impresion.pagina,
                                     QStringLiteral("report ") + IDPaciente());
  m_informe->MuestraBotones(true);
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Texto(38), {});
  panelMensaje()->raise();
}

void FormCartas::Entra_KeyDown(int keyCode) {
  if (keyCode == Qt::Key_Space) {
    if (m_juego->enJuego() || m_informeEnJuego) AlternaInformeEnJuego();
    return;
  }
  // While the report of a game is open only F1 acts.
  if (m_informeEnJuego && keyCode != Qt::Key_F1) return;
  FormEjercicio::Entra_KeyDown(keyCode);
}

}  // namespace zev
