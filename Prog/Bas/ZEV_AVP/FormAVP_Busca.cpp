// The acuity program's results search, save and erase, its pop-up panels,
// the sound button and the toolbar tips. Each is the shell's procedure
// with this program's data: the snapshot holds the acuity table rather
// than the shell's settings. How the format pass runs is the search's
// setting in the description.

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

// The snapshot of the results on show, taken before the search panel or
// the progress chart show other files.
struct FormAVP::EstadoAV {
  QString fechaResultados;
  double distanciaCm = 0;
  bool seriePotencia = false;
  // Salida, AVOD, AVOS, AVOU of rows 0 to 30.
  std::array<std::array<QString, 4>, av::kCapacidadSerie + 1> captions{};
  av::TablaMedidas medidas;
  double divisor = 0;
  bool sinGrabar = false;
};

void FormAVP::GuardaEstado() {
  auto e = std::make_shared<EstadoAV>();
  e->fechaResultados = m_fechaResultados;
  e->distanciaCm = m_prefe.distanciaCm;
  e->seriePotencia = m_prefe.seriePotencia;
  for (int i = 0; i <= av::kCapacidadSerie; ++i)
    e->captions[i] = {m_salida[i]->text(), m_avOjo[0][i]->text(), m_avOjo[1][i]->text(), m_avOjo[2][i]->text()};
  e->medidas = m_medidas;
  e->divisor = m_prefe.divisor;
  e->sinGrabar = resultadosSinGrabar();
  m_estadoAV = std::move(e);
}

// The distance goes back into its field too, so that what the panel shows
// is what the chart and the next save use. A run that was unsaved before
// the search stays unsaved, so leaving still offers to save it.
void FormAVP::RestauraEstado() {
  if (!m_estadoAV) return;
  const EstadoAV& e = *m_estadoAV;
  m_fechaResultados = e.fechaResultados;
  m_prefe.distanciaCm = e.distanciaCm;
  FijaTextoDato(0, TextoNumero(e.distanciaCm).trimmed());
  m_prefe.divisor = e.divisor;
  CalculaGeometria();
  m_medidas = e.medidas;
  m_prefe.seriePotencia = e.seriePotencia;
  MuestraTipoMedida();
  for (int i = 0; i <= av::kCapacidadSerie; ++i) {
    m_salida[i]->setText(e.captions[i][0]);
    for (int o = 0; o < 3; ++o) m_avOjo[o][i]->setText(e.captions[i][o + 1]);
  }
  FijaSinGrabar(e.sinGrabar);
}

void FormAVP::CmdLee_Click() {
  PanelBusca* busca = FrmBusca();
  const bool visible = busca->isVisible();
  ApagaReescritura();
  OcultaDeslizador();
  OcultaPaneles();
  busca->setVisible(!visible);
  Campo()->hide();
  busca->move(width() - busca->width() - APixeles(240), FrmDatos()->y());
  if (visible) return;
  busca->raise();
  m_prefe.vistaGrande = false;
  if (m_panelCurva->mostrada()) DibujaCurvaContraste();
  m_formulario->hide();
  busca->IDBusca()->setText(IDPaciente());
  GuardaEstado();
  busca->IDBusca()->setFocus();
  BuscaFicheros();
}

// A file that cannot be read is offered for deletion.
void FormAVP::ListaFichBusca_Click(int fila) {
  const Busqueda& b = busqueda();
  if (fila < 0 || fila > b.ultimo) return;
  const QString nombre = b.lista.nombres[fila];
  FrmBusca()->IDBusca()->setText(b.lista.ids[fila]);
  FrmBusca()->FileBusca()->setText(nombre);
  FijaFicheroResultados(nombre);
  FrmBusca()->HabilitaElegir(true);
  if (!LeeResultados()) {
    BorraFichero();
    return;
  }
  m_fechaResultados = av::FechaDeNombre(nombre, m_fechaResultados);
}

// A typed name is taken only when it is one of the files of the results
// folder, and the header takes the ID only when it can name a file.
void FormAVP::CmdOKLee_Click() {
  const QString nombre = FrmBusca()->FileBusca()->text();
  if (!ListaFicheros(CarpetaResultadosEjercicio()).contains(nombre)) {
    AvisaError(QStringLiteral("Reading data error\n") + nombre);
    return;
  }
  FijaFicheroResultados(nombre);
  FrmBusca()->hide();
  if (!LeeResultados()) return;
  m_fechaResultados = av::FechaDeNombre(nombre, m_fechaResultados);
  const QString id = FrmBusca()->IDBusca()->text();
  if (!id.isEmpty()) FijaIDPaciente(id);
  FijaCaptionPrograma(tituloPrograma() + QStringLiteral(" - ") + nombre);
}

// The shell's question (message 0, the name and "?") and deletion, then
// the list again.
void FormAVP::BorraFichero() { FormEjercicio::CmdBasura_Click(); }

void FormAVP::CmdCancelaBusca_Click() {
  FrmBusca()->hide();
  RestauraEstado();
  MuestraResultados();
  ActualizaBotones();
}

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
    AvisaError(QStringLiteral("Error\n") + r.mensaje);
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
}

// Only the sound button is this program's toggle.
void FormAVP::ActualizaBotones() {
  ConectaBarraAV();
  const bool sonido = m_prefe.sonido;
  TexCmd(12)->setText(Acolchado(textos().Idioma(sonido ? 35 : 145)));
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
