// The visual memory exercise's description, start-up, preferences, texts
// and the toggles of test, content and level.

#include "FormMemoria.h"

#include "ItemsMemoria.h"
#include "PanelResultadosMemoria.h"

#include "ArregloPaneles.h"
#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QDir>
#include <QListWidget>

#include <algorithm>

namespace zev {
namespace {

using namespace memoria;

// The most items of a content (the flags).
constexpr int kMaximoItems = 28;

// The results panel stands right of the data panel, top-aligned with it;
// the colour panel under the results panel; the palettes open over the
// results panel, left- and bottom-aligned with it.
PanelesAjustes ColocaPanelesMemoria(const EntradaPaneles& e) {
  constexpr double kHueco = 120;
  PanelesAjustes p;
  p.resultados = {e.datos.Derecha() + kHueco, e.datos.arriba, e.resultados.ancho, e.resultados.alto};
  p.color = {p.resultados.izquierda, p.resultados.Abajo() + kHueco, e.color.ancho, e.color.alto};
  p.paletas = RectTw{p.resultados.izquierda, p.resultados.Abajo() - e.paletas.alto, e.paletas.ancho, e.paletas.alto};
  return p;
}

ValorOpcion Valor(const QString& imagen, const char* texto, int linea, const QString& ingles = {}) {
  return {imagen, QString::fromUtf8(texto), linea, ingles};
}

DescripcionEjercicio DescripcionMemoria() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Memoria");
  d.carpetaResultados = QStringLiteral("Memoria");
  d.programaLector = QStringLiteral("RdMemoria");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Memoria");
  d.lineaTitulo = 129;
  d.minimoGeneral = 307;
  d.minimoIdioma = 511;
  d.minimoGrupos = 299;
  d.intervaloInicioMs = 40;
  // Ten cells centred on the screen, from the right end: no progress chart.
  d.componentes.progreso = false;
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 10}, {Boton::Binaural, 8}, {Boton::Prefe, 7},
                     {Boton::Imprime, 6}, {Boton::Lee, 4},  {Boton::Graba, 3},    {Boton::Borra, 2},
                     {Boton::Ajustes, 1}, {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraCeldas;
  // The questions centred under their frames, the end dialog under the
  // return button.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  // The delete question puts the file name on 34 columns, right-aligned.
  d.busca.rellenoBorra = {34, 1};
  // Choosing a file over a run not saved asks first.
  d.busca.preguntaSinGrabar = true;
  // The patient comes from the link file alone.
  d.idDesdePrefe = false;
  // Working distance, presentations, time, vertical divisions; then the
  // item counts of the three tests, which take turns in one band; then the
  // test and content rows.
  const std::array<double, kDatos>& pasos = PasosDatos();
  const std::array<Limites, kDatos> limites = LimitesDefecto();
  const std::array<int, kDatos> captions = {64, 240, 353, 399, 483, 484, 485};
  for (int k = 0; k < kDatos; ++k)
    d.panelDatos.campos.push_back({captions[k], limites[k].maximo, limites[k].minimo, pasos[k]});
  d.panelDatos.camposEnTurno = {kCaracteres, kFiguras, kParejas};
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.panelDatos.opciones = {487, 486};
  d.panelDatos.altoFilaTwips = 615;
  d.modosColor.roles = {{0, 171}, {3, 173}, {6, 245}};
  d.modosColor.anchoTwips = 4.5 * 615;
  d.modosColor.altoBandaTwips = 615;
  d.modosColor.altoPorModoTwips = {4.05 * 615, 4.05 * 615, 4.05 * 615};
  // The data panel two toolbar frames in; the toggle column half a frame
  // in, its first frame level with the data panel's top.
  d.panelDatos.izquierdaMarcos = 2;
  d.conmutadores.izquierdaDeCelda = [](int lado) { return RedondeaPar(0.5 * lado); };
  d.conmutadores.arribaDeCabeza = [](int altoCabeza) { return 3.2 * altoCabeza; };
  d.conmutadores.visibles = {Conmutador::Pausa, Conmutador::Sonido};
  const auto imagen = [](const char* raiz, int k) { return QStringLiteral("%1%2.png").arg(QLatin1String(raiz)).arg(k); };
  OpcionConmutador tipo{QStringLiteral("CmdTipo"), {}};
  const std::array<int, kPruebas> lineasPrueba = {489, 490, 491};
  const std::array<const char*, kPruebas> letrasPrueba = {"E", "P", "2"};
  for (int k = 0; k < kPruebas; ++k) tipo.valores.push_back(Valor(imagen("MemoriaTip", k), letrasPrueba[k], lineasPrueba[k]));
  OpcionConmutador contenido{QStringLiteral("CmdContenido"), {}};
  const std::array<const char*, kContenidos> letrasContenido = {"1", "A", "☺", "♈", "☻", "■", "✋", "⚑"};
  for (int k = 0; k < kContenidos; ++k)
    contenido.valores.push_back(Valor(imagen("MemoriaCon", k), letrasContenido[k], 0));
  OpcionConmutador nivel{QStringLiteral("CmdNivel"),
                         {Valor(imagen("MemoriaNiv", 2), "N1", 47, imagen("MemoriaNiv", 0)),
                          Valor(imagen("MemoriaNiv", 3), "N2", 47, imagen("MemoriaNiv", 1))}};
  // The sample number, its caption the number itself.
  OpcionConmutador figura{QStringLiteral("LblFig"), {}};
  for (int k = 1; k <= kMaximoItems; ++k) figura.valores.push_back(ValorDe("", std::to_string(k).c_str(), 488));
  d.conmutadores.opciones = {tipo, contenido, nivel, figura};
  // The pause and sound toggles show the program's own pictures.
  d.conmutadores.imagenesConmutadores = {
      {Conmutador::Pausa, {{imagen("MemoriaPau", 0)}, {imagen("MemoriaPau", 1)}}},
      {Conmutador::Sonido, {{imagen("MemoriaSon", 0)}, {imagen("MemoriaSon", 1)}}},
  };
  d.textosPropios = {
      {TextoPropio::Tabla::Idioma, 64, "Distancia de trabajo", "Working Distance (cm)"},
      {TextoPropio::Tabla::Idioma, 171, "Fondo", "Backgr."},
      {TextoPropio::Tabla::Idioma, 173, "Texto", "Shape"},
      {TextoPropio::Tabla::Idioma, 184, "m:s", "m:s"},
      {TextoPropio::Tabla::Idioma, 234, "Pulse para continuar...", "Click or Press to continue..."},
      {TextoPropio::Tabla::Idioma, 240, "Número de presentaciones", "Number of Presentations"},
      {TextoPropio::Tabla::Idioma, 245, "Cuadro", "Border"},
      {TextoPropio::Tabla::Idioma, 246, "Sin Pausa", "No Pause"},
      {TextoPropio::Tabla::Idioma, 353, "Tiempo de presentación", "Presentation Time"},
      {TextoPropio::Tabla::Idioma, 483, "Número de caracteres (max", "Number of characters (max"},
  };
  // The preview button shows and hides the content's pictures.
  d.vistaPrevia.pulsacion = DescripcionVistaPrevia::Pulsacion::Alterna;
  return d;
}

int Acotado(int v, int menor, int mayor) { return v >= menor && v <= mayor ? v : menor; }

}  // namespace

// PrefeMemoria as the shell reads, writes and snapshots it.
class FormMemoria::Prefe final
    : public FormatoPrefeFunciones<PrefeMemoria, LeePrefeMemoria, BytesPrefeMemoria, PrefeDefecto> {
 public:
  explicit Prefe(FormMemoria& form) : m_form(form) {}
  bool DiceDefecto() const override { return true; }
  Destino destino() const override { return Destino::Propio; }
  std::optional<QString> TextoGrabado() const override { return m_form.Mensaje(11); }

 protected:
  bool AplicaDe(const PrefeMemoria& p) override {
    m_form.AplicaPrefe(p);
    return true;
  }
  PrefeMemoria Recoge() const override { return m_form.Recoge(); }

 private:
  FormMemoria& m_form;
};

FormMemoria::FormMemoria(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionMemoria(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormMemoria"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formatoPrefe = formato.get();
  usaFormatoPrefe(std::move(formato));
  auto panel = std::make_unique<PanelResultadosMemoria>(this);
  m_panel = panel.get();
  usaPanelResultados(std::move(panel));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(ColocaPanelesMemoria));
  auto fichero = std::make_unique<FormatoMemoria>();
  m_formato = fichero.get();
  m_formato->FijaCorrida([this] { return ComponeCorrida(); });
  // A file brought to the current layout shows the rows of its own content.
  m_formato->FijaResumen([this](ResultadoMemoria& r) {
    std::array<FilaMemoria, 3> filas;
    return ComponeResumen(r.tabla, r.contenido, r.nivel, filas);
  });
  usaFormatoResultados(std::move(fichero));
  ConservaEnInstantanea(m_contenido);
  ConservaEnInstantanea(m_prueba);
  ConservaEnInstantanea(m_nivel);
  ConservaEnInstantanea(m_tabla);
  m_fases.FijaSuperficie(Campo());
  CreaControlesCorrida();
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormMemoria::Campo_MouseDown);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int valor) {
    // The sample number steps to the next item, after the last back to 1.
    if (k == kOpcionFigura) m_muestra = valor + 1 > TotalItems(m_contenido) ? 1 : valor + 1;
    // Past the flags the content goes back to numbers, which keep whether
    // the preview showed.
    if (k == kOpcionContenido && valor == kNumeros && m_contenido == kBanderas) RecuerdaFigura();
    AjustaContenidoAPrueba(k);
    ActualizaBotones();
  });
  CreaListaTipos();
  CreaFigura();
  // The test row steps the test as its toggle does; the content row steps
  // through every content and opens the content list.
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this](int j) {
    if (j == 0) {
      m_listaTipos->hide();
      CmdTipo_Click();
    } else {
      LabelDContenido_Click();
    }
  });
}

FormMemoria::~FormMemoria() = default;

const PrefeMemoria& FormMemoria::prefeMemoria() const { return m_formatoPrefe->estado(); }

void FormMemoria::AplicaPrefe(const PrefeMemoria& p) {
  const bool antes = cargando();
  FijaCargando(true);
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, p.datos[k]);
  }
  FijaDistanciaTrabajo(Rdecimal(p.datos[kDistancia]));
  m_contenido = Acotado(p.contenido, 0, kContenidos - 1);
  m_prueba = Acotado(p.prueba, 0, kPruebas - 1);
  m_nivel = p.nivel == 1 ? 1 : 0;
  FijaOjo(Acotado(p.ojo, 0, 2));
  if (modosColor()) {
    TablaColores& t = modosColor()->tabla();
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 9; ++i) t[m][i] = p.colores[m][i];
  }
  FijaModoColor(Acotado(p.modoColor, 0, 2));
  FijaCambioColores(true);
  conmutadores()->FijaValor(Conmutador::Pausa, p.pausa == 1 ? 1 : 0);
  // The sound is off at every start; the file does not keep it.
  conmutadores()->FijaValor(Conmutador::Sonido, 0);
  SincronizaConmutadores();
  FijaCargando(antes);
}

PrefeMemoria FormMemoria::Recoge() const {
  PrefeMemoria p = m_formatoPrefe->estado();
  p.id = IDPaciente().isEmpty() ? QStringLiteral("0") : IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    p.datos[k] = TextoDato(k);
    p.limites[k] = panelDatos()->limites(k);
  }
  p.contenido = m_contenido;
  p.prueba = m_prueba;
  p.nivel = m_nivel;
  p.modoColor = std::clamp(modoColor(), 0, 2);
  p.pausa = conmutador(Conmutador::Pausa) == 1 ? 1 : 0;
  p.ojo = std::clamp(codigoOjo(), 0, 2);
  if (modosColor())
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 9; ++i) p.colores[m][i] = modosColor()->tabla()[m][i];
  return p;
}

void FormMemoria::SincronizaConmutadores() {
  PanelConmutadores* c = conmutadores();
  c->FijaValorOpcion(kOpcionTipo, m_prueba);
  c->FijaValorOpcion(kOpcionContenido, m_contenido);
  c->FijaValorOpcion(kOpcionNivel, m_nivel);
  c->FijaValorOpcion(kOpcionFigura, m_muestra - 1);
}

void FormMemoria::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  AvisaDefectoAplicado({}, Mensaje(16), {});
}

void FormMemoria::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

QString FormMemoria::NombreContenido(int c) const {
  switch (std::clamp(c, 0, kContenidos - 1)) {
    case kNumeros: return textos().Idioma(157);
    case kLetras: return textos().Idioma(135);
    case kSimbolos: return textos().Idioma(408);
    case kZodiaco: return grupos().value(1);
    case kCaras: return grupos().value(43);
    case kFigurasDibujos: return textos().General(301);
    case kManos: return textos().Idioma(495);
    default: return grupos().value(14);
  }
}

QString FormMemoria::NombrePrueba(int t) const { return textos().Idioma(489 + std::clamp(t, 0, kPruebas - 1)); }

bool FormMemoria::CargaIdioma() {
  FijaLetrasPaneles(LetraPrograma::Conserva);
  if (!FormEjercicio::CargaIdioma()) return false;
  const TextosEjercicio& t = textos();
  QString borrar = t.Idioma(36);
  if (borrar.size() > 34) return false;
  FijaMensaje(0, QString(34 - borrar.size(), u' ') + borrar);
  for (int k = 1; k <= 4; ++k) FijaMensaje(k, t.Idioma(36 + k));
  FijaMensaje(9, t.Propio("Debe haber al menos tres filas de cuadros", "There must be three vertical divisions at least"));
  FijaMensaje(10, t.Idioma(442) + u'\r' + QString(9, u' ') + t.Idioma(443));
  FijaMensaje(11, t.Idioma(51));
  FijaMensaje(16, t.Idioma(52));
  panelDatos()->FijaCaption(kTiempo, t.Idioma(353) + QStringLiteral(" (s)"));
  panelDatos()->FijaCaption(kCaracteres, t.Idioma(483) + QStringLiteral(" 9)"));
  panelDatos()->FijaCaption(kFiguras, t.Idioma(484) + QStringLiteral(" 9)"));
  panelDatos()->FijaCaption(kParejas, t.Idioma(485) + QStringLiteral(" 5)"));
  // The tips of the content, level and sample toggles: the content's name,
  // the level with its number, the sample number's line.
  PanelConmutadores* c = conmutadores();
  std::vector<QString> tips;
  for (int k = 0; k < kContenidos; ++k) tips.push_back(u' ' + NombreContenido(k) + u' ');
  c->FijaTipsOpcion(kOpcionContenido, tips);
  c->FijaTipsOpcion(kOpcionNivel, {u' ' + t.Idioma(47) + QStringLiteral(" 1 "), u' ' + t.Idioma(47) + QStringLiteral(" 2 ")});
  return true;
}

// The shell's theme, with this program's own: the value cells on the
// second row colour, the colour panel on the title colour, the content list
// on the first row colour.
void FormMemoria::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_panel->ColoreaCeldas(t.t3, t.t2);
  if (PanelPulsable* color = modosColor() ? modosColor()->FrmColor() : nullptr) color->FijaColor(t.t6);
  if (m_listaTipos) PintaLista(m_listaTipos, t.t3, t.t1);
}

// After a toggle or a field: the rows and tips that follow the test and
// the content in force.
void FormMemoria::ActualizaBotones() {
  m_prueba = conmutadores()->valorOpcion(kOpcionTipo);
  m_contenido = conmutadores()->valorOpcion(kOpcionContenido);
  m_nivel = conmutadores()->valorOpcion(kOpcionNivel);
  FormEjercicio::ActualizaBotones();
  FijaDistanciaTrabajo(Rdecimal(TextoDato(kDistancia)));
  const TextosEjercicio& t = textos();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), t.Idioma(487) + QStringLiteral(": ") + NombrePrueba(m_prueba));
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(1),
                            t.Idioma(486) + QStringLiteral(": ") + NombreContenido(m_contenido));
  panelDatos()->FijaCampoEnTurno(kCaracteres + m_prueba);
  // The preview, the sample and the results panel follow the content in
  // force; during a run only the sample's state is kept.
  if (m_corriendo) DibujaMuestra();
  else DibujaContenido();
}

void FormMemoria::CmdTipo_Click() {
  if (m_corriendo) return;
  conmutadores()->FijaValorOpcion(kOpcionTipo, (m_prueba + 1) % kPruebas);
  AjustaContenidoAPrueba(kOpcionTipo);
  ActualizaBotones();
}

void FormMemoria::CmdContenido_Click() {
  if (m_corriendo) return;
  if (m_contenido + 1 >= kContenidos) RecuerdaFigura();
  conmutadores()->FijaValorOpcion(kOpcionContenido, (m_contenido + 1) % kContenidos);
  AjustaContenidoAPrueba(kOpcionContenido);
  ActualizaBotones();
}

// Escala asks for the items in their order, which only numbers and letters
// have: stepping the test onto Escala, or the content past letters while
// Escala is in force, goes back to numbers.
void FormMemoria::AjustaContenidoAPrueba(int opcion) {
  if (opcion != kOpcionTipo && opcion != kOpcionContenido) return;
  PanelConmutadores* c = conmutadores();
  if (c->valorOpcion(kOpcionTipo) == kEscala && c->valorOpcion(kOpcionContenido) > kLetras) {
    if (opcion == kOpcionTipo) RecuerdaFigura();
    c->FijaValorOpcion(kOpcionContenido, kNumeros);
  }
}

void FormMemoria::CmdNivel_Click() {
  if (m_corriendo) return;
  conmutadores()->FijaValorOpcion(kOpcionNivel, 1 - m_nivel);
  ActualizaBotones();
}

}  // namespace zev
