// Start-up, preferences, texts, theme and options of the tic-tac exercise.

#include "FormTicTac.h"

#include "FormatoTicTac.h"
#include "TextosTicTac.h"

#include "ArregloResultadosJunto.h"
#include "Aviso.h"
#include "PanelInformeTicTac.h"
#include "LienzoEjercicio.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"

#include "Aplicacion.h"
#include "Decimales.h"
#include "FicheroDanado.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"
#include "Disposicion.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace zev {
namespace {

using tictac::kDatos;

// The program's own option toggles.
enum OpcionTicTac { Puntero, Sonidos, Azar, Forma, Centro };

DescripcionEjercicio DescripcionTicTac(const FormTicTac* form) {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("TicTac");
  d.carpetaResultados = QStringLiteral("TicTac");
  d.etiquetaPreset = QStringLiteral("Tic");
  d.lineaTitulo = 127;
  d.intervaloInicioMs = 20;
  // Tables that cannot be read, or that lack lines the program reads, give
  // its own texts, and it goes on; a short table says so first.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &tictac::TextosIncorporadosTicTac, true, QStringLiteral("Error idioma")};
  d.minimoGeneral = 307;
  d.minimoIdioma = 702;
  // The pattern file is read in the load phase, at once after phase 1.
  d.intervaloCargaMs = 1;
  // Of line 2 of Comunes the beep: its duration and its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, presentations, presentation time, board size, symbols; the
  // values and limits are kept in PrefeTicTac.
  const auto& l = tictac::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},
                         {240, l[1].maximo, l[1].minimo, 1, 0},
                         {353, l[2].maximo, l[2].minimo, 0.01, 2},
                         {169, l[3].maximo, l[3].minimo, 1, 0},
                         {448, l[4].maximo, l[4].minimo, 1, 0}};
  d.panelDatos.campos[1].tipo = TipoDato::Entero;
  d.panelDatos.campos[4].tipo = TipoDato::Entero;
  // The data panel's background and the header's, the same in both themes.
  d.tema.fondoDatos = QColor(60, 60, 100);
  d.tema.cabeza = QColor(37, 40, 80);
  d.tema.ojoAlBorde = true;
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.altoTwips = 4335.75;
  d.panelDatos.anchoPorCaptions = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // The rotation row: a click selects the next rotation option.
  d.panelDatos.opciones = {335};
  d.componentes.selectorLetra = false;
  // Background, the symbols and the board lines: nine values a mode.
  d.modosColor.roles = {{0, 171}, {3, 408}, {6, 445}};
  d.modosColor.captionSigueColor = false;
  d.conmutadores.visibles = {Conmutador::Pausa, Conmutador::Ayuda};
  d.conmutadores.orden = {Puntero, Conmutador::Pausa, Sonidos, Conmutador::Ayuda, Azar, Forma, Centro};
  d.conmutadores.izquierdaDeCelda = [](int lado) { return static_cast<double>(lado / 2); };
  d.conmutadores.arribaDeCabeza = [](int cabeza) { return 3.2 * cabeza; };
  // Each option's tip centred on the column, just under its own frame.
  d.conmutadores.tipsBajoMarco = true;
  const auto v = [](const char* imagen, const char* texto, int linea) {
    return ValorOpcion{QLatin1String(imagen), QString::fromUtf8(texto), linea};
  };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPuntero"), {v("ImgPun0.png", "-", 199), v("ImgPun1.png", "P", 200)}},
      {QStringLiteral("CmdSonidos"), {v("ImgSon0.png", "-", 145), v("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdAzar"), {v("ImgAzar0.png", "Sec", 328), v("ImgAzar1.png", "Az", 327), v("ImgAzar2.png", "Est", 329)}},
      {QStringLiteral("CmdForma"), {v("ImgSimbolo0.png", "[]", 412), v("ImgSimbolo1.png", "O", 411), v("ImgSimbolo2.png", "X", 446)}},
      {QStringLiteral("CmdCentro"), {v("ImgCentro0.png", "-5", 702), v("ImgCentro1.png", "5", 701)}}};
  // The return button stops a binaural sound before it asks to save.
  d.binaural.cierraAlSalir = true;
  d.ayuda.subcarpeta = QStringLiteral("ZEV_TicTac");
  d.ayuda.extension = QStringLiteral(".JPG");
  d.ayuda.repiteTrasClic = true;
  // Right, wrong, mean time, mean errors, repeats.
  d.panelResultados.filas = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 4}};
  d.preguntaGrabar.requiereID = true;
  // The chart takes the newest 51 files, and needs three.
  d.progreso = {51, 3};
  // From the right end: start, help, binaural, preferences, print,
  // progress, the report (the program's own, offered with the standard
  // permission only), load, save, erase, preview, return.
  d.barra.puestos = {{Boton::Inicio, 0},   {Boton::Ayuda, 10},     {Boton::Binaural, 8},
                     {Boton::Prefe, 7},    {Boton::Imprime, 6},    {Boton::Progreso, 5},
                     {Boton::Inicio, FormTicTac::kTipInforme, 0}, {Boton::Lee, 4},
                     {Boton::Graba, 3},    {Boton::Borra, 2},      {Boton::Ajustes, 1},
                     {Boton::Vuelve, 11}};
  // Frames of 0.09 of the screen's height, buttons 0.8 of a frame, the row
  // centred 1.2 header heights down.
  d.barra.medidas = MedidasBarraCeldas;
  // The save, print and preferences questions centred under their frames;
  // the end dialog from the return frame's left, back by half of what it
  // is wider than the return button.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::DesdeMarcoPorBoton};
  d.barra.tomaPuesto = [form](const PuestoBarra& p) { return p.propio != 0 || form->permisoEstandar(); };
  // The search's ID box also takes "ñ"; it only picks among listed names.
  d.busca.filtraID = true;
  d.busca.masCaracteresID = QStringLiteral("ñ");
  // OK over a run not yet saved asks first, so no run is given up unasked.
  d.busca.preguntaSinGrabar = true;
  // Closed or open, the search stands level with the data panel, 240 in
  // from the right edge.
  d.busca.arribaConDatos = true;
  d.busca.margenDerechoTw = 240;
  // Lines that hold other programs' texts.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 169, "Tamaño del tablero", "Board size"},
                     {TextoPropio::Tabla::Idioma, 217, "Espere...", "Wait..."},
                     {TextoPropio::Tabla::Idioma, 234, "Pulse para continuar...", "Click to continue..."},
                     {TextoPropio::Tabla::Idioma, 199, "Sin cursor", "No pointer"},
                     {TextoPropio::Tabla::Idioma, 200, "Cursor", "Pointer"},
                     {TextoPropio::Tabla::Idioma, 330, "Sin ayudas", "No help"},
                     {TextoPropio::Tabla::Idioma, 408, "Símbolo", "Symbol"}};
  return d;
}

}  // namespace

// PrefeTicTac read and written by the shell.
class FormTicTac::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormTicTac& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = tictac::LeePrefeTicTac(bytes);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = tictac::PrefeDefecto(SignosActuales().local); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    m_form.FrmPrefe()->hide();
    return tictac::BytesPrefeTicTac(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  void Conserva(Instantanea& i) override {
    i.Conserva([this] { return m_form.Recoge(); }, [this](const tictac::PrefeTicTac& p) { m_repuesto = p; });
  }
  void Repuesto() override { m_form.AplicaPrefe(m_repuesto); }

 private:
  FormTicTac& m_form;
  tictac::PrefeTicTac m_enUso;
  tictac::PrefeTicTac m_repuesto = tictac::PrefeDefecto(u',');
};

FormTicTac::FormTicTac(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionTicTac(this), std::move(entorno), padre),
      m_fases(this, Fase::Parada, [](Fase) {}) {
  setObjectName(QStringLiteral("FormTicTac"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  // Right of the data panel the results panel with the rotation panel
  // under it, then the colour panel with the preview board under it.
  DescripcionResultadosJunto arreglo;
  arreglo.anexo = [](const PanelesAjustes& p) -> std::optional<RectTw> {
    return RectTw{p.color.izquierda, p.color.Abajo() + kHuecoTablero, p.color.ancho, p.color.ancho};
  };
  // The palettes open right of the colour panel, so that the colour panel
  // and the board they recolour stay in view.
  arreglo.paletas = [](const PanelesAjustes& p) -> std::optional<RectTw> {
    return RectTw{p.color.Derecha() + 120, p.color.arriba, 0, 0};
  };
  usaArregloPaneles(std::make_unique<ArregloResultadosJunto>(std::move(arreglo)));
  auto formato = std::make_unique<tictac::FormatoTicTac>();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  usaFormatoResultados(std::move(formato));
  ConservaEnInstantanea(m_resultados);
  // The chart: % right, mean time or mean errors of each session, one at a
  // time; the list keeps at least two sessions chosen.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series = {{t.Idioma(236), QColor(0, 0, 192), QStringLiteral("##0.0"), 30},
                {t.Idioma(152), QColor(0, 128, 0), QStringLiteral("##0.00"), 38},
                {t.Idioma(238), QColor(192, 0, 0), QStringLiteral("##0.00"), 46, t.Idioma(447)}};
    c.escala = EscalaProgreso::DesdeCero;
    c.subeTope = 0.9;
    c.topeMinimo = 1;
    c.eleccion = EleccionSeries::Una;
    c.sesiones = EleccionSesiones::DejaDos;
    c.fondo = QColor(233, 237, 244);
    ficheros = {t.Idioma(256), t.Idioma(257), t.Idioma(121)};
  });
  m_giro = new PanelGiro(tictac::kOperaciones + 1, this);
  m_panelPropio = m_giro;
  connect(m_giro, &PanelGiro::OptGiro_Click, this, &FormTicTac::OptGiro_Click);
  m_campo = new LienzoEjercicio(this);
  m_campo->setObjectName(QStringLiteral("Campo"));
  m_campo->hide();
  connect(m_campo, &LienzoEjercicio::MouseDown, this, &FormTicTac::Campo_MouseDown);
  m_fases.FijaSuperficie(m_campo);
  // The trial labels show only in a run, which the first screen never is:
  // they take their letters after the first paint (or at the first run, if
  // one starts before it), so the start-up prepares none of their sizes.
  auto etiqueta = [this](const char* nombre, double puntos) {
    auto* l = new QLabel(m_campo);
    l->setObjectName(QLatin1String(nombre));
    m_letrasPendientes.emplace_back(l, puntos);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
  };
  m_listo = etiqueta("LabelListo", 24);
  m_listo->setText(QStringLiteral("Preparado"));
  m_correcto = etiqueta("LabelCorrecto", 24);
  m_correcto->setText(QStringLiteral("Correcto"));
  m_incorrecto = etiqueta("LabelIncorrecto", 24);
  m_incorrecto->setText(QStringLiteral("Incorrecto"));
  m_tipoTic = etiqueta("LabelTipoTic", 18);
  m_pulse = etiqueta("LabelPulse", 14);
  m_lblNum = etiqueta("LblNum", 13.5);
  TrasPrimeraPintura(this, [this] { DaLetrasEtiquetas(); });
  m_aviso = new Aviso({1, 2, 3, 9}, this);
  // The first screen never shows the notice: its letter waits for it.
  m_aviso->LetraAlColocar();
  m_aviso->FijaTexto(0, QStringLiteral("Aparecen unos símbolos en un enrejado durante un tiempo corto"));
  m_aviso->FijaTexto(1, QStringLiteral("Debe pulsar donde estarían los símbolos según la operación indicada"));
  m_aviso->FijaTexto(2, QStringLiteral("Si se equivoca al poner un símbolo vuelva a pulsar para borrarlo"));
  m_aviso->FijaTexto(3, QStringLiteral("Pulse para continuar"));
  for (int k = 0; k < 6; ++k) {
    auto* fig = new QLabel(m_aviso);
    fig->setObjectName(QStringLiteral("LblFig"));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(16);
    fig->setFont(letra);
    fig->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblFig[k] = fig;
    auto* imagen = new QLabel(m_aviso);
    imagen->setObjectName(QStringLiteral("ImgAviso"));
    imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
    imagen->hide();
    m_imgAviso[k] = imagen;
  }
  connect(m_aviso, &Aviso::Pulsado, this, [this] {
    m_aviso->hide();
    IniciaPrueba();
  });
  m_pausa.setTimerType(Qt::PreciseTimer);
  m_pausa.setSingleShot(true);
  m_pausa.setInterval(kPausaMs);
  connect(&m_pausa, &QTimer::timeout, this, &FormTicTac::Pausa_Timer);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    switch (k) {
      case Puntero: return CmdPuntero_Click();
      case Sonidos: return CmdSonidos_Click();
      case Azar: return CmdAzar_Click();
      case Forma: return CmdForma_Click();
      case Centro: return CmdCentro_Click();
      default: return;
    }
  });
  connect(conmutadores(), &PanelConmutadores::Pulsado, this, [this](Conmutador c) {
    if (c == Conmutador::Pausa) CmdPausa_Click();
    if (c == Conmutador::Ayuda) CmdHelp_Click();
  });
  PanelDatos* datos = panelDatos();
  connect(datos, &PanelDatos::opcionPulsada, this, [this](int) { Label2_Click(5); });
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { RehaceTablero(); });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { RehaceTablero(); });
  // A click on the normal palette's hint puts the palette away.
  if (PanelColores* p = panelColores()) p->FijaPistaCierra(true);
  FrmResultados()->installEventFilter(this);
  if (FrmBusca()) FrmBusca()->installEventFilter(this);
  CreaInforme();
}

bool FormTicTac::eventFilter(QObject* objeto, QEvent* evento) {
  const auto tipo = evento->type();
  if ((objeto == FrmResultados() || objeto == FrmBusca()) &&
      (tipo == QEvent::Move || tipo == QEvent::Show || tipo == QEvent::Hide))
    MuestraGiro();
  return FormEjercicio::eventFilter(objeto, evento);
}

// On a screen too small for the rotation panel beside the colour panel it
// stands under it, where the results panel goes aside for the slider and
// the search opens: it steps out of their way while they stand over it;
// the data panel's rotation row still names the choice.
void FormTicTac::MuestraGiro() {
  const RectTw giro = GeometriaTw(m_giro);
  const auto tapa = [&](QWidget* w) {
    if (!w || !w->isVisible()) return false;
    const RectTw r = GeometriaTw(w);
    return r.izquierda < giro.Derecha() && giro.izquierda < r.Derecha() && r.arriba < giro.Abajo() &&
           giro.arriba < r.Abajo();
  };
  const bool visible = !tapa(FrmResultados()) && !tapa(FrmBusca());
  if (visible == m_giro->isVisible()) return;
  m_giro->setVisible(visible);
  // The preview board stands under the rotation panel while that shows.
  RehaceTablero();
}

FormTicTac::~FormTicTac() = default;

QString FormTicTac::Texto(int linea) const { return textos().Idioma(linea); }

double FormTicTac::ValorDato(int k) const { return Rdecimal(TextoDato(k)); }

bool FormTicTac::permisoEstandar() const { return sesionEnlace().llamador == QStringLiteral("S"); }

void FormTicTac::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// The shell's load phase: the patterns, with the board's tables built in
// code, before the start-up timer runs.
void FormTicTac::RelojCarga_Timer() {
  BorraResultados();
  LeeDatosTicTac();
  FormEjercicio::RelojCarga_Timer();
}

// DatosTicTac as read; a file that is missing or does not read whole gives
// the built-in table, written in its place (a damaged one kept aside first).
void FormTicTac::LeeDatosTicTac() {
  const QString ruta = carpetas().pref + QStringLiteral("DatosTicTac");
  QFile f(ruta);
  if (f.open(QIODevice::ReadOnly)) {
    if (auto leido = tictac::LeeDatosTicTac(f.readAll())) {
      m_patrones = std::move(*leido);
      return;
    }
  }
  const bool existe = ExisteFichero(ruta);
  AvisaError(QStringLiteral("Error en datostictac"));
  m_patrones = tictac::PatronesIncorporados();
  if (existe && !GuardaDanado(ruta)) return;
  if (const Resultado r = GuardaBytes(ruta, tictac::BytesDatosTicTac(m_patrones)); !r)
    AvisaError(QStringLiteral("Error en datostictac: ") + TextoFallo(r));
}

// The patient comes from the link file only.
void FormTicTac::LeeEnlace() {
  FijaIDPaciente(sesionEnlace().paciente);
}

void FormTicTac::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_centro = true;
  conmutadores()->FijaValorOpcion(Centro, 1);
  FijaTextosTicTac();
  if (!enSesion() && sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  m_contador = 0;
  ActualizaBotones();
  m_soloMuestra = true;
  m_pantallaCompleta = false;
  RehaceTablero();
  NuevaMuestra();
  if (enSesion() && sesionEstandar()) CmdInicio_Click();
}

bool FormTicTac::CargaIdioma() {
  // The questions' texts navy Arial 12, the small panels' buttons Arial 12
  // (the palettes' at 14), the program caption in Tahoma.
  FijaLetrasPaneles(LetraPrograma::Tahoma, QStringLiteral("Arial"));
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosTicTac();
  return true;
}

void FormTicTac::FijaTextosTicTac() {
  const auto si = [](const QString& t, QLabel* l) {
    if (!t.isEmpty()) l->setText(t);
  };
  if (!Texto(325).isEmpty()) m_palabraGiro = Texto(325);
  m_giro->FijaTitulo(Texto(335));
  for (int k = 0; k < 4; ++k) m_giro->FijaCaption(k, CaptionOperacion(k));
  m_giro->FijaCaption(4, Texto(336));
  m_giro->FijaCaption(5, Texto(337));
  m_giro->FijaCaption(6, Texto(553).isEmpty() ? QStringLiteral("Aleatorio") : Texto(553));
  panelDatos()->FijaCaption(2, Texto(353));
  panelDatos()->FijaCaption(3, Texto(169) + QStringLiteral(" (%)"));
  if (Texto(448).isEmpty()) panelDatos()->FijaCaption(4, QStringLiteral("Número de símbolos (0 = 3-6)"));
  MuestraFilaGiro();
  si(Texto(323), m_listo);
  si(Texto(258), m_correcto);
  si(Texto(259), m_incorrecto);
  const std::array<int, 5> captions = {237, 158, 152, 238, 340};
  for (int k = 0; k < 5; ++k) LabelR(k)->setText(Texto(captions[k]));
  FijaTextosInforme();
  MuestraRoles();
  if (textosIncorporadosEnUso()) {
    for (int k = 0; k < 4; ++k) m_aviso->FijaTexto(k, tictac::AvisoIncorporado(k, lengua()));
    return;
  }
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  if (grupos) {
    const std::array<int, 4> lineas = {353, 354, 355, 99};
    for (int k = 0; k < 4; ++k)
      if (grupos->size() >= lineas[k] && !(*grupos)[lineas[k] - 1].isEmpty() && lineas[k] != 99)
        m_aviso->FijaTexto(k, (*grupos)[lineas[k] - 1]);
  }
  // Line 99 of Grupos holds another program's longer notice.
  m_aviso->FijaTexto(3, lengua() == 0 ? QStringLiteral("Pulse para continuar") : QStringLiteral("Click to continue"));
}

void FormTicTac::DaLetrasEtiquetas() {
  for (const auto& [etiqueta, puntos] : m_letrasPendientes) {
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSizeF(puntos);
    etiqueta->setFont(letra);
  }
  m_letrasPendientes.clear();
}

void FormTicTac::MuestraRoles() {
  ModosColor* modos = modosColor();
  if (!modos) return;
  const auto& lineas = modos->descripcion().lineasModo;
  const QString simbolo = Texto(408), tablero = Texto(445);
  modos->FijaTextos({Texto(lineas[0]), Texto(lineas[1]), Texto(lineas[2])},
                    {Texto(171), m_rolesCambiados ? tablero : simbolo, m_rolesCambiados ? simbolo : tablero});
}

QString FormTicTac::CaptionOperacion(int codigo) const {
  static const std::array<const char*, 4> angulos = {" 0º", " 90º", " 180º", " -90º"};
  if (codigo >= 0 && codigo < 4) return m_palabraGiro + QString::fromUtf8(angulos[codigo]);
  return codigo == 4 ? QStringLiteral("Reflex V") : QStringLiteral("Reflex H");
}

void FormTicTac::AplicaTema() {
  FormEjercicio::AplicaTema();
  MuestraCentro();
  RehaceTablero();
}

void FormTicTac::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  m_giro->AplicaTema(panel, boton, texto);
}

// The values of the file into the controls: the data fields through
// Rdecimal, so either decimal sign reads right, their limits, the options
// and the colour table. Mode 2 needs the standard permission.
void FormTicTac::AplicaPrefe(const tictac::PrefeTicTac& p) {
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(Rdecimal(p.datos[k])));
  }
  m_opciones = tictac::OpcionesDe(p);
  if (m_opciones.modo == 2 && !permisoEstandar()) m_opciones.modo = 0;
  m_giro->FijaOpcion(m_opciones.giro);
  conmutadores()->FijaValorOpcion(Puntero, m_opciones.puntero);
  conmutadores()->FijaValorOpcion(Sonidos, m_opciones.sonido);
  conmutadores()->FijaValorOpcion(Azar, m_opciones.modo);
  conmutadores()->FijaValorOpcion(Forma, m_opciones.forma);
  conmutadores()->FijaValor(Conmutador::Pausa, m_opciones.pausa);
  conmutadores()->FijaValor(Conmutador::Ayuda, m_opciones.ayuda);
  if (ModosColor* modos = modosColor()) {
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) tabla[modo][i] = p.colores[modo][i];
    modos->tabla() = tabla;
  }
  FijaModoColor(m_opciones.modoColor);
  FijaOjo(m_opciones.ojo);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  MuestraFilaGiro();
  MuestraCentro();
}

// The settings in force as the file keeps them.
tictac::PrefeTicTac FormTicTac::Recoge() const {
  tictac::PrefeTicTac p = m_prefe;
  p.id = IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    p.datos[k] = TextoDato(k);
    p.limites[k] = panelDatos()->limites(k);
  }
  tictac::OpcionesTicTac o = m_opciones;
  o.giro = m_giro->opcion();
  o.modoColor = modoColor();
  o.ojo = codigoOjo();
  o.pausa = conmutador(Conmutador::Pausa);
  o.ayuda = conmutador(Conmutador::Ayuda);
  tictac::EscribeOpciones(p, o);
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) p.colores[modo][i] = tabla[modo][i];
  return p;
}

void FormTicTac::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  // The help drawing's tip names its state; line 74 stays the help
  // button's own tip.
  const int ayuda = static_cast<int>(Conmutador::Ayuda);
  QLabel* tip = TexCmd(kTipsConmutadores[ayuda]);
  FijaTextoTip(tip, u' ' + (conmutador(Conmutador::Ayuda) == 1 ? textos().Propio("Con ayudas", "Help") : Texto(330)) + u' ');
  if (conmutadores()->fila(Conmutador::Ayuda) >= 0)
    conmutadores()->ColocaTipJunto(tip, GeometriaTw(conmutadores()->Celda(Conmutador::Ayuda)));
  MuestraBotonInforme();
  MuestraFilaGiro();
  MuestraCentro();
  RehaceTablero();
}

void FormTicTac::OptGiro_Click(int k) {
  m_opciones.giro = k;
  MuestraFilaGiro();
  RehaceTablero();
}

// Index 0 to 4 selects that data row; 5, the rotation row, steps the
// rotation option.
void FormTicTac::Label2_Click(int index) {
  if (index < 5) {
    panelDatos()->LabelD_Click(index);
    return;
  }
  m_giro->FijaOpcion((m_giro->opcion() + 1) % (tictac::kOperaciones + 1));
  OptGiro_Click(m_giro->opcion());
  OcultaDeslizador();
  ActualizaBotones();
}

// The rotation row: the panel's title and the short name of the option.
void FormTicTac::MuestraFilaGiro() {
  const int k = m_giro->opcion();
  static const std::array<const char*, 4> angulos = {"0º", "90º", "180º", "-90º"};
  const QString nombre = k < 4 ? QString::fromUtf8(angulos[k]) : m_giro->OptGiro(k)->text();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), Texto(335) + QStringLiteral(": ") + nombre);
}

// The centre toggle is shown in the random mode only.
void FormTicTac::MuestraCentro() { conmutadores()->FijaOpcionVisible(Centro, m_opciones.modo == 1); }

void FormTicTac::CmdAzar_Click() {
  int modo = conmutadores()->valorOpcion(Azar);
  if (modo == 2 && !permisoEstandar()) {
    modo = 0;
    conmutadores()->FijaValorOpcion(Azar, 0);
  }
  m_opciones.modo = modo;
  ActualizaBotones();
}

void FormTicTac::CmdCentro_Click() {
  m_centro = conmutadores()->valorOpcion(Centro) == 1;
  RehaceTablero();
}

void FormTicTac::CmdHelp_Click() {
  m_opciones.ayuda = conmutador(Conmutador::Ayuda);
  RehaceTablero();
}

void FormTicTac::CmdForma_Click() {
  m_opciones.forma = conmutadores()->valorOpcion(Forma);
  RehaceTablero();
}

void FormTicTac::CmdPuntero_Click() { m_opciones.puntero = conmutadores()->valorOpcion(Puntero); }

void FormTicTac::CmdSonidos_Click() { m_opciones.sonido = conmutadores()->valorOpcion(Sonidos); }

void FormTicTac::CmdPausa_Click() {
  m_opciones.pausa = conmutador(Conmutador::Pausa);
  RehaceTablero();
}

}  // namespace zev
