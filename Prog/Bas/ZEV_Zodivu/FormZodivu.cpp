// The group tachistoscope's start-up and files: the description the shell
// reads, phase 2 with the deferred save of defaults, PrefeZodivu in both
// of its forms, the sequence file DatosRuvev and the toggles that choose
// the groups.

#include "FormZodivu.h"

#include "BuscaZodivu.h"
#include "TextosZodivu.h"

#include "BarraHerramientas.h"
#include "BuscaTipoLetra.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"

#include "EtiquetaClic.h"
#include "FicheroDanado.h"
#include "Fuentes.h"
#include "Numeros.h"

#include "Azar.h"
#include "Decimales.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace zev {
namespace {

using zodivu::kDatos;
using zodivu::TipoCaracteres;

QString Grafico(const char* raiz, int k) { return QStringLiteral("Zodivu%1%2.png").arg(QLatin1String(raiz)).arg(k); }

// An option toggle whose value k shows the picture Zodivu<raiz><k>, or its
// short caption when the picture cannot be read.
OpcionConmutador Opcion(const char* nombre, const char* raiz,
                        const std::vector<std::pair<const char*, int>>& valores) {
  OpcionConmutador o;
  o.nombre = QString::fromLatin1(nombre);
  for (const auto& [texto, linea] : valores)
    o.valores.push_back({Grafico(raiz, static_cast<int>(o.valores.size())), QString::fromUtf8(texto), linea});
  return o;
}

// The level toggle's pictures come in two sets: the first three for the
// language index 1, the last three for every other language.
OpcionConmutador OpcionNivel() {
  OpcionConmutador o = Opcion("CmdNivel", "Nivel", {{"N1", 47}, {"N2", 47}, {"N3", 47}});
  for (int k = 0; k < 3; ++k) {
    o.valores[k].imagen = Grafico("Nivel", 3 + k);
    o.valores[k].imagenIngles = Grafico("Nivel", k);
  }
  return o;
}

DescripcionEjercicio DescripcionZodivu() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Zodivu");
  d.carpetaResultados = QStringLiteral("Zodivu");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Ruvev");
  d.ayuda.extension = QStringLiteral(".JPG");
  d.lineaTitulo = 135;
  d.minimoGeneral = 307;
  d.minimoIdioma = 704;
  // Tables that cannot be read give the program's own texts.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")}, &zodivu::TextosIncorporadosZodivu};
  d.idDesdePrefe = false;
  // Working distance, groups, presentation time, characters, size and
  // spacing; the steps do not stop at the limits.
  d.panelDatos.campos = {{64, 500, 0, 1, 0, false},   {240, 100, 0, 1, 0, false},  {353, 2, 0.01, 0.1, 2, false},
                         {483, 12, 0, 1, 0, false},   {468, 100, 0, 1, 0, false},  {460, 100, 1, 1, 0, false}};
  d.panelDatos.filaOrden = false;
  d.barra.medidas = MedidasBarraZodivu;
  // The questions centred under their frames; the end dialog from the
  // return frame's left edge, centred on the return button's width.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::DesdeMarcoPorBoton};
  // The data panel's background is the same in both themes; the header
  // strip is a darker blue.
  d.tema = {QColor(60, 60, 100), QColor(37, 40, 80), QColor()};
  d.conmutadores.visibles = {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Capital, Conmutador::Negrita};
  // The column stands half a cell in, its first frame three data rows down.
  d.conmutadores.izquierdaDeCelda = [](int lado) { return static_cast<double>(lado / 2); };
  d.conmutadores.arribaTw = 3 * 615;
  // The column under the shell's toggles: frames, selection, character
  // type, level; the digits toggle takes the level's frame.
  d.conmutadores.opciones = {
      Opcion("CmdMarcos", "Mar", {{"□", 426}, {"▣", 245}}),
      Opcion("CmdTipo", "Azar", {{"Sec", 328}, {"Az", 327}}),
      Opcion("CmdLetras", "Alfa", {{"←", 478}, {"1", 157}, {"A", 135}, {"A1", 464}, {"Pu", 479}}),
      OpcionNivel(),
      Opcion("Cmd5", "5", {{"-05", 704}, {"05", 703}}),
  };
  // The pause and capitals toggles show the program's own pictures.
  d.conmutadores.imagenesConmutadores = {
      {Conmutador::Pausa, {{Grafico("Pau", 0)}, {Grafico("Pau", 1)}}},
      {Conmutador::Capital, {{Grafico("Cap", 0)}, {Grafico("Cap", 1)}}},
  };
  // Ten bands of 615 twips: the title, the six fields, the font, the
  // selection and the character type.
  d.panelDatos.opciones = {382, 422};
  d.panelDatos.letraAntesDeOpciones = true;
  d.panelDatos.bandas = 10;
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.anchoTwips = 6440;
  // The panel stands 1.8 cells in; the slider is measured in data rows.
  d.panelDatos.izquierdaMarcos = 1.8;
  d.panelDatos.unidadDeslizadorTw = 615;
  d.ocultaPaneles.selectorLetra = true;
  // Background, text and frame, nine values a mode, on a panel of four
  // bands; a role's caption follows the colour it edits.
  d.modosColor.roles = {{0, 171}, {3, 173}, {6, 245}};
  d.modosColor.anchoTwips = 3045;
  d.modosColor.altoBandaTwips = 2485.0 / 4;
  d.modosColor.asignaYMuestraPaleta = true;
  d.componentes.progreso = false;
  // Groups right and characters right with their percentages, the mean
  // time in seconds, the repeats.
  d.panelResultados.filas = {{0, 0, 4}, {1, 1, 5}, {2, 2, 6}, {3, 3}};
  d.panelResultados.anchoTwips = 5295;
  d.panelResultados.altoTwips = 2570;
  // A results file needs a patient; a run on show is never given up by
  // mistake for a file of the search.
  d.preguntaGrabar.requiereID = true;
  d.busca.preguntaSinGrabar = true;
  d.busca.eligeSoloDelPaciente = true;
  // The search panel as designed for this program: the shell's width, a
  // longer list.
  d.busca.anchoTwips = 3255;
  d.busca.altoTwips = 7575;
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 234, "Pulse para continuar...", "Click or Press to continue..."},
                     {TextoPropio::Tabla::Idioma, 52, "Se usan preferencias por defecto", "Default preferences applied"}};
  return d;
}

}  // namespace

MedidasBarra MedidasBarraZodivu(double anchoTwips, double altoTwips, int puestos) {
  return MedidasBarraCeldas(anchoTwips, altoTwips, puestos);
}

// PrefeZodivu read and written by the shell; the settings in force are the
// form's own, which the snapshot copies with the counts of the run.
class FormZodivu::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormZodivu& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leidas = zodivu::LeePrefeZodivu(bytes);
    if (!leidas) return false;
    m_form.m_prefe = std::move(*leidas);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = zodivu::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe();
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
    i.Conserva(m_form.m_ajustes);
    i.Conserva(m_form.m_nivel);
    i.Conserva(m_form.m_c);
  }
  void Repuesto() override {
    m_form.BuscaTipoLetra();
    m_form.SincronizaConmutadores();
  }

 private:
  FormZodivu& m_form;
  zodivu::PrefeZodivu m_enUso;
};

FormZodivu::FormZodivu(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionZodivu(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormZodivu"));
  usaFormatoResultados(std::make_unique<zodivu::FormatoZodivu>([this] { return ColoresZ(); },
                                                               [this] { return tituloPrograma(); },
                                                               [this] { return CaptionsResultados(); }));
  usaBusca(std::make_unique<BuscaZodivu>(*this));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  CreaCampo();
  CreaTeclados();
  CreaPueblos();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    switch (k) {
      case kOpcionLetras: return CmdLetras_Click();
      case kOpcionNivel: return CmdNivel_Click();
      case kOpcionTipo: return CmdTipo_Click();
      case kOpcion5: return Cmd5_Click();
      default: return CmdMarcos_Click();
    }
  });
}

FormZodivu::~FormZodivu() = default;

QString FormZodivu::TextoIdioma(int linea) const { return textos().Idioma(linea); }

void FormZodivu::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormZodivu::RelojInicio_Timer() {
  m_cero5 = 1;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosZodivu();
  // Defaults applied: they are on disk a second later, after the message.
  AvisaDefectoAplicado({}, TextoIdioma(52), {});
}

// The values of the file into the controls: the data fields as numbers
// in the locale's notation (not held to their limits), the settings of
// line 4 within their ranges, the colour mode and the eye.
void FormZodivu::AplicaPrefe() {
  for (int k = 0; k < panelDatos()->campos(); ++k) {
    panelDatos()->FijaLimites(k, m_prefe.limites[k]);
    FijaTextoDato(k, TextoLocal(Rdecimal(m_prefe.p[k].texto())));
  }
  m_ajustes = zodivu::AjustesDe(m_prefe, tipoMaximo());
  if (m_ajustes.nivel) m_nivel = *m_ajustes.nivel;
  m_letra = m_prefe.p[9].texto();
  FijaOjo(m_ajustes.ojo);
  FijaColoresZ(m_prefe.colores);
  FijaModoColor(m_ajustes.modoColor);
  FijaCambioColores(true);
  SincronizaConmutadores();
}

void FormZodivu::SincronizaConmutadores() {
  conmutadores()->FijaValor(Conmutador::Negrita, m_ajustes.negrita);
  conmutadores()->FijaValor(Conmutador::Capital, m_ajustes.capitales);
  conmutadores()->FijaValor(Conmutador::Pausa, m_ajustes.pausa);
  conmutadores()->FijaValor(Conmutador::Sonido, m_ajustes.sonido);
  conmutadores()->FijaValorOpcion(kOpcionLetras, m_ajustes.tipo);
  conmutadores()->FijaValorOpcion(kOpcionNivel, m_nivel);
  conmutadores()->FijaValorOpcion(kOpcionTipo, m_ajustes.seleccion);
  conmutadores()->FijaValorOpcion(kOpcion5, m_cero5);
  conmutadores()->FijaValorOpcion(kOpcionMarcos, m_ajustes.marco);
}

void FormZodivu::BuscaTipoLetra() {
  const int indice = zev::BuscaTipoLetra(m_fuentes, m_letra);
  if (indice < 0) return;
  m_indiceFuente = indice;
  FijaIndiceLetra(indice);
}

void FormZodivu::ActualizaBotones() {
  const int indice = indiceLetra();
  if (!cargando() && indice != m_indiceFuente && indice >= 0 && indice < static_cast<int>(m_fuentes.size())) {
    m_indiceFuente = indice;
    m_letra = FuenteDeIndice(indice);
    m_fuentes[indice] = m_letra;
  }
  FormEjercicio::ActualizaBotones();
  ActualizaPanelZodivu();
}

// The font list and the sequence file DatosRuvev come with the preferences.
void FormZodivu::Prefe::TrasLeer() {
  FormZodivu& f = m_form;
  if (const auto fuentes = LeeFuentes(f.carpetas().pref + QStringLiteral("Fuentes")); fuentes && fuentes->size() == 16)
    f.m_fuentes = *fuentes;
  f.BuscaTipoLetra();
  const zodivu::CargaSecuencias s = zodivu::CargaDatosRuvev(f.carpetas().pref + QStringLiteral("DatosRuvev"), f.m_azar);
  f.m_secuencias = s.tabla;
  if (!s.escritura) f.AvisaError(QStringLiteral("Error\n") + f.TextoFallo(s.escritura));
}

QByteArray FormZodivu::Prefe::Bytes() {
  FormZodivu& f = m_form;
  zodivu::PrefeZodivu p = f.m_prefe;
  p.id = f.IDPaciente();
  for (int k = 0; k < f.panelDatos()->campos(); ++k) {
    p.p[k] = Valor::Texto(f.TextoDato(k));
    p.limites[k] = f.panelDatos()->limites(k);
  }
  for (int k = 6; k < kDatos; ++k) p.p[k] = Valor::Texto(TextoLocal(Rdecimal(f.m_prefe.p[k].texto())));
  p.p[9] = Valor::Texto(f.m_letra);
  zodivu::AjustesPrefe& a = f.m_ajustes;
  a.negrita = f.conmutador(Conmutador::Negrita);
  a.capitales = f.conmutador(Conmutador::Capital);
  a.pausa = f.conmutador(Conmutador::Pausa);
  a.sonido = f.conmutador(Conmutador::Sonido);
  a.modoColor = std::clamp(f.modoColor(), 0, 2);
  a.ojo = std::clamp(f.codigoOjo(), 0, 2);
  p.colores = f.ColoresZ();
  for (int k = 0; k < 9; ++k) p.p[10 + k] = Valor::Texto(QString::number(p.colores[a.modoColor][k]));
  zodivu::FijaAjustes(p, a, f.m_nivel);
  p.conLimites = true;
  m_enUso = p;
  return zodivu::BytesPrefeZodivu(p);
}

void FormZodivu::FijaTextosZodivu() {
  m_listo->setText(TextoIdioma(323));
  m_correcto->setText(TextoIdioma(258));
  m_incorrecto->setText(TextoIdioma(259));
  m_espera->setText(TextoIdioma(234));
  m_espera->adjustSize();
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(TextoIdioma(std::array{471, 470, 152, 340}[k]));
  Resul(6)->setText(QStringLiteral("s"));
  // The group length row says what 0 means; the size rows give their unit.
  panelDatos()->FijaCaption(3, textosIncorporadosEnUso() ? TextoIdioma(483) : zodivu::CaptionLargo(TextoIdioma(483)));
  panelDatos()->FijaCaption(4, TextoIdioma(468) + QStringLiteral(" (mm)"));
  panelDatos()->FijaCaption(5, TextoIdioma(460) + QStringLiteral(" (mm)"));
}

// The shell's texts, then the word list of the language: a list that
// cannot be read whole ends the program as a table that lacks a line.
bool FormZodivu::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaMensaje(15, TextoIdioma(245));
  const bool ingles = textosIncorporadosEnUso() ? lengua() != 0 : lengua() == 1;
  const QString ruta = carpetas().pref + (ingles ? QStringLiteral("Towns.txt") : QStringLiteral("Villas.txt"));
  m_hayPalabras = QFile::exists(ruta);
  if (!m_hayPalabras) {
    FijaPalabras({});
    return true;
  }
  QFile f(ruta);
  const auto lista = f.open(QIODevice::ReadOnly) ? zodivu::LeeListaPalabras(f.readAll()) : std::nullopt;
  if (!lista) return false;
  FijaPalabras(*lista);
  return true;
}

void FormZodivu::FijaPalabras(const QStringList& palabras) {
  m_palabras = zodivu::TablaPalabras::DesdeLista(palabras);
  m_hayPalabras = m_hayPalabras || !palabras.isEmpty();
  // The character type of the file, which words may now be.
  m_ajustes.tipo = zodivu::AjustesDe(m_prefe, tipoMaximo()).tipo;
  SincronizaConmutadores();
}

void FormZodivu::CmdLetras_Click() {
  m_ajustes.tipo = m_ajustes.tipo + 1 > tipoMaximo() ? 0 : m_ajustes.tipo + 1;
  ActualizaBotones();
  SincronizaConmutadores();
  DibujaMuestra();
}

void FormZodivu::CmdNivel_Click() {
  m_nivel = m_nivel >= 2 ? 0 : m_nivel + 1;
  ActualizaBotones();
  SincronizaConmutadores();
  DibujaMuestra();
}

void FormZodivu::CmdTipo_Click() {
  m_ajustes.seleccion = 1 - m_ajustes.seleccion;
  ActualizaBotones();
  SincronizaConmutadores();
}

void FormZodivu::LblPueblos_Click() {
  m_ajustes.secuencia = m_ajustes.secuencia >= 9 ? 0 : m_ajustes.secuencia + 1;
  ActualizaBotones();
}

void FormZodivu::Cmd5_Click() {
  m_cero5 = 1 - m_cero5;
  ActualizaBotones();
  SincronizaConmutadores();
}

void FormZodivu::CmdMarcos_Click() {
  m_ajustes.marco = 1 - m_ajustes.marco;
  ActualizaBotones();
  SincronizaConmutadores();
  DibujaMuestra();
}

}  // namespace zev
