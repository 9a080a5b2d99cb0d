// Start-up, preferences, texts, theme and toggles of the arrows exercise.

#include "FormFlechas.h"

#include "ArregloFlechas.h"
#include "TablaFlechas.h"
#include "TextosFlechas.h"

#include "ArregloPaneles.h"
#include "Aviso.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "PanelColores.h"
#include "ResumenDatos.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

namespace zev {
namespace {

using flechas::kDatos;

// The program's own option toggles; the side column shows, top down:
// pointer, sound, the shell's help toggle (the operation's pictogram),
// direction set, head.
enum OpcionFlechas { Puntero, Sonidos, Tipo, Forma };

DescripcionEjercicio DescripcionFlechas() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Flechas");
  d.carpetaResultados = QStringLiteral("Flechas");
  d.etiquetaPreset = QStringLiteral("Fle");
  d.lineaTitulo = 139;
  d.minimoGeneral = 307;
  d.minimoIdioma = 337;
  d.intervaloInicioMs = 50;
  // Tables that cannot be read give the program's own texts, and it goes on.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &flechas::TextosIncorporadosFlechas};
  // Of line 2 of Comunes the beep: its duration and its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, presentations, waiting time, arrow length and thickness; the
  // values and limits are kept in PrefeFlechas.
  const auto& l = flechas::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},
                         {240, l[1].maximo, l[1].minimo, 1, 0},
                         {333, l[2].maximo, l[2].minimo, 0.1, 1},
                         {304, l[3].maximo, l[3].minimo, 1, 0},
                         {334, l[4].maximo, l[4].minimo, 1, 0}};
  // The presentations and the thickness count whole: their working values
  // are rounded half to even.
  d.panelDatos.campos[1].tipo = TipoDato::Entero;
  d.panelDatos.campos[4].tipo = TipoDato::Entero;
  // Rows of 615 twips, the title's and six more, the panel as wide as its
  // captions need, two toolbar frames in from the left.
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.altoTwips = 4335.75;
  d.panelDatos.anchoPorCaptions = true;
  d.panelDatos.izquierdaMarcos = 2;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // The rotation row: a click selects the next operation option.
  d.panelDatos.opciones = {335};
  d.componentes.selectorLetra = false;
  // Background, the arrow and the spare colour: nine values a mode, each
  // role keeping its caption.
  d.modosColor.roles = {{0, 171}, {3, 321}, {6, 322}};
  d.modosColor.captionSigueColor = false;
  // The swap flag (on: the arrow takes colour 2, off: colour 3) is the
  // shell's role permutation of those two colours; a picked colour goes to
  // the swatch clicked.
  d.modosColor.cambioColumnas = {{3, 6}};
  d.modosColor.asignaSigueColor = true;
  d.conmutadores.visibles = {Conmutador::Ayuda};
  d.conmutadores.orden = {Puntero, Sonidos, Conmutador::Ayuda, Tipo, Forma};
  d.conmutadores.imagenesConmutadores = {{Conmutador::Ayuda, ImagenesAyuda()}};
  // Half a toolbar frame in from the left, from the data panel's top.
  d.conmutadores.izquierdaDeCelda = [](int lado) { return static_cast<double>(lado / 2); };
  d.conmutadores.arribaDeCabeza = [](int cabeza) { return 3.2 * cabeza; };
  // Each value with its picture, its caption where the picture is missing
  // and its tip.
  const auto v = [](const char* imagen, const char* texto, int linea) {
    return ValorOpcion{QLatin1String(imagen), QString::fromUtf8(texto), linea};
  };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPuntero"), {v("ImgPun0.png", "-", 199), v("ImgPun1.png", "P", 200)}},
      {QStringLiteral("CmdSonidos"), {v("ImgSon0.png", "-", 145), v("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdTipo"), {v("ImgTipo0.png", "+", 331), v("ImgTipo1.png", "x", 331), v("ImgTipo2.png", "*", 331)}},
      {QStringLiteral("CmdForma"), {v("ImgFor0.png", "->", 321), v("ImgFor1.png", "-|>", 321)}}};
  // The slides of its own help folder, then the function-key picture; a
  // click on the window hides the page on show, which the next help click
  // shows again.
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Flechas");
  d.ayuda.repiteTrasClic = true;
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  d.preguntaGrabar.requiereID = true;
  // Lines that hold other programs' texts: the return tip, the pointer
  // tips and the chart's mean-time heading.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 75, "Menú", "Menu"},
                     {TextoPropio::Tabla::Idioma, 153, "Tmedio", "Av.T"},
                     {TextoPropio::Tabla::Idioma, 199, "Sin cursor", "No pointer"},
                     {TextoPropio::Tabla::Idioma, 200, "Cursor", "Pointer"}};
  // A search of every patient writes every listed file again, each from
  // its own values, its summary lines in the language in force.
  d.busca.paso = AjustesBusca::Paso::MientrasBuscaTodos;
  d.busca.reescribeTodos = true;
  // The chart takes the newest 31 files, and needs three.
  d.progreso = {31, 3};
  return d;
}

}  // namespace

// PrefeFlechas read and written by the shell; an empty file takes the
// colours of Color9.
class FormFlechas::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormFlechas& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    QFile color9(m_form.carpetas().pref + QStringLiteral("Color9"));
    const QByteArray colores = color9.open(QIODevice::ReadOnly) ? color9.readAll() : QByteArray();
    auto leido = flechas::LeePrefeFlechas(bytes, colores);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = flechas::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    m_form.FrmPrefe()->hide();
    return flechas::BytesPrefeFlechas(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  // Every start begins with both eyes, the open head, the pictograms off
  // and the sample at its first step.
  void TrasLeer() override {
    FormFlechas& f = m_form;
    f.FijaOjo(0);
    f.m_forma = 0;
    f.conmutadores()->FijaValorOpcion(Forma, 0);
    f.conmutadores()->FijaValor(Conmutador::Ayuda, 0);
    f.m_n = 1;
    f.m_preview = false;
    f.m_vistaPrevia = false;
  }
  bool DiceDefecto() const override { return true; }
  // The settings in force when the search or the chart opened, put back
  // as they were (a file shown there puts its own in force).
  void Conserva(Instantanea& i) override {
    i.Conserva([this] { return m_form.Recoge(); }, [this](const flechas::PrefeFlechas& p) { m_repuesto = p; });
  }
  void Repuesto() override {
    m_form.AplicaPrefe(m_repuesto);
    m_form.FijaOjo(m_repuesto.ojo);
  }

 private:
  FormFlechas& m_form;
  flechas::PrefeFlechas m_enUso;
  flechas::PrefeFlechas m_repuesto = flechas::PrefeDefecto();
};

FormFlechas::FormFlechas(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionFlechas(), std::move(entorno), padre),
      m_fases(this, Fase::Parada, [](Fase) {}) {
  setObjectName(QStringLiteral("FormFlechas"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(
      [this](const EntradaPaneles& e) { return flechas::ColocaPanelesFlechas(e, m_buscaAbierta); }));
  auto formato = std::make_unique<flechas::FormatoFlechas>();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  formato->FijaResumen([this](const flechas::ResultadoFlechas& r) { return ComponeResumen(r); });
  usaFormatoResultados(std::move(formato));
  // The chart: % right and mean time of each session; the list keeps at
  // least two sessions chosen.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series[0].nombre = t.Idioma(237) + QStringLiteral(" (%)");
    c.series[1].nombre = t.Idioma(152);
    c.sesiones = EleccionSesiones::DejaDos;
    ficheros = {t.Idioma(256), t.Idioma(257), t.Idioma(153)};
  });
  ConservaEnInstantanea(m_cuentas);
  m_giro = new PanelGiro(flechas::kOperaciones + 1, this);
  m_panelPropio = m_giro;
  // A title and six rows: the five data fields and the rotation row.
  m_sDatos = new ResumenDatos(flechas::kDatos + 1, 0, 6765, 4335.75, this);
  connect(m_giro, &PanelGiro::OptGiro_Click, this, &FormFlechas::OptGiro_Click);
  m_flechas = new LienzoEjercicio(this);
  m_flechas->setObjectName(QStringLiteral("Flechas"));
  m_flechas->hide();
  connect(m_flechas, &LienzoEjercicio::MouseDown, this, &FormFlechas::Flechas_MouseDown);
  m_fases.FijaSuperficie(m_flechas);
  auto etiqueta = [this](const char* nombre, double puntos) {
    auto* l = new QLabel(m_flechas);
    l->setObjectName(QLatin1String(nombre));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSizeF(puntos);
    l->setFont(letra);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
  };
  m_listo = etiqueta("Listo", 24);
  m_listo->setText(QStringLiteral("Preparado"));
  m_tipoF = etiqueta("TipoF", 18);
  m_lblNum = etiqueta("LblNum", 13.5);
  m_lblNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_aviso = new Aviso({1, 38}, this);
  m_aviso->FijaPartes(40);
  for (int k = 0; k < 6; ++k) {
    auto* fig = new QLabel(m_aviso);
    fig->setObjectName(QStringLiteral("LblFig"));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(16);
    fig->setFont(letra);
    // A click on a caption is a click on the screen.
    fig->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblFig[k] = fig;
    for (auto [lista, nombre] : {std::pair{&m_imgFlecha, "ImgFlecha"}, std::pair{&m_imgMano, "ImgMano"}}) {
      auto* imagen = new QLabel(m_aviso);
      imagen->setObjectName(QLatin1String(nombre));
      imagen->setScaledContents(true);
      imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
      imagen->hide();
      (*lista)[k] = imagen;
    }
  }
  connect(m_aviso, &Aviso::Pulsado, this, &FormFlechas::CierraAviso);
  m_reloj.setTimerType(Qt::PreciseTimer);
  m_reloj.setSingleShot(true);
  connect(&m_reloj, &QTimer::timeout, this, &FormFlechas::Reloj_Timer);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    switch (k) {
      case Tipo: return CmdTipo_Click();
      case Forma: return CmdForma_Click();
      case Sonidos: return CmdSonidos_Click();
      case Puntero: return CmdPuntero_Click();
      default: return;
    }
  });
  PanelDatos* datos = panelDatos();
  connect(datos, &PanelDatos::opcionPulsada, this, [this](int) { FilaGiro_Click(); });
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { DibujaMuestra(); });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(); });
  FrmResultados()->installEventFilter(this);
  if (FrmBusca()) FrmBusca()->installEventFilter(this);
}

bool FormFlechas::eventFilter(QObject* objeto, QEvent* evento) {
  const bool mueve =
      evento->type() == QEvent::Move || evento->type() == QEvent::Show || evento->type() == QEvent::Hide;
  const bool abierta = FrmBusca() && FrmBusca()->isVisible();
  if (objeto == FrmBusca() && mueve && abierta != m_buscaAbierta) {
    m_buscaAbierta = abierta;
    if (arrancado()) ColocaPanelesFlechas();
  }
  if (mueve && (objeto == FrmResultados() || objeto == FrmBusca())) MuestraGiro();
  if (objeto == FrmResultados() && !m_preview && mueve) DibujaMuestra();
  return FormEjercicio::eventFilter(objeto, evento);
}

// On a screen too narrow for the arrows' own arrangement the rotation
// panel stands under the colour panel, where the results panel goes aside
// while the slider shows and where the search opens: it steps out of their
// way while they stand over it, as the data panel's rotation row still
// names its choice.
void FormFlechas::MuestraGiro() {
  if (!m_giro) return;
  const RectTw giro = GeometriaTw(m_giro);
  const auto tapa = [&](QWidget* w) {
    if (!w || !w->isVisible()) return false;
    const RectTw r = GeometriaTw(w);
    return r.izquierda < giro.Derecha() && giro.izquierda < r.Derecha() && r.arriba < giro.Abajo() &&
           giro.arriba < r.Abajo();
  };
  m_giro->setVisible(!tapa(FrmResultados()) && !tapa(FrmBusca()));
}

void FormFlechas::ColocaPanelesFlechas() {
  PanelDatos* datos = panelDatos();
  if (m_buscaAbierta) OcultaDeslizador();
  ColocaPaneles();
  datos->FrmDatos()->setVisible(!m_buscaAbierta);
  if (m_buscaAbierta) {
    conmutadores()->OcultaColumna();
    // The data panel's place brought to the design's screen, where the
    // summary stands 240 in from the left, and back.
    const CrecimientoHuecos c = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
    const RectTw lugar = DesdePantallaDiseno(
        flechas::LugarResumenTw(EnPantallaDiseno(GeometriaTw(datos->FrmDatos()), c)), c);
    m_sDatos->setFixedSize(datos->FrmDatos()->size());
    MueveTw(m_sDatos, lugar.izquierda, lugar.arriba);
    LlenaResumen();
    m_sDatos->show();
    m_sDatos->raise();
  } else {
    m_sDatos->hide();
    conmutadores()->MuestraColumna();
  }
  if (panelColores()) panelColores()->OcultaPaletas();
  MuestraGiro();
  DibujaMuestra();
}

// The summary's rows take the data panel's captions and values.
void FormFlechas::LlenaResumen() {
  PanelDatos* datos = panelDatos();
  m_sDatos->Titulo()->setFont(datos->LblDatos()->font());
  m_sDatos->Titulo()->setText(datos->LblDatos()->text());
  for (int k = 0; k < kDatos; ++k) m_sDatos->Fija(k, datos->LabelD(k)->text(), TextoDato(k));
  m_sDatos->Fija(kDatos, datos->LabelD(datos->filaOpcion(0))->text(), {});
}

FormFlechas::~FormFlechas() = default;

QString FormFlechas::Texto(int linea) const { return textos().Idioma(linea); }

double FormFlechas::ValorDato(int k) const { return Rdecimal(TextoDato(k)); }

void FormFlechas::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

QString FormFlechas::captionOperacion(int opcion) const {
  return flechas::CaptionOperacion(opcion, m_palabraGiro, m_captionAzar);
}

// The values of the file into the controls: the data fields through
// Rdecimal, so either decimal sign reads right, their limits, the options
// and the colour table.
void FormFlechas::AplicaPrefe(const flechas::PrefeFlechas& p) {
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(Rdecimal(p.datos[k])));
  }
  m_ajustes = flechas::AjustesDe(p);
  m_giro->FijaOpcion(m_ajustes.operacion);
  conmutadores()->FijaValorOpcion(Tipo, m_ajustes.direcciones);
  conmutadores()->FijaValorOpcion(Sonidos, m_ajustes.sonido);
  conmutadores()->FijaValorOpcion(Puntero, m_ajustes.puntero);
  if (ModosColor* modos = modosColor()) {
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) tabla[modo][i] = p.colores[modo][i];
    modos->tabla() = tabla;
  }
  FijaCambioColores(m_ajustes.cambio);
  FijaModoColor(m_ajustes.modoColor);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  MuestraFilaGiro();
}

// The settings in force as the file keeps them.
flechas::PrefeFlechas FormFlechas::Recoge() const {
  flechas::PrefeFlechas p = m_prefe;
  p.id = IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    p.datos[k] = TextoDato(k);
    p.limites[k] = panelDatos()->limites(k);
  }
  flechas::AjustesFlechas a = m_ajustes;
  a.operacion = m_giro->opcion();
  a.modoColor = modoColor();
  a.cambio = cambioColores();
  p.opciones = flechas::OpcionesDe(a);
  p.ojo = codigoOjo();
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) p.colores[modo][i] = tabla[modo][i];
  return p;
}

void FormFlechas::LeeEnlace() { FijaIDPaciente(sesionEnlace().paciente); }

// Phase 2 as the shell runs it, then the program's texts, the defaults
// told, a handed-over file outside a session, the sample, and in an
// automatic session the instruction screen at once.
void FormFlechas::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosFlechas();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  if (!enSesion() && sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  DibujaMuestra();
  if (enSesion() && sesionEstandar()) MuestraAviso();
}

bool FormFlechas::CargaIdioma() {
  FijaLetrasPaneles();
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosFlechas();
  return true;
}

void FormFlechas::FijaTextosFlechas() {
  m_palabraGiro = Texto(325);
  // The built-in texts name the random option only; the caption over the
  // arrow keeps its own.
  if (!textosIncorporadosEnUso() && !Texto(327).isEmpty()) m_captionAzar = Texto(327);
  m_giro->FijaTitulo(Texto(335));
  for (int k = 0; k < 4; ++k) m_giro->FijaCaption(k, captionOperacion(k));
  m_giro->FijaCaption(4, Texto(336));
  m_giro->FijaCaption(5, Texto(337));
  m_giro->FijaCaption(6, Texto(327).isEmpty() ? m_captionAzar : Texto(327));
  MuestraFilaGiro();
  panelDatos()->FijaCaption(3, Texto(304) + QStringLiteral(" (%)"));
  if (!Texto(323).isEmpty()) m_listo->setText(Texto(323));
  const std::array<QString, 4> captionsR = {Texto(237), Texto(158), QStringLiteral("% ") + Texto(237), Texto(152)};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(captionsR[k]);
  // The instruction lines from the groups table; a line the table lacks
  // keeps the text it has, the built-in one the first time. They are set
  // here, with the texts, rather than when the screen is made: a text set
  // is measured in its letter, which is not loaded before.
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  const bool tabla = grupos && !textosIncorporadosEnUso();
  const std::array<std::pair<int, QString>, 2> lineas = {
      std::pair{328, QStringLiteral("Debe pulsar donde estaría la punta de la flecha según la operación indicada")},
      std::pair{98, QStringLiteral("Pulse para continuar")}};
  for (int k = 0; k < 2; ++k) {
    const auto& [linea, incorporado] = lineas[k];
    if (tabla && grupos->size() > linea && !(*grupos)[linea].isEmpty()) m_aviso->FijaTexto(k, (*grupos)[linea]);
    else if (!m_avisoConTexto[k]) m_aviso->FijaTexto(k, incorporado);
    m_avisoConTexto[k] = true;
  }
}

void FormFlechas::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_sDatos->Colorea(t.t1, t.t2, t.t3);
  if (m_buscaAbierta) ColocaPanelesFlechas();
  DibujaMuestra();
}

void FormFlechas::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  m_giro->AplicaTema(panel, boton, texto);
}

// Closing the panels also stops the answer timer.
void FormFlechas::OcultaPaneles() {
  FormEjercicio::OcultaPaneles();
  m_reloj.stop();
}

void FormFlechas::OptGiro_Click(int) {
  MuestraFilaGiro();
  DibujaMuestra();
}

void FormFlechas::FilaGiro_Click() {
  m_giro->FijaOpcion((m_giro->opcion() + 1) % (flechas::kOperaciones + 1));
  OcultaDeslizador();
  ActualizaBotones();
}

void FormFlechas::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  MuestraFilaGiro();
  LlenaResumen();
  DibujaMuestra();
}

// The rotation row: the panel's title and the short name of the option.
void FormFlechas::MuestraFilaGiro() {
  const int k = m_giro->opcion();
  const std::array<QString, 4> angulos = {QStringLiteral("0º"), QStringLiteral("90º"), QStringLiteral("180º"),
                                          QStringLiteral("-90º")};
  const QString nombre = k < 4 ? angulos[k] : k == 4 ? Texto(336) : k == 5 ? Texto(337) : m_giro->OptGiro(6)->text();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), Texto(335) + QStringLiteral(": ") + nombre);
}

void FormFlechas::CmdTipo_Click() {
  m_ajustes.direcciones = conmutadores()->valorOpcion(Tipo);
  DibujaMuestra();
}

void FormFlechas::CmdForma_Click() {
  m_forma = conmutadores()->valorOpcion(Forma);
  DibujaMuestra();
}

void FormFlechas::CmdHelp_Click() { Conmutador_Click(Conmutador::Ayuda); }

int FormFlechas::pictograma() const { return conmutador(Conmutador::Ayuda); }

void FormFlechas::CmdSonidos_Click() { m_ajustes.sonido = conmutadores()->valorOpcion(Sonidos); }

void FormFlechas::CmdPuntero_Click() { m_ajustes.puntero = conmutadores()->valorOpcion(Puntero); }

}  // namespace zev
