// Start-up and preferences of the contrast test.

#include "FormCSF.h"

#include "BuscaCSF.h"
#include "FormatoCSF.h"
#include "PaginaGraficoCSF.h"
#include "PanelDatosCSF.h"

#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "TamanoReal.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "FicheroDanado.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace zev {
namespace {

using csf::FilaNorma;

DescripcionEjercicio DescripcionCSF() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("CSF");
  d.carpetaResultados = QStringLiteral("CSF");
  d.etiquetaPreset = QStringLiteral("CSF");
  // Slides only; the last one is also the page F1 shows during a test.
  d.ayuda = {QStringLiteral("ZEV_CSF"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".jpg")};
  d.lineaTitulo = 120;
  d.minimoGeneral = 307;
  d.minimoIdioma = 706;
  d.intervaloInicioMs = 50;
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Entero32, TipoComun::Entero32};
  d.componentes = {false, false, false, false};
  // Three fields on the data panel, six on the calibration panel; dragged
  // values keep two decimals for the contrast and three for the factors.
  d.panelDatos.campos = {{64, 1000, 40, 10, 0},  {191, 18, 1.5, 1, 0}, {113, 25, 0, 1, 2},
                         {203, 10, 1, 1, 0},     {207, 300, 10, 1, 0}, {208, 255, 0, 1, 0},
                         {215, 90, 10, 1, 0},    {206, 2, 0, 0.001, 3}, {216, 2, 0, 0.001, 3}};
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.panelDatos.bandas = 8;
  d.panelDatos.segundo = {3, 14, QStringLiteral("FrmCalibra"), QStringLiteral("LblCalibra"), 193};
  // From the right end: start, help, preferences, print, the graph (the
  // program's own), load, save, erase, calibration, return; tips in this
  // program's numbering.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 9}, {Boton::Prefe, 6}, {Boton::Imprime, 7},
                     {Boton::Inicio, 3, 0, 40}, {Boton::Lee, 5}, {Boton::Graba, 4}, {Boton::Borra, 2},
                     {Boton::Ajustes, 1}, {Boton::Vuelve, 8}};
  d.barra.medidas = MedidasBarraCSF;
  // Sound, pointer and legends in the side column: the shell's sound and
  // legends toggles with the pointer, the program's own, between them.
  d.conmutadores.visibles = {Conmutador::Sonido, Conmutador::Leyendas};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPuntero"),
       {{QStringLiteral("PunteroNo.png"), QStringLiteral("P"), 199}, {QStringLiteral("PunteroSi.png"), QStringLiteral("P"), 200}}}};
  d.conmutadores.opcionesTras = 1;
  // A click on a listed file makes its patient the run's; the format pass
  // shows messages 31 to 33 (28 to 30 title the graph here).
  d.busca.listaFijaPaciente = true;
  d.busca.mensajesPaso = 31;
  d.preguntaGrabar = {{32, 1}, {30, 1}, false};
  // Idioma 705 holds the acuity test's "Ojo a medir"; here it titles the
  // panel shown when an eye has been measured.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 705, "Se ha medido", "measured"}};
  return d;
}

}  // namespace

MedidasBarra MedidasBarraCSF(double anchoTwips, double altoTwips, int puestos) {
  MedidasBarra m;
  const double u = RedondeaPar(altoTwips * 0.045);
  m.lado = 2 * u;
  m.boton = RedondeaPar(1.6 * u);
  m.margen = (m.lado - m.boton) / 2;
  m.arriba = 1.6 * u;
  const double izquierdaFila = Centrado(anchoTwips, puestos * m.lado);
  for (int k = 0; k < puestos; ++k) m.izquierdas.push_back(izquierdaFila + (puestos - 1 - k) * m.lado);
  return m;
}

// PrefeCSF read and written by the shell; the patient is the link file's.
class FormCSF::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormCSF& form) : m_form(form) {}
  void AntesDeLeer(const QString&) override { m_form.FijaIDPaciente(m_form.sesionEnlace().paciente); }
  bool Lee(const QByteArray& bytes) override {
    auto leidas = csf::LeePrefeCSF(bytes);
    if (!leidas) return false;
    m_leidas = std::move(leidas);
    return true;
  }
  void PonDefecto() override { m_leidas.reset(); }
  bool Aplica() override {
    m_defectos.reset();
    if (m_leidas) m_form.AplicaPrefe(*m_leidas);
    else m_form.AplicaValoresDefecto();
    return true;
  }
  // The defaults written a second after the start are those applied, also
  // when a results file handed over by the menu has put its own settings in
  // force meanwhile.
  QByteArray Bytes() override {
    m_form.m_frmEditor2->hide();
    m_form.m_editorAbierto = false;
    m_form.FrmPrefe()->hide();
    if (m_form.grabandoDefectos() && m_defectos) return csf::BytesPrefeCSF(*std::exchange(m_defectos, std::nullopt));
    return csf::BytesPrefeCSF(m_form.PrefeActual());
  }
  std::optional<QString> TextoGrabado() const override { return m_form.Mensaje(8); }
  void TrasLeer() override {
    m_form.CalculaEscala();
    if (!m_leidas) m_defectos = m_form.PrefeActual();
  }
  // The settings on show, with the tables of the run, in the snapshot of
  // the search and the chart.
  void Conserva(Instantanea& i) override {
    i.Conserva([this] { return m_form.PrefeActual(); }, [this](const csf::PrefeCSF& p) { m_form.AplicaPrefe(p); });
  }
  // The table and the figure follow the run put back, and the graph shows
  // the session's date again.
  void Repuesto() override {
    m_form.m_fechaResultados = m_form.fechaHoy();
    m_form.LlenaTablaValores();
    m_form.DimensionaFigura();
  }
  // Shown and written one second later by the start-up (RelojInicio_Timer).
  bool DiceDefecto() const override { return true; }

 private:
  FormCSF& m_form;
  std::optional<csf::PrefeCSF> m_leidas;
  std::optional<csf::PrefeCSF> m_defectos;
};

FormCSF::FormCSF(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionCSF(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormCSF"));
  usaPanelDatos(std::make_unique<csf::PanelDatosCSF>(descripcion().panelDatos, this));
  CreaPaneles();
  CreaPrueba();
  CreaGrafico();
  barra()->FijaPropio(0, m_mGrafico, m_cmdGrafico);
  auto formato = std::make_unique<csf::FormatoCSF>(
      [this](const std::vector<csf::FilaResultado>& filas) { return ComponeInforme(filas); }, [this] { return PrefeActual(); });
  formato->FijaCorrida([this] { return DatosCorrida(); });
  usaFormatoResultados(std::move(formato));
  usaBusca(std::make_unique<BuscaCSF>(*this));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  ConservaEnInstantanea(m_biseccion);
  ConservaEnInstantanea(m_mmPorTwip);
  ConectaDatos();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
}

// The print page is a window of its own, not a child of this one.
FormCSF::~FormCSF() { delete m_formDibujo; }

QWidget* FormCSF::FrmCalibra() const { return panelDatos()->FrmSegundo(); }

void FormCSF::CierraEditor() {
  m_frmEditor2->hide();
  m_editorAbierto = false;
}

int FormCSF::puntero() const { return conmutadores()->valorOpcion(0); }
int FormCSF::leyendas() const { return conmutador(Conmutador::Leyendas); }

double FormCSF::mmPorPixel() const { return m_mmPorTwip * TwipsPorPixelPantalla(); }

// The link file was read in the first phase.
void FormCSF::LeeEnlace() { FijaIDPaciente(sesionEnlace().paciente); }

// The eyes are chosen in the data panel; the header shows none.
void FormCSF::MuestraOjo() { FijaCaptionOjo(QString()); }

void FormCSF::CreaResultados() {
  const QString carpeta = RutaEn(carpetas().resultados, QStringLiteral("CSF"));
  if (!ExisteCarpeta(carpeta)) CreaCarpeta(carpeta);
}

// The patch is drawn at true size from the screen size of Comunes: a file
// without a usable size is unreadable here, so the shell says so and the
// program ends instead of drawing on a guessed screen.
bool FormCSF::LeeComunes() {
  if (!FormEjercicio::LeeComunes()) return false;
  return EscalaPantalla(AnchoPantallaTwips(), AltoPantallaTwips(), anchoPantalla(), altoPantalla(), enPulgadas())
      .has_value();
}

// The scale is always the physical one: the screen width of Comunes over
// the window width, whatever the file holds.
void FormCSF::CalculaEscala() {
  const double ancho = AnchoPantallaTwips();
  if (ancho > 0 && anchoPantallaMm() > 0) m_mmPorTwip = anchoPantallaMm() / ancho;
}

// The values of a preferences block into the fields, the toggles and the
// slider limits.
void FormCSF::AplicaPrefe(const csf::PrefeCSF& p) {
  m_prefe = p;
  FijaTextoDato(0, TextoLocal(p.distanciaCm));
  FijaTextoDato(1, TextoLocal(p.frecuencia()));
  FijaTextoDato(2, TextoLocal(p.contraste()));
  FijaTextoDato(3, TextoLocal(p.sensibilidadLimite));
  FijaTextoDato(4, TextoLocal(p.ladoMm));
  FijaTextoDato(5, TextoLocal(p.fondo));
  FijaTextoDato(6, TextoLocal(p.difuminado));
  m_ajusteX = p.ajusteX;
  FijaTextoDato(7, TextoLocal(RedondeaDecimales(p.ajusteX, 3)));
  m_relacionXY = 1;
  FijaTextoDato(8, QStringLiteral("1"));
  for (int k = 0; k < csf::kCamposCSF; ++k) m_datoEnVigor[k] = TextoDato(k);
  m_optSoC[p.modo == 1 ? 1 : 0]->setChecked(true);
  for (int k = 0; k < 3; ++k) m_chkOjo[k]->setChecked(p.ojos[k] == 1);
  for (int k = 0; k < 4; ++k) m_chkGrafico[k]->setChecked(p.graficas[k] == 1);
  conmutadores()->FijaValor(Conmutador::Sonido, p.sonido);
  conmutadores()->FijaValorOpcion(0, p.puntero);
  conmutadores()->FijaValor(Conmutador::Leyendas, p.leyendas);
  panelDatos()->RestableceLimites();
  for (int k = 0; k < csf::kCamposCSF; ++k) panelDatos()->FijaLimites(k, {p.limites[k].maximo, p.limites[k].minimo});
}

// The settings on show as a preferences block.
csf::PrefeCSF FormCSF::PrefeActual() const {
  csf::PrefeCSF p = m_prefe;
  p.id = IDPaciente();
  p.distanciaCm = Rdecimal(TextoDato(0));
  p.sensibilidadLimite = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3))));
  p.ladoMm = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(4))));
  p.fondo = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(5))));
  p.difuminado = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(6))));
  p.pixeles = m_figura->width();
  p.ajusteX = m_ajusteX;
  p.mmPorTwip = m_mmPorTwip;
  p.relacionXY = m_relacionXY;
  p.anchoPantalla = anchoPantalla();
  p.altoPantalla = altoPantalla();
  p.pulgadas = enPulgadas();
  p.modo = m_optSoC[1]->isChecked() ? 1 : 0;
  for (int k = 0; k < 3; ++k) p.ojos[k] = m_chkOjo[k]->isChecked() ? 1 : 0;
  for (int k = 0; k < 4; ++k) p.graficas[k] = m_chkGrafico[k]->isChecked() ? 1 : 0;
  p.sonido = conmutador(Conmutador::Sonido);
  p.puntero = puntero();
  p.leyendas = leyendas();
  for (int k = 0; k < csf::kCamposCSF; ++k) {
    const Limites& l = panelDatos()->limites(k);
    p.limites[k] = {l.maximo, l.minimo};
  }
  return p;
}

void FormCSF::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FrmResultados()->hide();
  FrmCalibra()->hide();
  m_frmEditor2->hide();
  m_frmValores->hide();
  m_leyenda->hide();
  FrmDatos()->show();
  PreparaFigura();
  m_biseccion.FijaTablas(&m_prefe.tablas);
  m_biseccion.BorraResultados();
  m_fechaResultados = fechaHoy();
  for (int i = 1; i <= 5; ++i) m_biseccion.fila(i).frecuencia = m_prefe.tablas.frecuenciasPrueba[i];
  m_biseccion.FijaFilas(5);
  m_vistaPrevia = csf::Orientacion::Ninguna;
  m_C = static_cast<float>(Rdecimal(TextoDato(2)));
  m_F = static_cast<float>(Rdecimal(TextoDato(1)));
  static_cast<csf::PanelDatosCSF*>(panelDatos())->ColocaPanelDeslizador();
  OcultaDeslizador();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  PrimeraFigura();
  // A run handed over by the menu is shown with its graph; a standard
  // session opens the instructions at once, without beeps.
  if (sesionEnlace().fichero && !sesionEnlace().fichero->isEmpty()) AbreFicheroEnlace(*sesionEnlace().fichero);
  if (sesionEstandar()) {
    m_sonido = false;
    MuestraAviso();
  }
}

// A first patch in a random orientation, from the generator's fixed start.
void FormCSF::PrimeraFigura() {
  const int k = static_cast<int>(Int(3 * m_azar.Siguiente() + 1));
  m_vistaPrevia = k == 2 ? csf::Orientacion::Vertical : k == 3 ? csf::Orientacion::Derecha : csf::Orientacion::Izquierda;
  RedibujaFigura();
}

void FormCSF::OcultaPaneles() {
  OcultaDeslizador();
  for (QWidget* w : {static_cast<QWidget*>(FrmPrefe()), static_cast<QWidget*>(FrmGraba()),
                     static_cast<QWidget*>(FrmImprime()), static_cast<QWidget*>(m_frmValores)})
    if (w) w->hide();
  OcultaDiapositivas();
  FormEjercicio::OcultaPaneles();
  m_vistaPrevia = csf::Orientacion::Ninguna;
}

void FormCSF::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  m_sonido = conmutador(Conmutador::Sonido) == 1;
}

void FormCSF::CmdLeyendas_Click() { Conmutador_Click(Conmutador::Leyendas); }

void FormCSF::CmdPuntero_Click() {
  conmutadores()->FijaValorOpcion(0, 1 - puntero());
  ActualizaBotones();
}

}  // namespace zev
