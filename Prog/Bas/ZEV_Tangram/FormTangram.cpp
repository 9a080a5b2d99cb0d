// Start-up, preferences, texts, the data and colour panels and the toggles
// of the tangram.

#include "FormTangram.h"

#include "DisenosTangram.h"
#include "InformeTangram.h"
#include "MarcasFiguras.h"
#include "MesaTangram.h"
#include "PanelEsquema.h"
#include "TextosTangram.h"

#include "MarcoPuzle.h"

#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "LineasComunes.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Aplicacion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QDir>
#include <QTimer>
#include <QLabel>

#include <algorithm>
#include <exception>

namespace zev {
namespace {

using tangram::kDatos;

DescripcionEjercicio DescripcionTangram() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Tangram");
  d.carpetaResultados = QStringLiteral("Tangram");
  d.lineaTitulo = 144;
  // Its slides, then the function-key page.
  d.ayuda = {QStringLiteral("ZEV_Tangram"), FormaAyuda::ConFunciones, QStringLiteral(".JPG")};
  d.minimoGeneral = 307;
  d.minimoIdioma = 587;
  d.minimoGrupos = 95;
  // Of line 2 of Comunes the metronome's rate and its step, a whole number.
  d.camposComunes = {TipoComun::Real, TipoComun::Entero16};
  // A link file missing or refused gives patient "0", never the ID the
  // preferences file keeps.
  d.idDesdePrefe = false;
  // Twelve frames on an origin of eleven slots, the pop-ups centred.
  ConfiguraMarcoPuzle(d, {11, 0});
  // Time, piece size, group, figure, circle, zone: step 1; a drag keeps
  // one decimal of the zone only. The circle and the zone take turns in
  // the fifth row by the centre mode; the sixth row is the centre mode.
  const auto& l = tangram::LimitesDefecto();
  const std::array<int, kDatos> lineas = {167, 554, 547, 48, 449, 406};
  for (int k = 0; k < kDatos; ++k) d.panelDatos.campos.push_back({lineas[k], l[k].maximo, l[k].minimo, 1, k == 5 ? 1 : 0});
  d.panelDatos.campos[2].tipo = TipoDato::Entero;
  d.panelDatos.campos[3].tipo = TipoDato::Entero;
  d.panelDatos.camposEnTurno = {4, 5};
  d.panelDatos.opciones = {325};
  // Background, pieces, point, model; the border is kept beside the
  // shell's table. The title band exchanges the normal and the anaglyph
  // colours, and in phototherapy gives the normal ones.
  d.modosColor.roles = {{0, 171}, {3, 561}, {6, 411}, {9, 586}, {-1, 339}};
  d.modosColor.cambioColumnas = {};
  d.modosColor.captionSigueColor = false;
  d.modosColor.titulo = DescripcionModosColor::Titulo::CambiaNormalAnaglifo;
  d.modosColor.tituloEnFototerapia = 0;
  d.modosColor.alternaPaleta = true;
  // A colour file that is missing leaves its palette empty.
  d.modosColor.paletasVaciasSinFichero = true;
  d.conmutadores.visibles = {};
  // Each picture is drawn from its value alone.
  const auto valor = [](const char* texto, int linea, QPixmap (*dibujo)(int), int v) {
    ValorOpcion valor{QString(), QString::fromUtf8(texto), linea, QString(), [dibujo, v] { return dibujo(v); }};
    valor.dibujoFijo = true;
    return valor;
  };
  using namespace tangram;
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {valor("-", 145, &IconoAltavoz, 0), valor("S", 35, &IconoAltavoz, 1)}},
      {QStringLiteral("CmdCentro"), {valor("E", 524, &ImagenCentro, 0), valor("C", 440, &ImagenCentro, 1)}},
      {QStringLiteral("CmdMesa"), {valor("P", 548, &ImagenMesa, 0), valor("M", 549, &ImagenMesa, 1)}},
      // Its tips are the program's own (line 339 names the border).
      {QStringLiteral("CmdLineas"), {valor("-", 0, &ImagenLineas, 0), valor("L", 0, &ImagenLineas, 1)}}};
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  // From the right end: start, help, binaural, preferences, print, the
  // figure chooser, the figure-times panel and the report (the program's
  // own), load, save, erase, return.
  d.barra.puestos = {{Boton::Inicio, 0},
                     {Boton::Ayuda, 10},
                     {Boton::Binaural, 8},
                     {Boton::Prefe, 7},
                     {Boton::Imprime, 6},
                     // The chooser's button 40 twips smaller than the
                     // others, 20 lower and 40 further right in its frame.
                     {Boton::Inicio, FormTangram::kTipFiguras, 0, 20, 20},
                     {Boton::Inicio, FormTangram::kTipEsquema, 1},
                     {Boton::Inicio, FormTangram::kTipInforme, 2},
                     {Boton::Lee, 4},
                     {Boton::Graba, 3},
                     {Boton::Borra, 2},
                     {Boton::Vuelve, 11}};
  // The save question 33 less the line's length in, the file name 30.
  d.preguntaGrabar.pregunta = {33, 1};
  d.preguntaGrabar.nombre = {30, 1};
  // The preferences and print questions centred on 18 columns.
  d.rellenoPreguntas = {18, 2};
  // Every search of all patients writes the listed files that read whole
  // again, each from its own values (a file already so is left alone).
  d.busca.pasoEnCadaBusqueda = true;
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  d.letra.excepciones = {QStringLiteral("LbSyn"), QStringLiteral("Label6"), QStringLiteral("LbR")};
  // Lines another program filled first.
  d.textosPropios = {{TextoPropio::Tabla::General, 144, "Tangram", "Tangram"},
                     {TextoPropio::Tabla::Idioma, 143, "Se ha terminado el tiempo de trabajo", "Working Time finished"},
                     {TextoPropio::Tabla::Idioma, 325, "Giro de figuras", "Figures rotation"},
                     {TextoPropio::Tabla::Idioma, 440, "Centro", "Center"},
                     {TextoPropio::Tabla::Idioma, 514, "No hay registros con este ID",
                      "There are no registers with this ID"},
                     {TextoPropio::Tabla::Idioma, 524, "Esquinas", "Corners"},
                     {TextoPropio::Tabla::Idioma, 584, "Dia      Grupo   Figura    Tiempo(m:s)  ",
                      "Day      Group   Figure    Time(m:s)"}};
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &tangram::TextosIncorporadosTangram};
  return d;
}

}  // namespace

// PrefeTangram read and written by the shell.
class FormTangram::Prefe final : public FormatoPrefeDe<tangram::PrefeTangram> {
 public:
  explicit Prefe(FormTangram& form) : m_form(form) {}
  bool DiceDefecto() const override { return false; }
  void Repuesto() override { m_form.ActualizaBotones(); }

 protected:
  std::optional<tangram::PrefeTangram> LeeDe(const QByteArray& bytes) const override {
    return tangram::LeePrefeTangram(bytes);
  }
  QByteArray BytesDe(const tangram::PrefeTangram& p) const override { return tangram::BytesPrefeTangram(p); }
  tangram::PrefeTangram Defecto() const override { return tangram::PrefeDefecto(); }
  bool AplicaDe(const tangram::PrefeTangram& p) override {
    FormTangram& f = m_form;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < kDatos; ++k) datos->FijaLimites(k, p.limites[k]);
    // The group field reaches the last group.
    datos->FijaLimites(2, {tangram::kGrupos, std::min(p.limites[2].minimo, double(tangram::kGrupos))});
    const auto v = tangram::ValoresDatos(p);
    datos->EscribeValores(std::vector<double>(v.begin(), v.end()));
    if (ModosColor* modos = f.modosColor()) {
      TablaColores tabla = modos->tabla();
      for (int modo = 0; modo < 3; ++modo) {
        for (int i = 0; i < 12; ++i) tabla[modo][i] = p.colores[modo][i];
        for (int i = 0; i < 3; ++i) f.m_bordes[modo][i] = p.colores[modo][12 + i];
      }
      modos->tabla() = tabla;
    }
    f.FijaModoColor(p.modoColor);
    f.FijaOjo(p.ojo);
    PanelConmutadores* c = f.conmutadores();
    c->FijaValorOpcion(Sonido, p.sonido);
    c->FijaValorOpcion(Centro, p.centro);
    c->FijaValorOpcion(Mesa, p.mesa);
    // The solution lines start off whatever the file keeps.
    c->FijaValorOpcion(Lineas, 0);
    f.LeeDatos();
    return true;
  }
  tangram::PrefeTangram Recoge() const override {
    const FormTangram& f = m_form;
    tangram::PrefeTangram p = estado();
    p.id = f.IDPaciente();
    const auto leidos = f.panelDatos()->LeeValores();
    std::array<double, kDatos> v{};
    for (int k = 0; k < kDatos && k < static_cast<int>(leidos.size()); ++k) v[k] = leidos[k];
    tangram::FijaValoresDatos(p, v);
    for (int k = 0; k < kDatos; ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.modoColor = f.modoColor();
    p.ojo = f.codigoOjo();
    const PanelConmutadores* c = f.conmutadores();
    p.sonido = c->valorOpcion(Sonido);
    p.centro = c->valorOpcion(Centro);
    p.mesa = c->valorOpcion(Mesa);
    p.lineas = c->valorOpcion(Lineas);
    const TablaColores& tabla = f.tablaColores();
    for (int modo = 0; modo < 3; ++modo) {
      for (int i = 0; i < 12; ++i) p.colores[modo][i] = tabla[modo][i];
      for (int i = 0; i < 3; ++i) p.colores[modo][12 + i] = f.m_bordes[modo][i];
    }
    return p;
  }

 private:
  FormTangram& m_form;
};

FormTangram::FormTangram(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionTangram(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormTangram"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  usaArregloPaneles(ArregloPuzle());
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 3; ++i) m_bordes[modo][i] = tangram::ColoresDefecto()[modo][12 + i];
  ConservaEnInstantanea(m_bordes);
  if (ModosColor* modos = modosColor())
    modos->FijaColorPropio({[this](int modo) { return colorBorde(modo); },
                            [this](const QColor& color, bool) {
                              auto& b = m_bordes[qBound(0, modoColor(), 2)];
                              b = {color.red(), color.green(), color.blue()};
                              if (ModosColor* m = modosColor()) m->AplicaColores();
                            }});
  CreaBotones();
  CreaJuego();
  ConectaResultados();
  m_esquema = new tangram::PanelEsquema(this);
  CreaSeleccion();
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int) {
    ActualizaBotones();
    if (k == Centro) panelDatos()->OcultaDeslizador();
  });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] {
      LeeDatos();
      RenuevaMuestra();
    });
  connect(datos, &PanelDatos::opcionPulsada, this, [this](int) { CmdCentro_Click(); });
}

FormTangram::~FormTangram() = default;

const tangram::PrefeTangram& FormTangram::prefe() const { return m_formato->estado(); }
int FormTangram::centro() const { return conmutadores()->valorOpcion(Centro); }
int FormTangram::mesa() const { return conmutadores()->valorOpcion(Mesa); }
int FormTangram::lineas() const { return conmutadores()->valorOpcion(Lineas); }

QColor FormTangram::colorBorde(int modo) const {
  const auto& b = m_bordes[qBound(0, modo, 2)];
  return QColor(b[0], b[1], b[2]);
}

QString FormTangram::Texto(int linea) const { return textos().Idioma(linea); }

// The figure chooser, the figure-times panel and the report on frames of
// the toolbar's row, each showing its tip under the pointer.
void FormTangram::CreaBotones() {
  const std::array<const char*, 3> marcos = {"Mfiguras", "Mesquema", "Minforme"};
  const std::array<const char*, 3> botones = {"CmdFiguras", "CmdEsquema", "CmdInforme"};
  const std::array<QPixmap (*)(), 3> imagenes = {&tangram::ImagenFiguras, &tangram::ImagenEsquema,
                                                 &tangram::ImagenInforme};
  const std::array<int, 3> tips = {kTipFiguras, kTipEsquema, kTipInforme};
  for (int k = 0; k < 3; ++k) {
    m_marcos[k] = new QLabel(this);
    m_marcos[k]->setObjectName(QString::fromLatin1(marcos[k]));
    m_marcos[k]->setScaledContents(true);
    m_marcos[k]->setPixmap(IconoCelda());
    m_botones[k] = new EtiquetaClic(this);
    m_botones[k]->setObjectName(QString::fromLatin1(botones[k]));
    m_botones[k]->FijaImagen(imagenes[k]());
    const int tip = tips[k];
    connect(m_botones[k], &EtiquetaClic::MouseMove, this, [this, tip] {
      Form_MouseMove();
      TexCmd(tip)->show();
      TexCmd(tip)->raise();
    });
    barra()->FijaPropio(k, m_marcos[k], m_botones[k]);
  }
}

void FormTangram::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// The start-up keeps a step count: a step that fails (no memory left for
// the figure-times panel's labels, say) is told as "Error <step>" and the
// program ends, rather than leaving a half-made window.
void FormTangram::RelojInicio_Timer() {
  m_pasoArranque = 0;
  try {
    // The figures of each group before the settings bound the figure field.
    m_pasoArranque = 5;
    m_figuras = tangram::CuentaFiguras(carpetas().programa);
    m_pasoArranque = 1;
    FormEjercicio::RelojInicio_Timer();
    if (terminado()) return;
    // The figure-times panel is laid out once the first screen is painted
    // (no first screen shows it), before it is filled.
    m_pasoArranque = 3;
    m_marcas->FijaCuentas(m_figuras);
    m_pasoArranque = 6;
    FijaTextosTangram();
    // The preview shows the chosen figure from the start.
    m_pasoArranque = 7;
    CalculaMedidasPiezas();
    LeeFigura();
    CalculaRectasModelo(m_figura);
    m_pasoArranque = 8;
    ActualizaBotones();
  } catch (const std::exception&) {
    AvisaError(QStringLiteral("Error %1").arg(m_pasoArranque));
    Termina();
    return;
  }
  // The figure-times panel laid out and filled from the patient's files
  // (which also gathers the report's list) once the first screen is
  // painted: a patient with thousands of files does not hold that screen
  // back, and the panel shows nothing before it is opened, which reads the
  // files again. It waits for the rest of what follows that paint.
  TrasPrimeraPintura(this, [this] {
    QTimer::singleShot(0, this, [this] {
      try {
        m_pasoArranque = 3;
        HazEsquema();
        m_pasoArranque = 7;
        MuestraEsquema();
      } catch (const std::exception&) {
        AvisaError(QStringLiteral("Error %1").arg(m_pasoArranque));
        Termina();
      }
    });
  });
}

bool FormTangram::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosTangram();
  return true;
}

void FormTangram::FijaTextosTangram() {
  const TextosEjercicio& t = textos();
  m_nombresGrupos = tangram::NombresGrupos(grupos());
  if (m_esquema) m_esquema->Nombra(m_nombresGrupos);
  panelDatos()->FijaCaption(0, textosIncorporadosEnUso() ? CaptionTiempoTrabajoIncorporado(lengua())
                                                         : Texto(167) + QStringLiteral(" (min)"));
  const std::array<int, 4> resultados = {121, 494, 364, 153};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(Texto(resultados[k]));
  TexCmd(kTipFiguras)->setText(tangram::TipDe(t, 494));
  TexCmd(kTipEsquema)->setText(tangram::TipDe(t, 587));
  TexCmd(kTipInforme)->setText(tangram::TipDe(t, 144));
  conmutadores()->FijaTipsOpcion(Lineas, {tangram::TipLineas(lengua(), 0), tangram::TipLineas(lengua(), 1)});
  FijaCaptionsDatos();
  FijaTextosJuego();
  FijaTextosSeleccion();
}

void FormTangram::FijaCaptionsDatos() {
  PanelDatos* datos = panelDatos();
  const TextosEjercicio& t = textos();
  const int g = m_ajustes.grupo;
  datos->FijaCaption(2, tangram::CaptionGrupo(t, g, g >= 1 && g <= 16 ? m_nombresGrupos.value(g - 1) : QString()));
  datos->FijaCaption(3, tangram::CaptionFigura(t, m_ajustes.figura));
  datos->FijaCaption(datos->filaOpcion(0), tangram::CaptionGiro(t, centro()));
}

void FormTangram::AplicaTema() {
  FormEjercicio::AplicaTema();
  DibujaMuestra();
}

// The working settings from the fields as they show. The figure field
// reaches its group's last figure; a figure beyond it becomes 1.
void FormTangram::LeeDatos() {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  const auto v = datos->LeeValores();
  if (static_cast<int>(v.size()) < kDatos) return;
  m_ajustes.minutos = v[0];
  m_ajustes.tamano = v[1];
  m_ajustes.grupo = static_cast<int>(v[2]);
  m_ajustes.figura = static_cast<int>(v[3]);
  const int g = m_ajustes.grupo;
  const int figuras = g >= 1 && g <= 16 ? m_figuras[g - 1] : 0;
  datos->FijaLimites(3, {static_cast<double>(std::max(1, figuras)), 1});
  if (m_ajustes.figura > figuras) {
    m_ajustes.figura = 1;
    datos->EscribeValor(3, 1);
  }
  m_ajustes.circulo = v[4];
  m_ajustes.zona = v[5];
  FijaCaptionsDatos();
}

void FormTangram::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  PanelDatos* datos = panelDatos();
  // The fifth row: the circle with the centre mode on, the zone with it off.
  datos->FijaCampoEnTurno(centro() == 1 ? 4 : 5);
  LeeDatos();
  RenuevaMuestra();
}

// In the preview, the figure the group and figure fields name is read
// again before the sample is drawn, so a new group or figure shows at once.
void FormTangram::RenuevaMuestra() {
  if (m_enMuestra && m_figura.cargada) {
    LeeFigura();
    CalculaRectasModelo(m_figura);
  }
  DibujaMuestra();
}

void FormTangram::CmdCentro_Click() {
  conmutadores()->FijaValorOpcion(Centro, 1 - centro());
  ActualizaBotones();
  panelDatos()->OcultaDeslizador();
}

}  // namespace zev
