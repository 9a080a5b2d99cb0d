// The acuity program's erase, its pop-up panels, print, the sound button
// and the toolbar tips: each is the shell's procedure with this program's
// data. Its results search is the part BuscaAV.

#include "FormAVP.h"

#include "PanelConmutadores.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "FicherosAV.h"
#include "PanelCurvaAV.h"
#include "PanelProgresoAV.h"

#include "BuscaResultados.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "PanelMensaje.h"
#include "PanelPulsable.h"

#include "CaracteresID.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zev {

namespace {

// The last toolbar tip; tips above it belong to the curve boxes and the
// progress panel.
constexpr int kUltimoTipBarra = 12;

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

}  // namespace

void FormAVP::CmdBorra_Click() {
  OcultaPaneles();
  Campo()->hide();
  m_medidas.Borra();
  for (int i = 1; i <= av::kCapacidadSerie; ++i) {
    m_salida[i]->clear();
    for (int o = 0; o < 3; ++o) m_avOjo[o][i]->clear();
  }
  m_estado.contraste = std::clamp<double>(Rdecimal(TextoDato(2)), 0.01, 1.0);
  m_estado.potencia = 0;
  m_cmdCurva->setEnabled(false);
  m_panelCurva->OcultaCajas();
  FijaCaptionPrograma(tituloPrograma());
  m_fechaResultados = fechaHoy();
  FijaSinGrabar(false);
}

// This program has no function-key picture, binaural list or palettes.
void FormAVP::OcultaPaneles() {
  FrmBusca()->hide();
  OcultaDeslizador();
  OcultaDiapositivas();
  FijaDiapositiva(0);
  for (QWidget* w : {static_cast<QWidget*>(FrmPrefe()), static_cast<QWidget*>(FrmImprime()),
                     static_cast<QWidget*>(FrmGraba()), static_cast<QWidget*>(cuadroFinal())})
    w->hide();
}

void FormAVP::CmdImprime_Click() {
  const bool visible = FrmImprime()->isVisible();
  OcultaPaneles();
  if (visible) return;
  FrmImprime()->show();
  FrmImprime()->raise();
}

void FormAVP::CmdPrint_Click() {
  const Resultado r = ImprimeFormulario(TexCmd(5));
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
}

// Only the sound button is this program's toggle.
void FormAVP::ActualizaBotones() {
  ConectaBarraAV();
  const bool sonido = m_prefe.sonido;
  FijaTextoTip(TexCmd(12), Acolchado(textos().Idioma(sonido ? 35 : 145)));
  EtiquetaClic* boton = conmutadores()->Boton(Conmutador::Sonido);
  const QPixmap dibujo(carpetas().programa + QStringLiteral("Graficos/") +
                       (sonido ? QStringLiteral("ConVoz.png") : QStringLiteral("SinVoz.png")));
  boton->FijaImagen(dibujo.isNull() ? IconoConmutador(Conmutador::Sonido, sonido ? 1 : 0, 0) : dibujo);
}

void FormAVP::Conmutador_Click(Conmutador c) {
  if (c == Conmutador::Sonido) CmdSonido_Click();
  else FormEjercicio::Conmutador_Click(c);
}

// The flag silences the answer beeps of the chart.
void FormAVP::CmdSonido_Click() {
  OcultaDeslizador();
  m_prefe.sonido = !m_prefe.sonido;
  ActualizaBotones();
}

QLabel* FormAVP::MuestraTip(int tip, int hastaOculto) {
  for (int i = 0; i <= hastaOculto; ++i) TexCmd(i)->hide();
  QLabel* etiqueta = TexCmd(tip);
  etiqueta->show();
  etiqueta->raise();
  return etiqueta;
}

void FormAVP::CmdCurva_MouseMove() { MuestraTip(9, kUltimoTipBarra); }
void FormAVP::CmdSonido_MouseMove() { MuestraTip(12, kUltimoTipBarra - 1); }

// The progress panel's tips stand under its buttons.
void FormAVP::CmdClose_MouseMove() {
  TexCmd(19)->hide();
  QLabel* tip = MuestraTip(18, -1);
  const QPushButton* b = m_frmProgresoAV->CmdClose();
  tip->move(b->mapTo(this, QPoint(b->width() - tip->width(), b->height())));
}

void FormAVP::CmdPrintProg_MouseMove() {
  TexCmd(18)->hide();
  QLabel* tip = MuestraTip(19, -1);
  const QPushButton* b = m_frmProgresoAV->CmdPrintProg();
  tip->move(b->mapTo(this, QPoint((b->width() - tip->width()) / 2, b->height())));
}

void FormAVP::FrmProgreso_MouseMove() {
  TexCmd(18)->hide();
  TexCmd(19)->hide();
}

// Once the controls stand: the moves over the curve and sound buttons.
void FormAVP::ConectaBarraAV() {
  if (m_barraConectada) return;
  m_barraConectada = true;
  connect(conmutadores()->Boton(Conmutador::Sonido), &EtiquetaClic::MouseMove, this, &FormAVP::CmdSonido_MouseMove);
  m_cmdCurva->setMouseTracking(true);
  m_cmdCurva->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    if (e->type() == QEvent::MouseMove) CmdCurva_MouseMove();
    return false;
  }));
}

}  // namespace zev
