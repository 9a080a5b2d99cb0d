// The central tachistoscope's start-up and files: the description the
// shell reads, phase 2 with the standard session's instruction screen, the
// file PrefeCentral (or the session's preset), the clamping of the data
// fields and the sequence file.

#include "FormZorIR.h"

#include "BuscaZorIR.h"
#include "TextosZorIR.h"
#include "VistaResultadosZorIR.h"

#include "BotonVista.h"

#include "Aviso.h"
#include "BuscaTipoLetra.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelTeclado.h"

#include "Azar.h"
#include "Decimales.h"
#include "FicheroDanado.h"
#include "Fuentes.h"
#include "Numeros.h"
#include "TablasIdioma.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

using namespace zorir;

// The settings screen as designed: the options panel 240 twips right of
// the data panel at its top, the colour panel 240 under it and the corner
// panel 240 right of that, the font chooser centred 120 under the options
// panel, the palettes 240 under the colour panel. Where the screen is too
// narrow for the options panel's designed width it ends 120 twips inside
// the right edge, and the corner panel is as large as the room beside the
// colour panel lets it be.
constexpr double kAnchoCTipoTw = 6495;
constexpr double kAltoCTipoTw = 2475;

PanelesAjustes ColocaPanelesZorIR(const EntradaPaneles& e) {
  constexpr double kHueco = 240;
  const double izquierda = e.datos.Derecha() + kHueco;
  PanelesAjustes p;
  p.propio = {izquierda, e.datos.arriba, std::min(kAnchoCTipoTw, e.anchoPantallaTw - 120 - izquierda), e.propio.alto};
  p.color = {izquierda, p.propio.Abajo() + kHueco, e.color.ancho, e.color.alto};
  // The shell's results panel is not shown by this program.
  p.resultados = {p.color.izquierda, p.color.arriba, e.resultados.ancho, e.resultados.alto};
  p.letra = RectTw{izquierda + std::floor((kAnchoCTipoTw - e.letra.ancho) / 2), p.propio.Abajo() + 120, e.letra.ancho,
                   e.letra.alto};
  p.paletas = RectTw{p.color.izquierda, p.color.Abajo() + kHueco, e.paletas.ancho, e.paletas.alto};
  return p;
}

DescripcionEjercicio DescripcionZorIR() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Central");
  d.carpetaResultados = QStringLiteral("Central");
  d.etiquetaPreset = QStringLiteral("TCP");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_ZorIR");
  d.ayuda.extension = QStringLiteral(".JPG");
  d.lineaTitulo = 137;
  d.minimoGeneral = 307;
  d.minimoIdioma = 467;
  d.intervaloInicioMs = 50;
  // Idioma line 440 holds the contrast test's lowercase "centro"; this
  // program's caption for it is capitalised.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 440, "Centro", "Center"}};
  // Tables that cannot be read give the program's own texts.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &zorir::TextosIncorporadosZorIR};
  // Captions, limits, steps and decimals of the nine data fields; their
  // values and limits are kept in PrefeCentral, not in the shell's slots.
  d.panelDatos.campos = {{64, 1000, 0, 10},  {240, 100, 1, 1}, {353, 1, 0.02, 0.01, 2},
                         {457, 5, 1, 1},     {458, 100, 1, 1}, {459, 10, 1, 0.1, 1},
                         {460, 10, 1, 1},    {461, 40, 0, 1},  {462, 40, 0, 1}};
  // The working distance steps from the distance in force, in tens.
  d.panelDatos.campos[0].pasoPropio = true;
  d.panelDatos.filaOrden = false;
  // Ten bands of 600 (the title and the nine fields), the panel two cells
  // in; the font is chosen on the options panel.
  d.panelDatos.filaLetra = false;
  d.panelDatos.izquierdaMarcos = 2;
  d.panelDatos.anchoTwips = 7035;
  d.panelDatos.altoFilaTwips = 600;
  d.panelDatos.bandas = 10;
  d.panelDatos.altoTwips = 6035;
  d.panelDatos.unidadDeslizadorTw = 615;
  // The save, print and preferences questions and the end dialog centred
  // under their toolbar frames, from the toolbar's lower edge.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  // The column half a cell in, its first frame at the data panel's top.
  d.conmutadores.izquierdaDeCelda = [](int lado) { return static_cast<double>(lado / 2); };
  d.conmutadores.arribaDeCabeza = [](int cabeza) { return 3.2 * cabeza; };
  // The column top down: pause, sound, capitals, bold, then the program's
  // frames and random toggles, each tip naming the state it is in.
  d.conmutadores.visibles = {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Capital, Conmutador::Negrita};
  // The pause, capitals, frames and random pictures are the group
  // tachistoscope's, which mean the same there; bold and sound are the
  // shell's.
  d.conmutadores.opciones = {
      {QStringLiteral("CmdMarcos"),
       {{QStringLiteral("ZodivuMar0.png"), QStringLiteral("-"), 426}, {QStringLiteral("ZodivuMar1.png"), QStringLiteral("[ ]"), 245}}},
      {QStringLiteral("CmdAzar"),
       {{QStringLiteral("ZodivuAzar0.png"), QStringLiteral("123"), 328}, {QStringLiteral("ZodivuAzar1.png"), QStringLiteral("?"), 327}}}};
  d.conmutadores.imagenesConmutadores = {
      {Conmutador::Pausa, {{QStringLiteral("ZodivuPau0.png")}, {QStringLiteral("ZodivuPau1.png")}}},
      {Conmutador::Capital, {{QStringLiteral("ZodivuCap0.png")}, {QStringLiteral("ZodivuCap1.png")}}},
  };
  // The header strip in its darker blue.
  d.tema.cabeza = QColor(37, 40, 80);
  d.componentes.progreso = false;
  // The options panel: the font, the centre's and the periphery's
  // contents, under the title.
  d.panelOpciones.filas = 3;
  d.panelOpciones.filaLetra = 0;
  d.panelOpciones.anchoTwips = kAnchoCTipoTw;
  d.panelOpciones.altoTwips = kAltoCTipoTw;
  // Background, central text and frame, nine values a mode, and the
  // corner colour of modes 0 and 2, which the program keeps; in mode 1 the
  // corners are coloured on their own panel and the fifth row is cut off.
  d.modosColor.roles = {{0, 171}, {3, 455}, {6, 245}, {-1, 465, -1, {0, 2}}};
  d.modosColor.anchoTwips = 3525;
  d.modosColor.altoBandaTwips = 620;
  d.modosColor.altoPorModoTwips = {3100, 2500, 3100};
  // The save question centred on 20 columns; a results file needs a patient.
  d.preguntaGrabar = {{20, 2}, {20, 2}, true};
  // A run on show is never given up by mistake for a file of the search.
  d.busca.preguntaSinGrabar = true;
  d.busca.eligeSoloDelPaciente = true;
  return d;
}

// The instruction screen's third line: Grupos 347 holds the peripheral
// tachistoscope's wording, this program says where the corners start.
struct LineaPropia {
  int linea;
  const char* espanol;
  const char* ingles;
};
constexpr std::array<LineaPropia, 1> kGruposPropio = {
    {{347, "la esquina superior izquierda y continuando en el sentido de las agujas del reloj",
      "then the top left corner, going on clockwise"}}};

// The instruction screen as designed, in Spanish.
constexpr std::array<const char*, 7> kAvisoDiseno = {
    "Se presentan caracteres en el centro y el borde de la pantalla un tiempo corto.",
    "Debe entrar los caracteres empezando por el centro y a continuación",
    "la esquina superior izquierda y continuando en el sentido de las agujas del reloj",
    "Si no recuerda algún carácter, intente adivinarlo.",
    "Si se equivoca al entrar un carácter, la tecla de retroceso borra el último carácter",
    "La barra espaciadora repite la presentación, pero se tienen en cuenta las repeticiones",
    "Pulse para continuar"};
constexpr qsizetype kMinimoGrupos = 347;

double NumeroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero().value_or(0);
  return Rdecimal(v.texto());
}

}  // namespace

// PrefeZorIR read and written by the shell. The font list comes first, as
// the file names its font by its place there; the palettes and fonts that
// could not be read are named at the end of the start-up.
class FormZorIR::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormZorIR& form) : m_form(form) {}
  void AntesDeLeer(const QString& paletas) override {
    FormZorIR& f = m_form;
    f.m_faltan = paletas.isEmpty() ? QStringList{} : paletas.split(QStringLiteral(", "));
    const auto fuentes = LeeFuentes(f.carpetas().pref + QStringLiteral("Fuentes"));
    f.m_fuentes = fuentes && fuentes->size() == 16 ? *fuentes : std::vector<QString>{};
    if (f.m_fuentes.empty()) f.m_faltan << QStringLiteral("Fuentes");
  }
  bool Lee(const QByteArray& bytes) override {
    auto leidas = LeePrefeZorIR(bytes);
    if (!leidas) return false;
    m_form.m_prefe = std::move(*leidas);
    return true;
  }
  void PonDefecto() override {
    m_form.m_prefe = PrefeDefecto();
    m_form.m_prefe.comun[2] = m_form.m_prefe.p[0];
  }
  bool Aplica() override {
    m_form.AplicaPrefe();
    return true;
  }
  QByteArray Bytes() override {
    FormZorIR& f = m_form;
    PrefeZorIR p = f.m_prefe;
    p.id = f.IDPaciente();
    p.comun = f.LineaComunZorIR();
    for (int k = 0; k < kDatos; ++k) {
      p.p[k] = Valor::Texto(f.TextoDato(k));
      p.limites[k] = f.panelDatos()->limites(k);
    }
    p.p[kFuente] = Valor::Numero(f.m_indiceFuente);
    p.p[kVersion] = Valor::Texto(QStringLiteral("v3.0"));
    p.p[kPausa] = Valor::Numero(f.conmutador(Conmutador::Pausa));
    p.p[kNegrita] = Valor::Numero(f.conmutador(Conmutador::Negrita));
    p.p[kCapital] = Valor::Numero(f.conmutador(Conmutador::Capital));
    p.p[kSonido] = Valor::Numero(f.conmutador(Conmutador::Sonido));
    f.FrmPrefe()->hide();
    m_enUso = p;
    return BytesPrefeZorIR(p);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  std::optional<QString> TextoGrabado() const override { return m_form.textos().Idioma(51); }
  void TrasLeer() override {
    FormZorIR& f = m_form;
    f.m_secuencias = CargaDatosCentral(f.carpetas().pref + QStringLiteral("DatosCentral"), Azar::Actual());
    f.m_intercambio = true;
    f.m_vistaPrevia = false;
    f.m_corriendo = false;
    f.AplicaColores();
    f.LimitaDatos();
    f.Campo()->hide();
  }
  // Shown and written one second later by the start-up (RelojInicio_Timer).
  bool DiceDefecto() const override { return true; }
  void Conserva(Instantanea& i) override {
    i.Conserva(m_form.m_prefe);
    i.Conserva(m_form.m_indiceFuente);
    i.Conserva(m_form.m_letra);
    i.Conserva(m_form.m_c);
  }
  void Repuesto() override {
    FormZorIR& f = m_form;
    f.EnviaColoresAlPanel();
    f.m_vista->ChkPorCiento()->setChecked(f.m_prefe.p[kMarcos].texto().mid(1, 1) == QStringLiteral("1"));
    // The colours in force and the fields within their limits.
    f.AplicaColores();
    f.LimitaDatos();
  }

 private:
  FormZorIR& m_form;
  PrefeZorIR m_enUso;
};

FormZorIR::FormZorIR(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionZorIR(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormZorIR"));
  auto formato = std::make_unique<FormatoZorIR>([this] { return m_prefe.colores; }, [this] { return EsquinasZorIR(); });
  formato->FijaCorrida([this] { return CorridaZorIR(); });
  usaFormatoResultados(std::move(formato));
  usaBusca(std::make_unique<BuscaZorIR>(*this));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(ColocaPanelesZorIR));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  connect(this, &FormEjercicio::coloresAplicados, this, &FormZorIR::TomaColoresEnUso);
  CreaCampo();
  CreaVistaResultados();
  CreaOpciones();
  CreaColorPeri();
  connect(panelDatos(), &PanelDatos::pasoPedido, this, [this](int k, int sentido) {
    if (k == 0) PasoDistancia(sentido);
  });
  // The focus goes back to the answer box in use, not to the input box.
  FijaControlFoco([this]() -> QWidget* {
    const int b = m_respuesta.actual();
    if (m_enRespuesta && b < kCajas && m_txc[b]->isVisible()) return m_txc[b];
    return nullptr;
  });
}

FormZorIR::~FormZorIR() = default;

// A step of the working distance: from the distance in force, by 10, shown
// as a whole number of tens (halves to even), only from inside the limits
// and back to the limit it passed; the distance follows what is shown.
void FormZorIR::PasoDistancia(int sentido) {
  PanelDatos* p = panelDatos();
  const Limites& l = p->limites(0);
  const double valor = p->Valor(0);
  if (sentido > 0 ? valor < l.maximo : valor > l.minimo) {
    const double distancia = distanciaTrabajo() + 10.0 * sentido;
    p->FijaTexto(0, TextoLocal(RedondeaPar(distancia / 10) * 10));
  }
  const double mostrado = p->Valor(0);
  if (sentido > 0 && mostrado > l.maximo) p->FijaTexto(0, TextoLocal(l.maximo));
  if (sentido < 0 && mostrado < l.minimo) p->FijaTexto(0, TextoLocal(l.minimo));
  FijaDistanciaTrabajo(static_cast<float>(p->Valor(0)));
}

void FormZorIR::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// Phase 2 as the shell runs it, then this program's texts, and in a
// standard session the instruction screen at once.
void FormZorIR::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  if (!FijaTextosZorIR()) return;
  ActualizaBotones();
  Campo()->hide();
  // The missing palettes' names go on a line of their own, so that the
  // message panel shows them whole.
  const QString faltan = m_faltan.join(u',');
  const QString enLugar =
      m_faltan.isEmpty() ? QString() : textos().Propio("Valores por defecto en lugar de:", "Defaults in place of:");
  if (!defectoAplicado()) {
    if (!faltan.isEmpty()) MuestraMensaje(enLugar, faltan, {});
  } else if (faltan.isEmpty()) {
    AvisaDefectoAplicado({}, textos().Idioma(52), {});
  } else {
    AvisaDefectoAplicado(enLugar, faltan, textos().Idioma(52));
  }
  if (sesionEstandar()) MuestraAviso();
}

// The patient of the link file ("0" without one); a handed-over results
// file is opened only when it is listed in Central, never in a session.
void FormZorIR::LeeEnlace() {
  FijaIDPaciente(sesionEnlace().paciente);
  if (sesionEnlace().fichero && !enSesion()) AbreFicheroEnlace(*sesionEnlace().fichero);
}

int FormZorIR::Opcion(int slot) const { return EnteroDe(m_prefe.p[slot]).value_or(0); }

void FormZorIR::AplicaPrefe() {
  const PrefeZorIR& p = m_prefe;
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(NumeroDe(p.p[k])));
  }
  conmutadores()->FijaValor(Conmutador::Pausa, Opcion(kPausa) == 1 ? 1 : 0);
  conmutadores()->FijaValor(Conmutador::Negrita, Opcion(kNegrita) == 1 ? 1 : 0);
  conmutadores()->FijaValor(Conmutador::Capital, Opcion(kCapital) == 1 ? 1 : 0);
  conmutadores()->FijaValor(Conmutador::Sonido, Opcion(kSonido) == 1 ? 1 : 0);
  const Valor& fuente = p.p[kFuente];
  const auto indice = fuente.tipo() == TipoValor::Numero || Rdecimal(fuente.texto(), kDecimalVacio).numero
                          ? EnteroDe(fuente)
                          : std::nullopt;
  if (indice && *indice >= 0 && *indice < static_cast<int>(m_fuentes.size())) {
    m_indiceFuente = *indice;
    m_letra = m_fuentes[*indice];
  } else {
    if (!indice) m_letra = fuente.texto();
    BuscaTipoLetra();
  }
  FijaOjo(Opcion(kOjo));
  m_vista->ChkPorCiento()->setChecked(p.p[kMarcos].texto().mid(1, 1) == QStringLiteral("1"));
  EnviaColoresAlPanel();
  const float distancia = static_cast<float>(NumeroDe(p.comun[2]));
  FijaDistanciaTrabajo(distancia);
  FijaTextoDato(0, TextoLocal(distancia));
  LimitaDatos();
}

void FormZorIR::BuscaTipoLetra() {
  if (const int indice = zev::BuscaTipoLetra(m_fuentes, m_letra); indice >= 0) m_indiceFuente = indice;
}

// Every field within its limits; the central row also within the 1 to 5
// boxes it has, whatever limits a file holds.
void FormZorIR::LimitaDatos() {
  const bool cargando = this->cargando();
  FijaCargando(true);
  for (int k = 0; k < kDatos; ++k) {
    const Limites& l = panelDatos()->limites(k);
    const double leido = Rdecimal(TextoDato(k));
    double v = leido;
    if (v > l.maximo) v = l.maximo;
    if (!(v >= l.minimo)) v = l.minimo;
    if (k == 3) v = std::clamp(RedondeaPar(v), 1.0, 5.0);
    if (v != leido) FijaTextoDato(k, TextoLocal(v));
  }
  FijaCargando(cargando);
}

QString FormZorIR::TextoGrupos(int linea, const QStringList& grupos) const {
  if (lengua() == 0 || lengua() == 1)
    for (const LineaPropia& l : kGruposPropio)
      if (l.linea == linea) return QString::fromUtf8(lengua() == 0 ? l.espanol : l.ingles);
  return linea >= 1 && linea <= grupos.size() ? grupos[linea - 1] : QString();
}

// With the tables the run's labels keep their design captions and the
// instruction screen takes its lines from Grupos, which must hold them
// all; with the program's own texts the verdict and continue labels take
// those and the instruction screen keeps its Spanish design lines.
bool FormZorIR::FijaTextosZorIR() {
  const bool propios = textosIncorporadosEnUso();
  const TextosEjercicio& t = textos();
  Listo()->setText(QStringLiteral("Preparado"));
  Correcto()->setText(propios ? t.Propio("Correcto", "Right") : QStringLiteral("Correcto"));
  Incorrecto()->setText(propios ? t.Propio("Incorrecto", "Wrong") : QStringLiteral("Incorrecto"));
  Espera()->setText(propios ? t.Propio("Click o Enter para continuar...", "Click or Enter to continue...")
                            : QStringLiteral("Pulse para continuar..."));
  for (QLabel* l : {Listo(), Correcto(), Incorrecto(), Espera()}) l->adjustSize();
  if (propios) {
    for (int k = 0; k < static_cast<int>(kAvisoDiseno.size()); ++k) aviso()->FijaTexto(k, QString::fromUtf8(kAvisoDiseno[k]));
  } else {
    const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
    if (!grupos || grupos->size() < kMinimoGrupos) {
      AvisaError(QStringLiteral("Error en idioma"));
      Termina();
      return false;
    }
    const std::array<int, 7> lineasAviso = {345, 346, 347, 338, 340, 339, 99};
    for (int k = 0; k < 7; ++k) aviso()->FijaTexto(k, TextoGrupos(lineasAviso[k], *grupos));
  }
  // The caption of the central group's size says its limit.
  panelDatos()->FijaCaption(3, t.Idioma(457) + QStringLiteral(" (<6)"));
  FijaTextosResultados();
  FijaTextosOpciones();
  return true;
}

// The captions of the results view and the summary, and the view tips.
void FormZorIR::FijaTextosResultados() {
  const TextosEjercicio& t = textos();
  VistaResultadosZorIR& v = *m_vista;
  const std::array<int, 6> lineasR = {440, 276, 152, 340, 463, 422};
  for (int k = 0; k < 6; ++k) v.LabelR(k)->setText(t.Idioma(lineasR[k]));
  v.Frame8()->setTitle(t.Idioma(237));
  v.Frame2(0)->setTitle(t.Idioma(237));
  v.Frame2(1)->setTitle(t.Idioma(158));
  v.ChkPorCiento()->setText(t.Idioma(236));
  for (int k = 0; k < kDatos; ++k) v.LabelS(k)->setText(t.Idioma(descripcion().panelDatos.campos[k].lineaCaption));
  const QString letra = t.Idioma(244);
  m_lblLetra = {letra.left(letra.size() - 1), t.Idioma(440), t.Idioma(276)};
  m_nombreContenido = {t.Idioma(157), t.Idioma(135), t.Idioma(464)};
  m_aciertosResumen = t.Idioma(237);
  m_botonVista->FijaTextos(QStringLiteral("    ") + t.Idioma(129) + QStringLiteral("    "), u' ' + t.Idioma(94) + u' ');
  m_botonVista->MuestraTexto(m_vistaDatos);
}

}  // namespace zev
