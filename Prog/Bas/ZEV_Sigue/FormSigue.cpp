// Start-up, preferences, texts, the preview field and the toggles of the
// pursuit.

#include "FormSigue.h"

#include "DisenosSigue.h"
#include "IconosBarra.h"
#include "LineasComunes.h"
#include "TextosSigue.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

namespace zev {
namespace {

using sigue::kDatos;

DescripcionEjercicio DescripcionSigue() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Sigue");
  d.carpetaResultados = QStringLiteral("Sigue");
  d.lineaTitulo = 141;
  // Its slides, then the function-key page.
  d.ayuda = {QStringLiteral("ZEV_Sigue"), FormaAyuda::ConFunciones, QStringLiteral(".JPG")};
  d.minimoGeneral = 307;
  d.minimoIdioma = 583;
  // Of line 2 of Comunes the beep's duration and its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, time, figure, pointer, border, speed, sound rate: step 1 and
  // no decimals each; the border is a whole number of pixels.
  const auto& l = sigue::LimitesDefecto();
  const std::array<int, kDatos> lineas = {64, 167, 580, 577, 354, 582, 583};
  for (int k = 0; k < kDatos; ++k) d.panelDatos.campos.push_back({lineas[k], l[k].maximo, l[k].minimo, 1, 0});
  d.panelDatos.campos[4].tipo = TipoDato::Entero;
  // The rate divides the sound interval.
  d.panelDatos.campos[6].minimoPositivo = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  // The data panel stands 2.5 units in and 3.5 units down.
  d.panelDatos.izquierdaUnidades = 2.5;
  d.panelDatos.arribaUnidades = 3.5;
  d.componentes.selectorLetra = false;
  d.componentes.progreso = false;
  // Background, pointer and figure; no swap; the title band exchanges the
  // normal and the anaglyph colours.
  d.modosColor.roles = {{0, 171}, {3, 570}, {6, 339}};
  d.modosColor.cambioColumnas = {};
  d.modosColor.captionSigueColor = false;
  d.modosColor.titulo = DescripcionModosColor::Titulo::CambiaNormalAnaglifo;
  d.conmutadores.visibles = {};
  const auto valor = [](const char* texto, int linea, QPixmap (*dibujo)(int), int v) {
    return ValorOpcion{QString(), QString::fromUtf8(texto), linea, QString(), [dibujo, v] { return dibujo(v); }};
  };
  using namespace sigue;
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {valor("-", 145, &IconoAltavoz, 0), valor("S", 35, &IconoAltavoz, 1)}},
      {QStringLiteral("CmdTipo"), {valor("~", 579, &ImagenTipo, 0), valor("W", 535, &ImagenTipo, 1)}},
      {QStringLiteral("CmdForma"), {valor("[]", 412, &ImagenForma, 0), valor("O", 411, &ImagenForma, 1)}}};
  d.panelResultados.filas = {{0, 0}, {1, 1}};
  // Nine buttons, right to left; the progress graph and the report take no
  // place.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 9}, {Boton::Binaural, 7}, {Boton::Prefe, 6},
                     {Boton::Imprime, 5}, {Boton::Lee, 3},  {Boton::Graba, 2},    {Boton::Borra, 1},
                     {Boton::Vuelve, 10}};
  d.barra.medidas = MedidasBarraCeldas;
  // The questions, the end dialog and the binaural list drop centred under
  // their frames.
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.tema.cabeza = QColor(37, 40, 80);
  // The save question and the file name each centred on 18 columns.
  d.preguntaGrabar.pregunta = {18, 2};
  d.preguntaGrabar.nombre = {18, 2};
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  d.letra.excepciones = {QStringLiteral("LbSyn"), QStringLiteral("LbR"), QStringLiteral("Label6")};
  // Lines another program filled first.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 570, "Puntero", "Pointer"},
                     {TextoPropio::Tabla::Idioma, 577, "Tamaño del puntero", "Pointer size"},
                     {TextoPropio::Tabla::Idioma, 339, "Borde", "Border"},
                     {TextoPropio::Tabla::Idioma, 354, "Grosor del borde", "Border thickness"}};
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")}, &sigue::TextosIncorporadosSigue};
  // A search of every patient writes each listed file again, with the
  // summary lines of the language in use.
  d.busca.reescribeTodos = true;
  return d;
}

}  // namespace

// PrefeSigue read and written by the shell. Without it, an older
// installation's Sigue with Color12 is converted first, leaving both as
// they are.
class FormSigue::Prefe final
    : public FormatoPrefeFunciones<sigue::PrefeSigue, sigue::LeePrefeSigue, sigue::BytesPrefeSigue,
                                   sigue::PrefeDefecto> {
 public:
  explicit Prefe(FormSigue& form) : m_form(form) {}
  void AntesDeLeer(const QString&) override {
    const QString pref = m_form.carpetas().pref;
    if (BuscaNombre(pref, QStringLiteral("PrefeSigue"))) return;
    const auto viejo = BuscaNombre(pref, QStringLiteral("Sigue"));
    const auto color12 = BuscaNombre(pref, QStringLiteral("Color12"));
    if (!viejo || !color12) return;
    QFile a(pref + *viejo), b(pref + *color12);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return;
    const auto convertido = sigue::LeeSigueAntiguo(a.readAll(), b.readAll());
    if (!convertido) return;
    const Resultado r = GuardaBytes(pref + QStringLiteral("PrefeSigue"), sigue::BytesPrefeSigue(*convertido));
    if (!r.ok) m_form.AvisaError(m_form.TextoFallo(r));
  }
  bool DiceDefecto() const override { return false; }
  // The shell put the boxes, toggles and colours back: the run settings
  // follow them.
  void Repuesto() override {
    m_form.LeeDatos();
    m_form.CalculaResultados();
    m_form.ActualizaBotones();
  }
  bool AplicaDe(const sigue::PrefeSigue& p) override {
    FormSigue& f = m_form;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < kDatos; ++k) datos->FijaLimites(k, p.limites[k]);
    datos->EscribeValores(sigue::ValoresDatos(p));
    if (ModosColor* modos = f.modosColor()) {
      TablaColores tabla = modos->tabla();
      for (int modo = 0; modo < 3; ++modo)
        for (int i = 0; i < 9; ++i) tabla[modo][i] = p.colores[modo][i];
      modos->tabla() = tabla;
    }
    f.FijaModoColor(p.modoColor);
    f.FijaDistanciaTrabajo(static_cast<float>(p.distancia));
    f.conmutadores()->FijaValorOpcion(Sonido, p.sonido);
    f.conmutadores()->FijaValorOpcion(Tipo, p.tipoSonido);
    f.conmutadores()->FijaValorOpcion(Forma, p.forma);
    f.LeeDatos();
    return true;
  }
  sigue::PrefeSigue Recoge() const override {
    const FormSigue& f = m_form;
    sigue::PrefeSigue p = estado();
    p.id = f.IDPaciente();
    sigue::FijaValoresDatos(p, ValoresFilas<kDatos>(*f.panelDatos()));
    for (int k = 0; k < kDatos; ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.modoColor = f.modoColor();
    p.sonido = f.conmutadores()->valorOpcion(Sonido);
    p.tipoSonido = f.conmutadores()->valorOpcion(Tipo);
    p.forma = f.conmutadores()->valorOpcion(Forma);
    const TablaColores& tabla = f.tablaColores();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) p.colores[modo][i] = tabla[modo][i];
    return p;
  }

 private:
  FormSigue& m_form;
};

FormSigue::FormSigue(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionSigue(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormSigue"));
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  auto resultados = std::make_unique<sigue::FormatoSigue>();
  m_formatoResultados = resultados.get();
  resultados->FijaCorrida([this] { return ComponeCorrida(); });
  resultados->FijaResumen([this](const sigue::ResultadoSigue& r) { return ComponeResumen(r); });
  usaFormatoResultados(std::move(resultados));
  ConservaEnInstantanea(m_cuentas);
  ConservaEnInstantanea(m_ritmo);
  connect(&m_animacion, &AnimacionPasos::Paso, this, &FormSigue::PasoCorrida);
  connect(&m_animacion, &AnimacionPasos::Pinta, this, &FormSigue::PintaCampo);
  m_lucesPrevia.setTimerType(Qt::PreciseTimer);
  m_lucesPrevia.setInterval(static_cast<int>(sigue::kMuestraMs));
  connect(&m_lucesPrevia, &QTimer::timeout, this, &FormSigue::LuzPrevia);
  m_suenaPrevia.setTimerType(Qt::PreciseTimer);
  connect(&m_suenaPrevia, &QTimer::timeout, this, &FormSigue::TickSonidoPrevia);
  if (LienzoEjercicio* campo = Campo()) {
    campo->setMouseTracking(true);
    usaCampoPuntero(campo, sigue::CursorCampo());
    FijaPunteroVisible(true);
    connect(campo, &LienzoEjercicio::MouseDown, this, [this](int boton, double, double) { Campo_MouseDown(boton); });
    connect(campo, &LienzoEjercicio::MouseArrastra, this,
            [this](int, double x, double y) { Campo_MouseMove(x, y); });
  }
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int, int) {
    ActualizaBotones();
    OcultaDeslizador();
  });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] {
      if (m_corriendo) return;
      LeeDatos();
      DibujaMuestra();
    });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(); });
}

FormSigue::~FormSigue() = default;

const sigue::PrefeSigue& FormSigue::prefe() const { return m_formato->estado(); }
sigue::PrefeSigue FormSigue::RecogePrefe() const { return m_formato->Recoge(); }
void FormSigue::AplicaPrefe(const sigue::PrefeSigue& p) { m_formato->AplicaDe(p); }

QString FormSigue::Texto(int linea) const { return textos().Idioma(linea); }

void FormSigue::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormSigue::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosSigue();
  ActualizaBotones();
  // The preview starts without feedback until the field is clicked.
  m_retroSonido = false;
  m_suenaPrevia.stop();
  DibujaMuestra();
}

bool FormSigue::CargaIdioma() {
  FijaLetrasPaneles();
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosSigue();
  return true;
}

void FormSigue::FijaTextosSigue() {
  const bool incorporados = textosIncorporadosEnUso();
  panelDatos()->FijaCaption(1, incorporados ? CaptionTiempoTrabajoIncorporado(lengua())
                                            : Texto(167) + QStringLiteral(" (min)"));
  LabelR(0)->setText(incorporados ? sigue::CaptionResultadoIncorporado(0, lengua())
                                  : Texto(121) + QStringLiteral(" (m:s)"));
  LabelR(1)->setText(incorporados ? sigue::CaptionResultadoIncorporado(1, lengua())
                                  : Texto(258) + QStringLiteral(" (%)"));
}

void FormSigue::AplicaTema() {
  FormEjercicio::AplicaTema();
  DibujaMuestra();
}

QColor FormSigue::ColorRol(int rol) const {
  const ModosColor* m = modosColor();
  return m ? m->ColorRol(rol) : QColor(Qt::black);
}

// The run settings from the fields as they show; a blank or non-numeric
// field reads as 0, and the rate never falls below 1.
void FormSigue::LeeDatos() {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  const auto v = datos->LeeValores();
  if (static_cast<int>(v.size()) < kDatos) return;
  m_ajustes.minutos = v[1];
  m_ajustes.figura = v[2];
  m_ajustes.puntero = v[3];
  m_borde = RedondeaPar(v[4]);
  m_ajustes.velocidad = v[5];
  m_ritmo = std::max(v[6], 1.0);
  m_ajustes.forma = conmutadores()->valorOpcion(Forma) == 0 ? sigue::Forma::Cuadrado : sigue::Forma::Circulo;
  m_suenaPrevia.setInterval(static_cast<int>(sigue::IntervaloSonidoMs(m_ritmo)));
}

// The preview: the square field under the colour panel reaching to the
// bottom of the screen, the figure still in its centre.
void FormSigue::DibujaMuestra() {
  LienzoEjercicio* campo = Campo();
  ModosColor* modos = modosColor();
  if (!campo || !modos || m_corriendo) return;
  // While the start-up loads, the preview waits for its draw at the end of
  // the load, which places and draws it from what was loaded.
  if (!arrancado() && cargando()) return;
  modos->AplicaColores();
  if (QWidget* panel = modos->FrmColor()) {
    const int arriba = panel->y() + panel->height() + APixeles(120);
    const int alto = std::max(1, height() - arriba - APixeles(120));
    campo->setGeometry(panel->x(), arriba, alto, alto);
    campo->show();
  }
  m_W = static_cast<int32_t>(RedondeaPar(ATwips(campo->width())));
  m_H = static_cast<int32_t>(RedondeaPar(ATwips(campo->height())));
  m_lucesVisibles = true;
  if (m_retroSonido && !m_suenaPrevia.isActive()) m_suenaPrevia.start();
  if (!m_retroSonido) m_suenaPrevia.stop();
  Dibuja(m_W / 2.0, m_H / 2.0);
}

void FormSigue::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  m_suenaPrevia.stop();
  LeeDatos();
  m_px = m_dibujoPx = std::floor(m_W / 2.0);
  m_py = m_dibujoPy = std::floor(m_H / 2.0);
  DibujaMuestra();
}

// Over the window outside the field the pointer circle goes to the field's
// centre; the pointer point keeps its value.
void FormSigue::mouseMoveEvent(QMouseEvent* evento) {
  FormEjercicio::mouseMoveEvent(evento);
  if (m_corriendo) return;
  m_dibujoPx = m_W / 2.0;
  m_dibujoPy = m_H / 2.0;
  DibujaMuestra();
}

}  // namespace zev
