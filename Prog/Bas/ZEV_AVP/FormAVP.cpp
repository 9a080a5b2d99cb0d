// Start-up, preferences, texts and theme of the acuity program.

#include "FormAVP.h"

#include "BuscaAV.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "FicherosAV.h"
#include "FormatoAV.h"
#include "PanelCurvaAV.h"
#include "PanelDatosAV.h"
#include "PanelProgresoAV.h"
#include "PanelMensaje.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "CaracteresID.h"
#include "Decimales.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "FicheroDanado.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>

namespace zev {
namespace {

DescripcionEjercicio DescripcionAVP() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("AVP");
  d.carpetaResultados = QStringLiteral("AV");
  d.etiquetaPreset = QStringLiteral("AVP");
  // The last slide is also the function-key picture; any press on a slide
  // goes on to the next one.
  d.ayuda = {QStringLiteral("ZEV_AV"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".jpg"), PasoAyuda::AlPulsar};
  d.lineaTitulo = 119;
  d.minimoGeneral = 119;
  d.minimoIdioma = 138;
  d.intervaloInicioMs = 40;
  // The three fields step in their own units (FormAVP_Datos.cpp); the
  // measurement type and the adjustment type are switches.
  d.panelDatos.campos = {{64, 500, 40, 10, 0}, {131, 1.5, 0.02, 0.01, 2}, {132, 1, 0.01, 0.01, 2}};
  for (CampoDato& c : d.panelDatos.campos) c.pasoPropio = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.opciones = {133, 134};
  d.panelDatos.filaLetra = false;
  // The metronome rate and step are kept as whole numbers; neither is used.
  d.camposComunes = {TipoComun::Entero16, TipoComun::Entero16, TipoComun::Entero32, TipoComun::Entero16};
  d.componentes.modosColor = false;
  d.componentes.selectorLetra = false;
  // Eleven places from the right end, each with its tip in this program's
  // numbering; the curve button, the program's own, sits a little inside
  // its frame in the sixth. Of the shell's toggles only the sound shows,
  // alone at the toolbar's left.
  d.barra.puestos = {{Boton::Inicio, 0},   {Boton::Ayuda, 7},    {Boton::Prefe, 6},  {Boton::Imprime, 5},
                     {Boton::Progreso, 11}, {Boton::Inicio, 9, 0, 20}, {Boton::Lee, 4},    {Boton::Graba, 3},
                     {Boton::Borra, 2},     {Boton::Ajustes, 1},  {Boton::Vuelve, 8}};
  d.barra.conmutadores = {{Conmutador::Sonido, 12}};
  d.barra.medidas = MedidasBarraAV;
  d.conmutadores.visibles = {};
  // The save question right-aligned on 32 columns, and saving needs a patient.
  d.preguntaGrabar = {{32, 1}, {20, 2}, true};
  // Every control of the window, each at the size it was made with.
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {}};
  d.busca = {AjustesBusca::Paso::MientrasBuscaTodos, false, true};
  d.progreso.maximoFicheros = av::kMaximoFicherosProgreso;
  return d;
}

}  // namespace

// PrefeAV read and written by the shell; the patient is the link file's.
// The file's limits are the slider's: the shell holds them from there on,
// and the operator's edits are written back from there.
class FormAVP::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormAVP& form) : m_form(form) {}
  void AntesDeLeer(const QString&) override { m_form.FijaIDPaciente(m_form.sesionEnlace().paciente); }
  bool Lee(const QByteArray& bytes) override {
    auto leidas = av::LeePrefeAV(bytes);
    if (!leidas) return false;
    m_form.m_prefe = std::move(*leidas);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = av::PrefeAV{}; }
  bool Aplica() override {
    FormAVP& f = m_form;
    f.m_prefe.divisor = av::kDivisorLetra;
    f.FijaTextoDato(0, TextoNumero(f.m_prefe.distanciaCm).trimmed());
    f.FijaTextoDato(2, TextoNumero(f.m_prefe.contrastePorCien / 100.0).trimmed());
    f.m_estado.contraste = f.m_prefe.contrastePorCien / 100.0;
    f.panelDatos()->RestableceLimites();
    for (int k = 0; k < static_cast<int>(f.m_prefe.limites.size()); ++k)
      f.panelDatos()->FijaLimites(k, {f.m_prefe.limites[k].maximo, f.m_prefe.limites[k].minimo});
    return true;
  }
  // The question panel closes either way; a failed write keeps the file
  // that was there.
  QByteArray Bytes() override {
    FormAVP& f = m_form;
    av::PrefeAV p = f.m_prefe;
    p.id = f.IDPaciente();
    p.distanciaCm = Rdecimal(f.TextoDato(0));
    for (int k = 0; k < static_cast<int>(p.limites.size()); ++k) {
      const Limites& l = f.panelDatos()->limites(k);
      p.limites[k] = {l.maximo, l.minimo};
    }
    f.FrmPrefe()->hide();
    return av::BytesPrefeAV(p);
  }
  // Shown and written one second later by the start-up (RelojInicio_Timer).
  bool DiceDefecto() const override { return true; }
  // The snapshot of the search and the chart holds the acuity table rather
  // than the shell's settings: the distance, the series, the rows on show.
  void Conserva(Instantanea& i) override {
    FormAVP& f = m_form;
    i.Conserva(f.m_fechaResultados);
    i.Conserva(f.m_prefe.distanciaCm);
    i.Conserva(f.m_prefe.seriePotencia);
    i.Conserva(f.m_prefe.divisor);
    i.Conserva(f.m_medidas);
    for (int k = 0; k <= av::kCapacidadSerie; ++k) {
      i.Conserva([&f, k] { return f.m_salida[k]->text(); }, [&f, k](const QString& t) { f.m_salida[k]->setText(t); });
      for (int o = 0; o < 3; ++o)
        i.Conserva([&f, o, k] { return f.m_avOjo[o][k]->text(); },
                   [&f, o, k](const QString& t) { f.m_avOjo[o][k]->setText(t); });
    }
  }
  // The distance goes back into its field too, so that what the panel
  // shows is what the chart and the next save use.
  void Repuesto() override {
    FormAVP& f = m_form;
    f.FijaTextoDato(0, TextoNumero(f.m_prefe.distanciaCm).trimmed());
    f.CalculaGeometria();
    f.MuestraTipoMedida();
  }

 private:
  FormAVP& m_form;
};

FormAVP::FormAVP(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionAVP(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormAVP"));
  usaPanelDatos(std::make_unique<av::PanelDatosAV>(descripcion().panelDatos, this));
  ConectaPanelDatosAV();
  usaFormatoResultados(std::make_unique<av::FormatoAV>());
  usaBusca(std::make_unique<av::BuscaAV>(*this));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  auto progreso = std::make_unique<av::PanelProgresoAV>(this);
  m_frmProgresoAV = progreso.get();
  ConectaProgresoAV();
  usaProgreso(std::move(progreso));
  CreaPaneles();
  CreaBotones();
  CreaCurva();
  barra()->FijaPropio(0, m_mCurva, m_cmdCurva);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormAVP::Campo_MouseDown);
  Campo()->setMouseTracking(true);
  Campo()->installEventFilter(this);
  // Linea_Click: a click on a message line puts the message away.
  connect(panelMensaje(), &PanelMensaje::LineaPulsada, panelMensaje(), &QWidget::hide);
  // The save button brings the results panel back in place of the
  // adjustment screen and the chart, with or without a patient.
  connect(this, &FormEjercicio::GrabarPedido, this, [this] {
    m_frmResulAV->show();
    m_frmAltura->hide();
    m_formulario->hide();
    Campo()->hide();
  });
}

FormAVP::~FormAVP() = default;

// The link file was read in the first phase; a handed-over results file is
// read at the end of the start-up, once the chart tables and panels stand.
void FormAVP::LeeEnlace() {
  FijaIDPaciente(sesionEnlace().paciente);
}

// The header's eye caption shows this program's eye, O.D., O.I. or A.O.
void FormAVP::MuestraOjo() { FijaCaptionOjo(m_ojos[std::clamp(m_prefe.ojo, 0, 2)]); }

// The header's eye caption, outside the chart: the next eye, contrast and
// power back to their start, and a curve on show redrawn eye by eye.
void FormAVP::Ojo_Click() {
  CambiaOjo();
  if (m_panelCurva->mostrada()) {
    m_panelCurva->FijaVista(av::VistaCurva::UnOjo);
    DibujaCurvaContraste();
  }
}

void FormAVP::CreaResultados() {
  const QString av = RutaEn(carpetas().resultados, QStringLiteral("AV"));
  if (!ExisteCarpeta(av)) CreaCarpeta(av);
}

// Phase 2 as the shell runs it, then the letter-height table, the data
// fields and the sample of the adjustment row.
void FormAVP::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FrmResultados()->hide();
  CargaOptotipos();
  CalculaGeometria();
  m_altura = av::LlenaTablaAltura(m_prefe.distanciaCm, m_geo.filasAltura, m_vision);
  const double avAjuste = m_altura.filas[m_prefe.filaAjuste - 1].av;
  FijaTextoDato(1, TextoNumero(avAjuste).trimmed());
  m_logMarMuestra = av::Log10(1 / avAjuste);
  m_tipoAjuste = 0;
  m_frmResulAV->move(APixeles(IzquierdaPanelesAV()), FrmDatos()->y());
  m_fechaResultados = fechaHoy();
  MuestraResultados();
  // A power series opens with its curve prepared for both eyes together,
  // the boxes hidden until the curve button is pressed.
  if (m_prefe.seriePotencia) {
    m_panelCurva->FijaVista(av::VistaCurva::AmbosOjos);
    DibujaCurvaContraste();
  }
  m_panelCurva->OcultaCajas();
  m_frmResulAV->show();
  // Applied defaults are announced and written a second after the start.
  AvisaDefectoAplicado({}, Mensaje(16), {});
  MuestraOjo();
  const std::optional<QString>& fichero = sesionEnlace().fichero;
  if (fichero && AbreFicheroEnlace(*fichero)) m_fechaResultados = av::FechaDeNombre(*fichero, m_fechaResultados);
  // A standard session starts the patient's self-test at once.
  if (sesionEstandar()) {
    m_indiceVista = 1;
    m_estado.optotipo = av::Optotipo::Letras;
    IniciaPrueba();
  }
}

}  // namespace zev
