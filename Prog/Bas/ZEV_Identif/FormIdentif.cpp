// Start-up, preferences, texts, theme and settings of the identification
// exercise.

#include "FormIdentif.h"

#include "ArregloIdentif.h"
#include "PanelOpcionesIdentif.h"
#include "PanelResultadosIdentif.h"
#include "TextosIdentif.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "BotonVista.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelColores.h"
#include "PanelPregunta.h"
#include "PaletaTema.h"
#include "ResumenDatos.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Glifos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

namespace zev {
namespace {

using identif::kDatos;

// The program's option toggles, top down.
enum OpcionIdentif { Puntero, Sonidos, Rejilla, Forma, Tipo };

DescripcionEjercicio DescripcionIdentif() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Ident");
  d.carpetaResultados = QStringLiteral("Identif");
  d.etiquetaPreset = QStringLiteral("Ide");
  d.lineaTitulo = 138;
  d.minimoGeneral = 307;
  d.minimoIdioma = 600;
  d.minimoGrupos = 99;
  // The preferences question centred on 36 characters.
  d.rellenoPreguntas = {18, 2};
  // Every control in Arial 11, bold but for the text boxes
  // and command buttons; the type marks, the target window, the syntonic
  // codes and the title keep their faces.
  d.letra = {LetraControles::Alcance::TodaLaVentana, 11,
             {QStringLiteral("LbR"), QStringLiteral("Ventana"), QStringLiteral("LbSyn"), QStringLiteral("CmdPrograma")}};
  // Tables that cannot be read, or lack a line it reads, give the
  // program's own texts; the program goes on.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &identif::TextosIncorporadosIdentif, true};
  d.intervaloInicioMs = 40;
  d.camposComunes = {TipoComun::Real, TipoComun::Entero16, TipoComun::Entero32, TipoComun::Entero16};
  // Distance, points per division, maximum wait, vertical divisions,
  // distractors; values and limits are kept in PrefeIdent.
  const auto& l = identif::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},
                         {398, l[1].maximo, l[1].minimo, 1, 0},
                         {333, l[2].maximo, l[2].minimo, 0.1, 1},
                         {399, l[3].maximo, l[3].minimo, 1, 0},
                         {400, l[4].maximo, l[4].minimo, 1, 0}};
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // Six bands of 615 in a panel 3720.75 high, as wide as its captions
  // need: each caption's whole rows and two more, and two rows for the
  // fields; the slider measured in the same rows.
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.altoTwips = 3720.75;
  d.panelDatos.anchoPorCaptions = true;
  d.panelDatos.filasSobreCaptions = 2;
  d.panelDatos.unidadDeslizadorTw = 615;
  // The title band 30 short of the panel's width, the rows 25.
  d.panelDatos.recorteBandaTituloTw = 30;
  // Two cells in from the left edge.
  d.panelDatos.izquierdaMarcos = 2;
  d.componentes.selectorLetra = false;
  // Background, character and figure.
  d.modosColor.roles = {{0, 171}, {3, 173}, {6, 245}};
  // 3100 x 2485: the title band and three rows of 615.
  d.modosColor.anchoTwips = 3100;
  d.modosColor.altoBandaTwips = 615;
  d.modosColor.altoPorModoTwips = {2485, 2485, 2485};
  // Each role's band from 621 to 20 short of the right edge, its swatch
  // 602.7 square at 6, its caption at 922.5; title and captions at 16
  // points.
  d.modosColor.filas = {621, 3100 - 641, 6, 602.7, 922.5, 16};
  d.conmutadores.visibles = {};
  const auto v = [](const char* imagen, const char* texto, int linea) {
    return ValorOpcion{QLatin1String(imagen), QString::fromUtf8(texto), linea};
  };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPuntero"), {v("ImgPun0.png", "-", 199), v("ImgPun1.png", "P", 200)}},
      {QStringLiteral("CmdSonidos"), {v("ImgSon0.png", "-", 145), v("ImgSon1.png", "S", 35)}},
      {QStringLiteral("Cmd2o3"), {v("IdeM2o3_0.png", "2x2", 393), v("IdeM2o3_1.png", "3x3", 393)}},
      // The shape and type pictures have names of their own: the shared
      // pictures folder holds other programs' ImgFor and ImgTipo.
      {QStringLiteral("CmdForma"), {v("IdeFor0.png", "O", 411), v("IdeFor1.png", "[]", 412),
                                    v("IdeFor2.png", "()", 413), v("IdeFor3.png", "-", 397)}},
      {QStringLiteral("CmdTipo"), {v("IdeTip0.png", "S", 408), v("IdeTip1.png", "C", 332),
                                   v("IdeTip2.png", "1", 157), v("IdeTip3.png", "A", 135)}}};
  // The column half a cell in from the left edge, from the data panel's
  // top (3.2 header heights), each tip hung under its frame.
  d.conmutadores.izquierdaDeCelda = [](int lado) { return static_cast<double>(lado / 2); };
  d.conmutadores.arribaDeCabeza = [](int altoCabeza) { return 3.2 * altoCabeza; };
  d.conmutadores.tipsBajoMarco = true;
  // Ten cells centred on the screen, from the right end; the view button
  // stands apart at the right end of the row.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 7},  {Boton::Binaural, 9}, {Boton::Prefe, 6},
                     {Boton::Imprime, 5}, {Boton::Progreso, 10}, {Boton::Lee, 4},   {Boton::Graba, 3},
                     {Boton::Borra, 2},  {Boton::Vuelve, 8}};
  d.barra.medidas = MedidasBarraCeldas;
  // The print, preferences and save questions centred under their frames,
  // the end dialog under the return frame.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Identif");
  d.progreso.maximoFicheros = 101;
  d.progreso.minimoFicheros = 3;
  d.progreso.serieInicial = 1;
  d.preguntaGrabar.requiereID = true;
  // The question four blanks in, whatever its length; the file name ending
  // at column 30.
  d.preguntaGrabar.pregunta = {4, 100000};
  d.preguntaGrabar.nombre = {30, 1};
  // A file picked in the search makes its patient the window's.
  d.busca.listaFijaPaciente = true;
  // Lines that hold other programs' texts.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 199, "Sin cursor", "No pointer"},
                     {TextoPropio::Tabla::Idioma, 200, "Cursor", "Pointer"},
                     {TextoPropio::Tabla::Idioma, 333, "Máximo tiempo de espera (s)", "Maximum waiting time (s)"},
                     {TextoPropio::Tabla::Idioma, 399, "Número de divisiones en vertical",
                      "Number of vertical divisions"},
                     {TextoPropio::Tabla::Idioma, 153, "t medio", "Average t"},
                     {TextoPropio::Tabla::Idioma, 64, "Distancia de trabajo (cm)", "Working distance"},
                     {TextoPropio::Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
                     {TextoPropio::Tabla::Idioma, 67, "Graba resultados", "Save Results"},
                     {TextoPropio::Tabla::Idioma, 68, "Lee resultados", "Load Results"},
                     {TextoPropio::Tabla::Idioma, 69, "Progreso", "Progress"},
                     {TextoPropio::Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
                     {TextoPropio::Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
                     {TextoPropio::Tabla::Idioma, 75, "Menú", "Menu"},
                     {TextoPropio::Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make the progress graph"},
                     {TextoPropio::Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
                     {TextoPropio::Tabla::Idioma, 236, "Porcentaje de aciertos", "Percentage of right response"},
                     {TextoPropio::Tabla::Idioma, 245, "Cuadro", "Shape"}};
  return d;
}

}  // namespace

// PrefeIdent read and written by the shell, which keeps a damaged file
// aside before the defaults are written.
class FormIdentif::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormIdentif& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = identif::LeePrefeIdent(bytes);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = identif::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    m_form.FrmPrefe()->hide();
    return identif::BytesPrefeIdent(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  void TrasLeer() override { m_form.m_pluma = 2; }
  // The controls follow the values the snapshot put back.
  void Repuesto() override {
    FormIdentif& f = m_form;
    for (int k = 1; k <= 13; ++k) f.m_panel->FijaDivision(k, f.m_mascara[k]);
    f.MuestraOpciones();
    f.m_panel->MuestraBlanco(f.m_blanco);
    f.conmutadores()->FijaValorOpcion(Sonidos, f.m_sonido ? 1 : 0);
    f.conmutadores()->FijaValorOpcion(Puntero, f.m_puntero ? 1 : 0);
    f.AplicaCuadricula(f.m_rejilla);
  }

 private:
  FormIdentif& m_form;
  identif::PrefeIdent m_enUso;
};

FormIdentif::FormIdentif(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionIdentif(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormIdentif"));
  m_mascara.fill(true);
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  auto tabla = std::make_unique<identif::PanelResultadosIdentif>(this);
  m_tabla = tabla.get();
  usaPanelResultados(std::move(tabla));
  usaArregloPaneles(std::make_unique<identif::ArregloIdentif>([this]() -> std::optional<RectTw> {
    if (m_vista != 1) return std::nullopt;
    return LugarTablaResultados();
  }));
  auto formato = std::make_unique<identif::FormatoIdentif>();
  m_formatoIdentif = formato.get();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  formato->FijaInforme([this](const identif::ResultadoIdentif& r) { return InformeDe(r); });
  formato->FijaColores([this] {
    identif::ColoresIdent c{};
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) c[modo][i] = tablaColores()[modo][i];
    return c;
  });
  usaFormatoResultados(std::move(formato));
  ConservaEstado();
  ConfiguraProgreso();
  m_panel = new identif::PanelOpcionesIdentif(this, this);
  m_panelPropio = m_panel;
  connect(m_panel, &identif::PanelOpcionesIdentif::tipoPulsado, this, &FormIdentif::OptTipo_Click);
  connect(m_panel, &identif::PanelOpcionesIdentif::formaPulsada, this, &FormIdentif::OptForma_Click);
  connect(m_panel, &identif::PanelOpcionesIdentif::divisionPulsada, this, &FormIdentif::Divi_Click);
  connect(m_panel, &identif::PanelOpcionesIdentif::masPulsado, this, &FormIdentif::CmdMas_Click);
  connect(m_panel, &identif::PanelOpcionesIdentif::menosPulsado, this, &FormIdentif::CmdMenos_Click);
  m_panel->Titulo(2)->installEventFilter(this);
  connect(m_tabla, &identif::PanelResultadosIdentif::tituloPulsado, this, &FormIdentif::LblResultados_Click);
  connect(m_tabla, &identif::PanelResultadosIdentif::fallosPulsado, this, &FormIdentif::ChkFallos_Click);

  m_fpunto = new LienzoEjercicio(this);
  m_fpunto->setObjectName(QStringLiteral("Fpunto"));
  m_fpunto->hide();
  connect(m_fpunto, &LienzoEjercicio::MouseDown, this, &FormIdentif::Fpunto_MouseDown);
  usaCampoPuntero(m_fpunto);
  m_rotulo = new Aviso({2, 3, 6, 8}, m_fpunto);
  m_rotulo->setObjectName(QStringLiteral("BaseRotulo"));
  m_rotulo->hide();
  connect(m_rotulo, &Aviso::Pulsado, this, &FormIdentif::ArrancaPrueba);
  m_aviso = new PanelPregunta(QStringLiteral("Aviso"), QStringLiteral("MensaB"), QStringLiteral("CmdSiB"),
                              QStringLiteral("CmdCancelB"), this);
  m_aviso->AnadeBoton(QStringLiteral("CmdNoB"));
  m_aviso->hide();
  connect(m_aviso, &PanelPregunta::Aceptada, this, &FormIdentif::CmdSiB_Click);
  connect(m_aviso, &PanelPregunta::Tercera, this, &FormIdentif::CmdNoB_Click);
  connect(m_aviso, &PanelPregunta::Cancelada, this, &FormIdentif::CmdCancelB_Click);
  m_grafico = new QLabel(this);
  m_grafico->setObjectName(QStringLiteral("Grafico"));
  m_grafico->hide();
  m_grafico->installEventFilter(this);
  m_lbl3o2 = new EtiquetaClic(this);
  m_lbl3o2->setObjectName(QStringLiteral("Lbl3o2"));
  m_lbl3o2->setAlignment(Qt::AlignCenter);
  m_lbl3o2->hide();
  connect(m_lbl3o2, &EtiquetaClic::Click, this, &FormIdentif::Lbl3o2_Click);
  connect(m_lbl3o2, &EtiquetaClic::MouseMove, this, &FormIdentif::MuestraTipRejilla);
  m_m3o2 = new QLabel(this);
  m_m3o2->setObjectName(QStringLiteral("M3o2"));
  m_m3o2->setScaledContents(true);
  m_m3o2->setMouseTracking(true);
  // The pointer over the frame or its caption shows the grid's tip; the
  // window behind does not take the move and hide it again.
  m_m3o2->setAttribute(Qt::WA_NoMousePropagation);
  m_lbl3o2->setAttribute(Qt::WA_NoMousePropagation);
  m_m3o2->installEventFilter(this);
  m_m3o2->hide();
  m_botonVista = new BotonVista(this, TexCmd(11));
  connect(m_botonVista, &BotonVista::Click, this, &FormIdentif::Previsualiza_Click);
  // The five data fields, the shape and the type, as large as the data panel.
  m_sDatos = new ResumenDatos(kDatos + 2, 0, 4500, 3000, this);
  m_sDatos->LabelS(6)->installEventFilter(this);
  m_sDatos->installEventFilter(this);
  for (int i = 1; i <= identif::kMaxDistractores; ++i) {
    m_relojIP[i].setTimerType(Qt::PreciseTimer);
    m_relojIP[i].setInterval(IntervaloDistractorMs(i));
    connect(&m_relojIP[i], &QTimer::timeout, this, [this, i] { RelojIP_Timer(i); });
  }
  m_relojPunto.setTimerType(Qt::PreciseTimer);
  m_relojPunto.setSingleShot(true);
  connect(&m_relojPunto, &QTimer::timeout, this, &FormIdentif::RelojPunto_Timer);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    switch (k) {
      case Puntero: return CmdPuntero_Click();
      case Forma: return CmdForma_Click();
      case Tipo: return CmdTipo_Click();
      case Rejilla: return Cmd2o3_Click();
      case Sonidos: return CmdSonidos_Click();
      default: return;
    }
  });
  PanelDatos* datos = panelDatos();
  datos->FijaAjusteAncho([this](const QFont& medida, double ancho) { return AnchoDatos(medida, ancho); });
  // The slider 615 under the options panel, which stands right under the
  // data panel.
  datos->FijaAltoSobreDeslizador([this] { return m_panel ? m_panel->AltoTw() : 0.0; });
  // The vertical divisions a whole multiple of the grid's side.
  datos->FijaAjusteFila([this](int k, double valor, PanelDatos::Origen origen) {
    if (k != 3) return valor;
    return identif::AjustaFilas(valor, m_rejilla == 1 ? 3 : 2, origen == PanelDatos::Origen::Escrito);
  });
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { DibujaMuestra(); });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(); });
  FrmResultados()->installEventFilter(this);
  datos->LinDes()->installEventFilter(this);
  if (FrmBusca()) FrmBusca()->installEventFilter(this);
}

FormIdentif::~FormIdentif() = default;

QString FormIdentif::Texto(int linea) const { return textos().Idioma(linea); }

double FormIdentif::ValorDato(int k) const { return Rdecimal(TextoDato(k), kDecimalDoble).valor(); }

QString FormIdentif::TextoTipo(int tipo) const {
  constexpr std::array<int, 4> lineas = {408, 332, 157, 135};
  return Texto(lineas.at(tipo));
}

void FormIdentif::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// The values of the file into the controls: the data fields as whole
// numbers, their limits, the target, the options, the divisions and the
// colour table.
void FormIdentif::AplicaPrefe(const identif::PrefeIdent& p) {
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(RedondeaPar(p.datos[k])));
  }
  const identif::AjustesIdent a = identif::AjustesDe(p);
  m_blanco.digito = p.blanco[0];
  m_blanco.letra = p.blanco[1];
  m_escala = a.escala;
  m_blanco.color = std::clamp(static_cast<int>(Rdecimal(p.blanco[3])), 0, 11);
  m_blanco.simbolo = a.simbolo;
  m_prefe.blanco = p.blanco;
  m_panel->MuestraBlanco(m_blanco);
  m_panel->OcultaBlanco();
  m_sonido = a.sonido;
  m_puntero = a.puntero;
  conmutadores()->FijaValorOpcion(Sonidos, m_sonido ? 1 : 0);
  conmutadores()->FijaValorOpcion(Puntero, m_puntero ? 1 : 0);
  for (int k = 1; k <= 13; ++k) {
    m_mascara[k] = a.divisiones[k];
    m_panel->FijaDivision(k, m_mascara[k]);
  }
  m_opciones.tipo = static_cast<identif::TipoEstimulo>(p.tipo);
  m_opciones.forma = static_cast<identif::FormaFigura>(p.forma);
  m_opciones = identif::ExcluyeOpciones(m_opciones, identif::Cambiado::Tipo);
  MuestraOpciones();
  conmutadores()->FijaValorOpcion(Tipo, static_cast<int>(m_opciones.tipo));
  conmutadores()->FijaValorOpcion(Forma, static_cast<int>(m_opciones.forma));
  conmutadores()->FijaValorOpcion(Rejilla, p.rejilla == 1 ? 1 : 0);
  if (ModosColor* modos = modosColor()) {
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) tabla[modo][i] = p.colores[modo][i];
    modos->tabla() = tabla;
  }
  FijaModoColor(p.modoColor);
  FijaOjo(p.ojo);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  AplicaCuadricula(p.rejilla);
}

// The settings in force as the file keeps them.
identif::PrefeIdent FormIdentif::Recoge() const {
  identif::PrefeIdent p = m_prefe;
  p.id = IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    // A field left empty is written as 0, which the next run's start
    // holds to the field's limits.
    p.datos[k] = static_cast<float>(ValorDato(k));
    p.limites[k] = panelDatos()->limites(k);
  }
  p.blanco = {m_blanco.digito, m_blanco.letra, m_escala, QString::number(m_blanco.color),
              QString::number(m_blanco.simbolo)};
  p.rejilla = m_rejilla;
  p.tipo = static_cast<int>(m_opciones.tipo);
  p.forma = static_cast<int>(m_opciones.forma);
  p.modoColor = modoColor();
  p.sonidoPuntero = QString::number(m_sonido ? 1 : 0) + QString::number(m_puntero ? 1 : 0);
  p.ojo = codigoOjo();
  p.mascara = identif::MascaraDe(m_mascara);
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) p.colores[modo][i] = tabla[modo][i];
  return p;
}

void FormIdentif::LeeEnlace() { FijaIDPaciente(sesionEnlace().paciente); }

// Phase 2 as the shell runs it, then the defaults told, a handed-over file
// outside a session, the sample, and in an automatic standard session the
// run at once.
void FormIdentif::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosIdentif();
  if (!enSesion() && sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  DibujaMuestra();
  if (enSesion() && sesionEstandar()) IniciaPrueba();
}

bool FormIdentif::CargaIdioma() {
  FijaLetrasPaneles();
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosIdentif();
  return true;
}

void FormIdentif::FijaTextosIdentif() {
  for (int k = 0; k < 4; ++k) m_panel->OptTipo(k)->setText(TextoTipo(k));
  constexpr std::array<int, 4> formas = {411, 412, 413, 397};
  for (int k = 0; k < 4; ++k) m_panel->OptForma(k)->setText(Texto(formas[k]));
  m_panel->Titulo(0)->setText(Texto(46));
  m_panel->Titulo(1)->setText(Texto(163));
  m_panel->Titulo(2)->setText(Texto(393));
  m_panel->Titulo(3)->setText(Texto(407));
  // The program's own English caption has no bound after it.
  const bool incorporados = textosIncorporadosEnUso();
  panelDatos()->FijaCaption(4, Texto(400) + (incorporados && lengua() != 0 ? QString() : QStringLiteral(" (<6)")));
  m_tabla->FijaTextos(textos());
  m_aviso->Mensa()->setText(Texto(394) + u'\n' + Texto(395) + u'\n' + Texto(396));
  m_aviso->BotonOK()->setText(Texto(91));
  m_aviso->BotonCancela()->setText(Texto(93));
  m_aviso->BotonTercero()->setText(QStringLiteral("NO"));
  m_botonVista->FijaTextos(u' ' + Texto(94) + u' ', u' ' + Texto(129) + u' ');
  m_botonVista->MuestraTexto(m_vista);
  TexCmd(18)->setText(u' ' + Texto(393) + u' ');
  // Line 99 of Grupos holds another program's text: this program's own.
  // Without a table that reads whole, the program's own lines.
  const QStringList& g = grupos();
  const bool gruposLeidos = !incorporados && g.size() >= 98;
  const auto grupo = [&](int linea) { return linea <= g.size() ? g[linea - 1] : QString(); };
  m_rotulo->FijaTexto(1, gruposLeidos ? grupo(96) : identif::RotuloIncorporado(1, lengua()));
  m_rotulo->FijaTexto(2, gruposLeidos ? grupo(97) + u' ' + grupo(98) : identif::RotuloIncorporado(2, lengua()));
  m_rotulo->FijaTexto(3, identif::RotuloIncorporado(3, lengua()));
}

// The options panel as wide as the data panel above it, its frames spread.
void FormIdentif::ReparteOpciones() { m_panel->Reparte(GeometriaTw(panelDatos()->FrmDatos()).ancho); }

// The settings view shows the options panel where the shell's layout
// puts the results panel; the results stand only in the results view.
void FormIdentif::AplicaTema() {
  FormEjercicio::AplicaTema();
  ReparteOpciones();
  PintaPregunta(m_aviso);
  m_botonVista->ColocaEnTema(AnchoPantallaTwips(), CalculaMedidasTema(static_cast<int>(AltoPantallaTwips())));
  m_botonVista->MuestraTexto(m_vista);
  ColocaM3o2();
  FrmResultados()->setVisible(m_vista == 1);
  MuestraOpcionesBarra(m_vista == 0);
  DibujaMuestra();
}

// The data panel as wide as its captions and the shape frame's title need
// (each its whole rows and two more, and two rows for the fields), and at
// least as wide as the options panel under it with its frames close
// together. The three frames stand side by side where that leaves the
// colour panel and a preview an inch wide beside the data panel; a
// narrower screen takes them in two columns.
double FormIdentif::AnchoDatos(const QFont& medida, double ancho) {
  constexpr double kFila = 615, kHueco = 240, kMuestraMinima = 1440;
  const QString titulo = m_panel->Titulo(1)->text();
  const double filasTitulo = static_cast<int>(ATwips(QFontMetrics(medida).horizontalAdvance(titulo)) / kFila) + 4;
  const double regla = std::max(ancho, filasTitulo * kFila);
  const double izquierda = GeometriaTw(panelDatos()->FrmDatos()).izquierda;
  const double color = modosColor() ? GeometriaTw(modosColor()->FrmColor()).ancho : 0;
  using D = identif::PanelOpcionesIdentif::Disposicion;
  const double enFila = std::max(regla, m_panel->AnchoJunto(D::EnFila));
  const bool cabe = izquierda + enFila + kHueco + color + kHueco + kMuestraMinima + kHueco <= AnchoPantallaTwips();
  m_panel->FijaDisposicion(cabe ? D::EnFila : D::EnColumnas);
  return std::max(regla, m_panel->AnchoJunto(m_panel->disposicion()));
}

void FormIdentif::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  m_panel->Colorea(panel, boton, texto);
}

void FormIdentif::ActualizaBotones() {
  if (cargando()) return;
  FormEjercicio::ActualizaBotones();
  conmutadores()->FijaValorOpcion(Tipo, static_cast<int>(m_opciones.tipo));
  conmutadores()->FijaValorOpcion(Forma, static_cast<int>(m_opciones.forma));
  conmutadores()->FijaValorOpcion(Rejilla, m_rejilla);
  m_panel->MuestraCuadricula(m_rejilla);
  MarcaTipos();
  DibujaMuestra();
}

// The radio buttons and the enabled options after the rule.
void FormIdentif::MuestraOpciones() {
  m_panel->OptTipo(static_cast<int>(m_opciones.tipo))->setChecked(true);
  m_panel->OptForma(static_cast<int>(m_opciones.forma))->setChecked(true);
  m_panel->OptForma(3)->setEnabled(identif::FormaNingunaPermitida(m_opciones));
  m_panel->OptTipo(1)->setEnabled(identif::TipoColoresPermitido(m_opciones));
}

void FormIdentif::SeleccionaTipo(identif::TipoEstimulo tipo) {
  m_opciones.tipo = tipo;
  m_opciones = identif::ExcluyeOpciones(m_opciones, identif::Cambiado::Tipo);
  MuestraOpciones();
  if (!cargando()) CalculaResultados();
  m_fpunto->hide();
  ActualizaBotones();
}

void FormIdentif::OptTipo_Click(int index) {
  if (!m_panel->OptTipo(index)->isEnabled()) return;
  SeleccionaTipo(static_cast<identif::TipoEstimulo>(index));
}

void FormIdentif::OptForma_Click(int index) {
  if (!m_panel->OptForma(index)->isEnabled()) return;
  m_opciones.forma = static_cast<identif::FormaFigura>(index);
  m_opciones = identif::ExcluyeOpciones(m_opciones, identif::Cambiado::Forma);
  MuestraOpciones();
  ActualizaBotones();
}

void FormIdentif::LbR_Click(int index) { OptTipo_Click(index); }
void FormIdentif::LblForma_Click(int index) { OptForma_Click(index); }

void FormIdentif::CmdTipo_Click() {
  const auto o = identif::SiguienteTipo({m_opciones.tipo, m_opciones.forma});
  SeleccionaTipo(o.tipo);
}

void FormIdentif::CmdForma_Click() {
  m_opciones = identif::SiguienteForma(m_opciones);
  MuestraOpciones();
  ActualizaBotones();
}

void FormIdentif::Cmd2o3_Click() {
  m_rejilla = conmutadores()->valorOpcion(Rejilla);
  ActualizaBotones();
}

void FormIdentif::Divi_Click(int index) {
  m_mascara.at(index) = !m_mascara[index];
  m_panel->FijaDivision(index, m_mascara[index]);
}

void FormIdentif::CmdMas_Click() {
  m_blanco = identif::PasaBlanco(m_blanco, m_opciones.tipo, identif::Sentido::Siguiente);
  m_panel->MuestraBlanco(m_blanco);
  DibujaMuestra();
}

void FormIdentif::CmdMenos_Click() {
  m_blanco = identif::PasaBlanco(m_blanco, m_opciones.tipo, identif::Sentido::Anterior);
  m_panel->MuestraBlanco(m_blanco);
  DibujaMuestra();
}

void FormIdentif::CmdSonidos_Click() { m_sonido = conmutadores()->valorOpcion(Sonidos) == 1; }
void FormIdentif::CmdPuntero_Click() { m_puntero = conmutadores()->valorOpcion(Puntero) == 1; }

// After the preferences: the grid's boxes and result rows, the vertical
// divisions a whole multiple of the grid's side, the active divisions and
// the results worked out again.
void FormIdentif::AplicaCuadricula(int opcion) {
  m_rejilla = opcion == 1 ? 1 : 0;
  const int lado = m_rejilla == 1 ? 3 : 2;
  m_panel->MuestraCuadricula(m_rejilla);
  m_tabla->MuestraCuadricula(m_rejilla);
  const int filas = static_cast<int>(RedondeaPar(ValorDato(3)));
  if (filas % lado != 0) FijaTextoDato(3, TextoLocal(lado * RedondeaPar(static_cast<double>(filas) / lado)));
  m_divisiones = identif::MarcaDivisiones(m_rejilla, m_mascara, static_cast<int>(RedondeaPar(ValorDato(1))));
  if (!cargando()) CalculaResultados();
}

}  // namespace zev
