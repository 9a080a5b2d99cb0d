// The tachistoscope's start-up and preferences: the description the shell
// reads, phase 2 with the standard session's instruction screen, the file
// PrefeTPerif (or the session's preset) with its older layout, the clamping
// of the data fields and the sequence file.

#include "FormZedU.h"

#include "BuscaZedU.h"
#include "ResultadosZedU.h"
#include "TextosZedU.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "BotonVista.h"
#include "BuscaTipoLetra.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "SelectorLetra.h"

#include "EtiquetaClic.h"

#include "Azar.h"
#include "Decimales.h"
#include "FicheroDanado.h"
#include "Fuentes.h"
#include "FuentesSistema.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zev {
namespace {

using zedu::kDatos;

constexpr double kHuecoPanelesTw = 480;
constexpr double kAnchoOpcionesTw = 6975;

// The options panel 480 twips right of the data panel, at its top, as wide
// as designed where the screen has room and no wider than the room left;
// the colour panel 480 under it and the palettes 240 under the colour
// panel. The shell's results panel is not shown by this program.
PanelesAjustes ColocaPanelesZedU(const EntradaPaneles& e) {
  const double izquierda = e.datos.Derecha() + kHuecoPanelesTw;
  PanelesAjustes p;
  p.propio = {izquierda, e.datos.arriba, std::min(kAnchoOpcionesTw, e.anchoPantallaTw - 120 - izquierda),
              e.propio.alto};
  p.color = {izquierda, p.propio.Abajo() + kHuecoPanelesTw, e.color.ancho, e.color.alto};
  p.resultados = {p.color.izquierda, p.color.arriba, e.resultados.ancho, e.resultados.alto};
  p.paletas = RectTw{p.color.izquierda, p.color.Abajo() + 240, e.paletas.ancho, e.paletas.alto};
  // Where the colour panel would reach into the column the search opens in
  // (120 in from the right edge) and the screen has room under the data
  // panel, the colour panel stands 480 under the data panel, so that the
  // open search covers neither it nor the position sets beside it; while
  // the data panel's slider shows they stand aside at the place above
  // (FormZedU::ApartaPaneles). The palettes open where they do there.
  const double columnaBusca = e.anchoPantallaTw - 120 - e.anchoBusca - 120;
  const double arribaBajoDatos = e.datos.Abajo() + kHuecoPanelesTw;
  if (e.anchoBusca > 0 && p.color.Derecha() > columnaBusca &&
      arribaBajoDatos + e.color.alto <= e.altoPantallaTw - 120) {
    p.color.izquierda = e.datos.izquierda;
    p.color.arriba = arribaBajoDatos;
  }
  return p;
}

DescripcionEjercicio DescripcionZedU() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("TPerif");
  d.carpetaResultados = QStringLiteral("Perif");
  d.carpetaResultadosEstandar = QStringLiteral("Standard");
  d.etiquetaPreset = QStringLiteral("TaP");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_ZedU");
  d.ayuda.extension = QStringLiteral(".JPG");
  d.lineaTitulo = 136;
  d.minimoGeneral = 307;
  d.minimoIdioma = 473;
  d.intervaloInicioMs = 50;
  // Tables that cannot be read give the program's own texts.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &zedu::TextosIncorporadosZedU};
  // Captions, limits, steps and decimals of the eight data fields; the
  // values and limits are kept in PrefeTPerif, not in the shell's slots.
  d.panelDatos.campos = {{64, 1000, 0, 10},        {240, 100, 0, 1}, {353, 1, 0.01, 0.01, 2},
                         {419, 5, 1, 1},           {468, 100, 1, 1}, {460, 10, 1, 1},
                         {461, 40, 0, 1},          {462, 40, 0, 1}};
  d.panelDatos.filaOrden = false;
  // The font is chosen on the options panel's first row.
  d.panelDatos.filaLetra = false;
  d.panelOpciones.filas = 3;
  d.panelOpciones.altoTwips = 2485;
  d.panelOpciones.filaLetra = 0;
  // Rows of 615 twips on every screen, the panel two toolbar cells in,
  // 9.05 rows high and as wide as its captions need; the slider under it
  // measured in rows too.
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.altoTwips = 9.05 * 615;
  d.panelDatos.anchoPorCaptions = true;
  d.panelDatos.unidadDeslizadorTw = 615;
  d.panelDatos.izquierdaMarcos = 2;
  // A button stands in its cell by half the room left, the fraction dropped.
  d.barra.medidas = [](double anchoTw, double altoTw, int puestos) {
    MedidasBarra m = MedidasBarraShell(anchoTw, altoTw, puestos);
    m.margen = std::floor((m.lado - m.boton) / 2);
    return m;
  };
  // A second click on a limit's caption closes the editor the first opened.
  d.panelDatos.limitesAlternan = true;
  // The column top down: pause, sound, capitals, bold, then the program's
  // frames, order and content, each tip naming the state it is in.
  d.conmutadores.visibles = {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Capital, Conmutador::Negrita};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdMarcos"), {{{}, QStringLiteral("-"), 426}, {{}, QStringLiteral("[ ]"), 245}}},
      {QStringLiteral("CmdAzar"), {{{}, QStringLiteral("123"), 328}, {{}, QStringLiteral("?"), 327}}},
      {QStringLiteral("CmdContenido"),
       {{{}, QStringLiteral("0-9"), 157}, {{}, QStringLiteral("a-z"), 135}, {{}, QStringLiteral("a1"), 464}}}};
  // Three roles: background, text and frame, nine values a mode; with the
  // swap flag off the text and the frame change places and captions.
  d.modosColor.roles = {{0, 171}, {3, 173}, {6, 245}};
  d.modosColor.altoBandaTwips = 615;
  d.modosColor.anchoTwips = 4.5 * 615;
  // A click on the bare window hides the help page; the next help click
  // shows it again.
  d.ayuda.repiteTrasClic = true;
  d.componentes.progreso = false;
  // The save question is right-aligned on 33 columns, the name on 30.
  // A results file needs a patient.
  d.preguntaGrabar = {{33, 1}, {30, 1}, true};
  // A run on show is never given up by mistake for a file of the search.
  d.busca.preguntaSinGrabar = true;
  d.busca.eligeSoloDelPaciente = true;
  d.binaural.alternaLista = true;
  d.binaural.cierraAlSalir = true;
  return d;
}

// Lines the installed tables hold with another program's text: this
// program takes its own, for Spanish and English.
struct TextoPropio {
  int linea;
  const char* espanol;
  const char* ingles;
};
constexpr std::array<TextoPropio, 3> kIdiomaPropio = {{
    {39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {152, "Tiempo medio", "Average Time"},
    {234, "Click o Enter para continuar...", "Click or Enter to continue..."},
}};
constexpr std::array<TextoPropio, 1> kGeneralPropio = {{{136, "Vuzoduruzurovo Vedozirivo", "Vozadozovi Vazodeziruved"}}};
// The Grupos lines of the instruction screen's seven labels.
constexpr std::array<int, 7> kLineasAviso = {348, 349, 347, 338, 340, 339, 99};
constexpr std::array<TextoPropio, 1> kGruposPropio = {{{99, "Pulse para continuar", "Click to continue"}}};
// The instruction screen's lines where the tables cannot be read or lack
// the line.
constexpr std::array<const char*, 7> kAvisoIncorporado = {
    "Se presentan letras o números al borde de la pantalla un tiempo corto.",
    "Debe entrar los caracteres empezando por la esquina superior izquierda",
    "y continuando en el sentido de las agujas del reloj",
    "Si no recuerda algún carácter, intente adivinarlo.",
    "Si se equivoca al entrar un carácter, la tecla de retroceso borra el último carácter",
    "La barra espaciadora repite la presentación, pero se tienen en cuenta las repeticiones",
    "Pulse para continuar"};

template <size_t N>
std::optional<QString> Propio(const std::array<TextoPropio, N>& tabla, int linea, int lengua) {
  if (lengua != 0 && lengua != 1) return std::nullopt;
  for (const TextoPropio& t : tabla)
    if (t.linea == linea) return QString::fromUtf8(lengua == 0 ? t.espanol : t.ingles);
  return std::nullopt;
}

}  // namespace

// PrefeZedU read and written by the shell; the patient is the link file's.
class FormZedU::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormZedU& form) : m_form(form) {}
  void AntesDeLeer(const QString&) override { m_form.FijaIDPaciente(m_form.sesionEnlace().paciente); }
  bool Lee(const QByteArray& bytes) override {
    auto leidas = zedu::LeePrefeZedU(bytes, m_form.carpetas().pref + QStringLiteral("Color2"));
    if (!leidas) return false;
    m_form.m_prefe = std::move(*leidas);
    return true;
  }
  // The pause has no built-in value: it keeps its state.
  void PonDefecto() override {
    const bool pausa = m_form.conmutador(Conmutador::Pausa) == 1;
    m_form.m_prefe = zedu::PrefeDefecto();
    m_form.m_prefe.p[23] = Valor::Texto(pausa ? QStringLiteral("1") : QStringLiteral("0"));
  }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override;
  void Grabado() override { m_form.m_prefe = m_enUso; }
  void TrasLeer() override;
  // Shown and written one second later by the start-up (RelojInicio_Timer).
  bool DiceDefecto() const override { return true; }
  void Conserva(Instantanea& i) override {
    i.Conserva(m_form.m_prefe);
    i.Conserva(m_form.m_letra);
    i.Conserva(m_form.m_conjunto);
    i.Conserva(m_form.m_c);
  }
  void Repuesto() override {
    m_form.BuscaTipoLetra();
    m_form.LimitaDatos();
  }

 private:
  FormZedU& m_form;
  zedu::PrefeZedU m_enUso;
};

void FormZedU::Prefe::TrasLeer() {
  FormZedU& f = m_form;
  if (const auto fuentes = LeeFuentes(f.carpetas().pref + QStringLiteral("Fuentes")); fuentes && fuentes->size() == 16) {
    f.m_fuentes = *fuentes;
    f.BuscaTipoLetra();
  }
  f.m_secuencias = CargaDatosCentral(f.carpetas().pref + QStringLiteral("DatosCentral"), Azar::Actual());
  f.m_indiceSecuencia = 1;
  f.FijaCambioColores(true);
  f.m_vistaPrevia = false;
}

QByteArray FormZedU::Prefe::Bytes() {
  FormZedU& f = m_form;
  zedu::PrefeZedU p = f.m_prefe;
  p.id = f.IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    p.p[k] = Valor::Texto(f.TextoDato(k));
    p.limites[k] = f.panelDatos()->limites(k);
  }
  p.p[8] = Valor::Texto(f.m_letra);
  p.p[9] = Valor::Texto(QString::number(f.modoColor()));
  p.colores = f.ColoresZ();
  const std::array<int, 9> opciones = {f.azar() ? 1 : 0,
                                       f.conmutador(Conmutador::Negrita),
                                       f.conmutador(Conmutador::Capital),
                                       f.conmutador(Conmutador::Sonido),
                                       f.conmutador(Conmutador::Pausa),
                                       f.marcos() ? 1 : 0,
                                       f.m_conjunto,
                                       f.tipoContenido(),
                                       std::clamp(f.codigoOjo(), 0, 2)};
  for (int i = 0; i < 9; ++i) p.p[19 + i] = Valor::Texto(QString::number(opciones[i]));
  f.FrmPrefe()->hide();
  m_enUso = p;
  return zedu::BytesPrefeZedU(p);
}

FormZedU::FormZedU(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionZedU(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormZedU"));
  usaFormatoResultados(std::make_unique<zedu::FormatoZedU>([this] { return ColoresZ(); },
                                                           [this] { return ModoColorZ(); }));
  usaBusca(std::make_unique<BuscaZedU>(*this));
  usaArregloPaneles(std::make_unique<ArregloEnDiseno>(ColocaPanelesZedU));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  CreaCampo();
  CreaResultadosZ();
  CreaOpciones();
  connect(panelDatos(), &PanelDatos::datoElegido, this, &FormZedU::ApartaPaneles);
  connect(panelDatos(), &PanelDatos::deslizadorOculto, this, &FormZedU::ApartaPaneles);
  // A font picked in the chooser redraws the preview on show at once.
  connect(selectorLetra(), &SelectorLetra::LetraLoca_Click, this, [this] {
    if (!cargando() && m_vistaPrevia) DibujaMuestra();
  });
  // The focus goes back to the answer box in use, not to the input box.
  FijaControlFoco([this]() -> QWidget* {
    if (m_actual >= 0 && m_actual < zedu::kCajas && m_tp[m_actual]->isVisible()) return m_tp[m_actual];
    return nullptr;
  });
}

FormZedU::~FormZedU() = default;

QString FormZedU::TextoIdioma(int linea) const {
  if (auto p = Propio(kIdiomaPropio, linea, lengua())) return *p;
  return textos().Idioma(linea);
}

QString FormZedU::TextoGeneral(int linea) const {
  if (auto p = Propio(kGeneralPropio, linea, lengua())) return *p;
  return textos().General(linea);
}

void FormZedU::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// Phase 2 as the shell runs it, then this program's texts, the settings
// view, and in a standard session the instruction screen at once.
void FormZedU::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  // The font row's caption is that line less its last character.
  if (!textosIncorporadosEnUso() && (TextoIdioma(244).isEmpty() || !GruposCompleto())) {
    AvisaError(QStringLiteral("Error en idioma"));
    Termina();
    return;
  }
  FijaTextosZedU();
  FijaCaptionPrograma(TextoGeneral(136));
  FrmResultados()->hide();
  m_frmResultadosZ->hide();
  Campo()->hide();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  m_vistaDatos = 0;
  CambiaVista();
  // A results file handed over by the launcher, outside a session.
  if (!enSesion() && sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  if (sesionEstandar()) MuestraAviso();
}

int FormZedU::Entero(int k) const {
  const Valor& v = m_prefe.p[k];
  const auto n = v.tipo() == TipoValor::Numero ? v.numero() : Rdecimal(v.texto(), kDecimalVacio).numero;
  if (!n) return 0;
  return AEntero16(*n).value_or(0);
}

void FormZedU::AplicaPrefe(const zedu::PrefeZedU& p) {
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(Rdecimal(p.p[k].texto())));
  }
  m_letra = p.p[8].texto();
  BuscaTipoLetra();
  const std::array<Conmutador, 4> orden = {Conmutador::Negrita, Conmutador::Capital, Conmutador::Sonido,
                                           Conmutador::Pausa};
  FijaAzar(Entero(19) == 1);
  for (int i = 0; i < 4; ++i) conmutadores()->FijaValor(orden[i], Entero(20 + i) == 1 ? 1 : 0);
  FijaMarcos(Entero(24) == 1);
  m_conjunto = Entero(25);
  if (auto l = zedu::PosicionesDe(m_conjunto)) m_lista = *l;
  FijaTipoContenido(Entero(26));
  FijaOjo(std::clamp(Entero(27), 0, 2));
  FijaColoresZ(p.colores);
  FijaModoColorZ(Entero(9));
  LimitaDatos();
}

void FormZedU::BuscaTipoLetra() {
  if (const int indice = zev::BuscaTipoLetra(m_fuentes, m_letra); indice >= 0) m_indiceFuente = indice;
  FijaIndiceLetra(m_indiceFuente);
  ColocaTipoLetra();
}

void FormZedU::LeeEnlace() { FijaIDPaciente(sesionEnlace().paciente); }

// Every field within its bounds; the group length also within the 1 to 5
// characters the field has boxes for, and the exposure at least one frame,
// whatever bounds a file holds.
void FormZedU::LimitaDatos() {
  for (int k = 0; k < kDatos; ++k) {
    const Limites& l = panelDatos()->limites(k);
    double v = Rdecimal(TextoDato(k));
    if (v > l.maximo) v = l.maximo;
    if (!(v >= l.minimo)) v = l.minimo;
    if (k == 3) v = std::clamp(v, 1.0, 5.0);
    if (k == 2 && !(v > 0)) v = 0.01;
    if (v != Rdecimal(TextoDato(k))) FijaTextoDato(k, TextoLocal(v));
  }
}

// Grupos holds the instruction screen's lines, up to the last it takes.
bool FormZedU::GruposCompleto() const {
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  return grupos && grupos->size() >= *std::max_element(kLineasAviso.begin(), kLineasAviso.end());
}

// The run's labels, the instruction screen and the results captions.
void FormZedU::FijaTextosZedU() {
  Listo()->setText(TextoIdioma(323));
  Correcto()->setText(TextoIdioma(258));
  Incorrecto()->setText(TextoIdioma(259));
  Espera()->setText(TextoIdioma(234));
  for (QLabel* l : {Listo(), static_cast<QLabel*>(Correcto()), static_cast<QLabel*>(Incorrecto()),
                    static_cast<QLabel*>(Espera())})
    l->adjustSize();
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  // Each line is laid out once, with the text it shows: the table's, or
  // the built-in one.
  for (int k = 0; k < 7; ++k) {
    const int linea = kLineasAviso[k];
    std::optional<QString> texto;
    if (!textosIncorporadosEnUso()) {
      texto = Propio(kGruposPropio, linea, lengua());
      if (!texto && grupos && linea <= grupos->size()) texto = (*grupos)[linea - 1];
    }
    aviso()->FijaTexto(k, texto.value_or(QString::fromUtf8(kAvisoIncorporado[k])));
  }
  const std::array<int, 5> lineasR = {469, 471, 470, 152, 340};
  for (int k = 0; k < 5; ++k) {
    m_captionR[k] = TextoIdioma(lineasR[k]);
    m_labelRZ[k]->setText(m_captionR[k]);
  }
  m_nombreContenido = {TextoIdioma(157), TextoIdioma(135), TextoIdioma(464)};
  m_nombreOrden = {TextoIdioma(328), TextoIdioma(327)};
  PanelOpciones* o = panelOpciones();
  o->FijaTitulo(TextoIdioma(456));
  QString letra = TextoIdioma(244);
  letra.chop(1);
  o->FijaCaption(0, letra);
  o->FijaCaption(1, TextoIdioma(472));
  o->FijaCaption(2, TextoIdioma(46));
  m_botonVista->FijaTextos(QStringLiteral("    ") + TextoIdioma(129) + QStringLiteral("    "),
                           u' ' + TextoIdioma(94) + u' ');
  m_titCaracteres->setText(TextoIdioma(422));
}

}  // namespace zev
