#include "BuscaAV.h"

#include "FicherosAV.h"
#include "FormAVP.h"
#include "PanelCurvaAV.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace zev::av {

// The results on show, kept while the search panel or the progress chart
// show other files.
struct BuscaAV::Estado {
  QString fechaResultados;
  double distanciaCm = 0;
  bool seriePotencia = false;
  // Salida, AVOD, AVOS, AVOU of rows 0 to 30.
  std::array<std::array<QString, 4>, kCapacidadSerie + 1> captions{};
  TablaMedidas medidas;
  double divisor = 0;
  bool sinGrabar = false;
};

BuscaAV::BuscaAV(FormAVP& form) : BuscaEjercicio(form), m_av(form) {}
BuscaAV::~BuscaAV() = default;

void BuscaAV::GuardaEstado() {
  auto e = std::make_unique<Estado>();
  e->fechaResultados = m_av.m_fechaResultados;
  e->distanciaCm = m_av.m_prefe.distanciaCm;
  e->seriePotencia = m_av.m_prefe.seriePotencia;
  for (int i = 0; i <= kCapacidadSerie; ++i)
    e->captions[i] = {m_av.m_salida[i]->text(), m_av.m_avOjo[0][i]->text(), m_av.m_avOjo[1][i]->text(),
                      m_av.m_avOjo[2][i]->text()};
  e->medidas = m_av.m_medidas;
  e->divisor = m_av.m_prefe.divisor;
  e->sinGrabar = m_av.resultadosSinGrabar();
  m_estado = std::move(e);
}

// The distance goes back into its field too, so that what the panel shows
// is what the chart and the next save use. A run that was unsaved before
// the search stays unsaved, so leaving still offers to save it.
void BuscaAV::RestauraEstado() {
  if (!m_estado) return;
  const Estado& e = *m_estado;
  m_av.m_fechaResultados = e.fechaResultados;
  m_av.m_prefe.distanciaCm = e.distanciaCm;
  m_av.FijaTextoDato(0, TextoNumero(e.distanciaCm).trimmed());
  m_av.m_prefe.divisor = e.divisor;
  m_av.CalculaGeometria();
  m_av.m_medidas = e.medidas;
  m_av.m_prefe.seriePotencia = e.seriePotencia;
  m_av.MuestraTipoMedida();
  for (int i = 0; i <= kCapacidadSerie; ++i) {
    m_av.m_salida[i]->setText(e.captions[i][0]);
    for (int o = 0; o < 3; ++o) m_av.m_avOjo[o][i]->setText(e.captions[i][o + 1]);
  }
  m_av.FijaSinGrabar(e.sinGrabar);
}

void BuscaAV::Abre() {
  PanelBusca* busca = m_av.FrmBusca();
  const bool visible = busca->isVisible();
  ApagaReescritura();
  m_av.OcultaDeslizador();
  m_av.OcultaPaneles();
  busca->setVisible(!visible);
  m_av.Campo()->hide();
  busca->move(m_av.width() - busca->width() - APixeles(240), m_av.FrmDatos()->y());
  if (visible) return;
  busca->raise();
  m_av.m_prefe.vistaGrande = false;
  if (m_av.m_panelCurva->mostrada()) m_av.DibujaCurvaContraste();
  m_av.m_formulario->hide();
  busca->IDBusca()->setText(m_av.IDPaciente());
  m_av.GuardaEstado();
  busca->IDBusca()->setFocus();
  m_av.BuscaFicheros();
}

// A file that cannot be read is offered for deletion.
void BuscaAV::EligeFila(int fila) {
  const Busqueda& b = m_av.busqueda();
  if (fila < 0 || fila > b.ultimo) return;
  const QString nombre = b.lista.nombres[fila];
  m_av.FrmBusca()->IDBusca()->setText(b.lista.ids[fila]);
  m_av.FrmBusca()->FileBusca()->setText(nombre);
  FijaFichero(nombre);
  m_av.FrmBusca()->HabilitaElegir(true);
  if (!m_av.LeeResultados()) {
    m_av.CmdBasura_Click();
    return;
  }
  m_av.m_fechaResultados = FechaDeNombre(nombre, m_av.m_fechaResultados);
}

// A typed name is taken only when it is one of the files of the results
// folder, and the header takes the ID only when it can name a file.
void BuscaAV::Acepta() {
  const QString nombre = m_av.FrmBusca()->FileBusca()->text();
  if (!ListaFicheros(m_av.CarpetaResultadosEjercicio()).contains(nombre)) {
    Avisa(QStringLiteral("Reading data error\n") + nombre);
    return;
  }
  FijaFichero(nombre);
  m_av.FrmBusca()->hide();
  if (!m_av.LeeResultados()) return;
  m_av.m_fechaResultados = FechaDeNombre(nombre, m_av.m_fechaResultados);
  const QString id = m_av.FrmBusca()->IDBusca()->text();
  if (!id.isEmpty()) m_av.FijaIDPaciente(id);
  FijaCaption(m_av.tituloPrograma() + QStringLiteral(" - ") + nombre);
}

void BuscaAV::Cancela() {
  m_av.FrmBusca()->hide();
  m_av.RestauraEstado();
  m_av.MuestraResultados();
  m_av.ActualizaBotones();
}

}  // namespace zev::av
