// Start-up, preferences and texts of the size and shape exercise.

#include "FormFormas.h"

#include "BarraFormas.h"
#include "TableroFormas.h"
#include "TextosFormas.h"

#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "IconosBarra.h"
#include "IconosOpciones.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PanelResultadosEjercicio.h"
#include "VistaPrevia.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "PaletaTema.h"

#include <QDir>
#include <QEvent>
#include <QLabel>

namespace zev {
namespace {

using formas::kDatos;

DescripcionEjercicio DescripcionFormas() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Formas");
  d.carpetaResultados = QStringLiteral("Formas");
  d.lineaTitulo = 128;
  d.minimoGeneral = 307;
  d.minimoIdioma = 688;
  d.intervaloInicioMs = 40;
  // Tables that cannot be read, or lack a line it reads, give the
  // program's own texts.
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")},
                          &formas::TextosIncorporadosFormas, true};
  // The preferences and print questions centred on 36 characters.
  d.rellenoPreguntas = {18, 2};
  // The patient comes from the link file only.
  d.idDesdePrefe = false;
  // Distance, presentations, presentation time, border thickness.
  const auto& l = formas::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 1, 0},
                         {240, l[1].maximo, l[1].minimo, 1, 0},
                         {353, l[2].maximo, l[2].minimo, 0.1, 1},
                         {354, l[3].maximo, l[3].minimo, 1, 0}};
  d.panelDatos.campos[1].tipo = TipoDato::Entero;
  d.panelDatos.campos[3].tipo = TipoDato::Entero;
  d.panelDatos.filaOrden = false;
  // Opposite colours and the model's side, switched by a click on their row.
  d.panelDatos.opciones = {355, 357};
  d.panelDatos.filaLetra = false;
  d.componentes.selectorLetra = false;
  // Background, the figures' fill and their border; the swap flag
  // exchanges the two figure colours.
  d.modosColor.roles = {{0, 171}, {3, 162}, {6, 339}};
  // The fill and border captions stay in place whatever the swap; a colour
  // picked for a role goes where its swatch shows it.
  d.modosColor.captionSigueColor = false;
  d.modosColor.asignaSigueColor = true;
  // Eleven places on the toolbar, return at the left and start at the right.
  d.barra.puestos = formas::PuestosBarraFormas();
  d.barra.medidas = &formas::MedidasBarraFormas;
  d.conmutadores.visibles = {};
  // The column top down: pause, sound, opposite colours, border, model
  // right, level.
  using F = FormFormas;
  d.conmutadores.orden = {int{F::Pausa}, int{F::Sonido}, int{F::Opuestos}, int{F::Borde}, int{F::Dcha}, int{F::Nivel}};
  // The option pictures are drawn in code, in their two states; the
  // level's lettering follows the language.
  const auto v = [](const char* texto, int linea, std::function<QPixmap()> dibujo,
                    std::function<QPixmap()> ingles = {}) {
    ValorOpcion valor{QString(), QString::fromUtf8(texto), linea};
    valor.dibujo = std::move(dibujo);
    valor.dibujoIngles = std::move(ingles);
    return valor;
  };
  const auto pausa = [](int k) { return [k] { return IconoConmutador(Conmutador::Pausa, k, 0); }; };
  const auto nivel = [](int k, int lengua) { return [k, lengua] { return IconoNivel(k, lengua); }; };
  d.conmutadores.opciones = {
      {QStringLiteral("CmdPausa"), {v("-", 246, pausa(0)), v("P", 247, pausa(1))}},
      {QStringLiteral("CmdSonido"), {v("-", 145, [] { return IconoAltavoz(0); }), v("S", 35, [] { return IconoAltavoz(1); })}},
      {QStringLiteral("CmdNivel"), {v("B", 146, nivel(0, 0), nivel(0, 1)), v("A", 149, nivel(1, 0), nivel(1, 1))}},
      {QStringLiteral("CmdOpuestos"),
       {v("=", 344, [] { return IconoColoresOpuestos(0); }), v("<>", 345, [] { return IconoColoresOpuestos(1); })}},
      {QStringLiteral("CmdBorde"), {v("-", 338, [] { return IconoBorde(0); }), v("[]", 339, [] { return IconoBorde(1); })}},
      {QStringLiteral("CmdDcha"),
       {v("<", 347, [] { return IconoModeloDerecha(0); }), v(">", 348, [] { return IconoModeloDerecha(1); })}}};
  // Every press of the preview button shows the next shape.
  d.vistaPrevia.pulsacion = DescripcionVistaPrevia::Pulsacion::Enciende;
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Formas");
  // Number of trials, mean vertical error, mean horizontal error, repetitions.
  d.panelResultados.filas = {{0, 3}, {1, 0}, {2, 1}, {3, 2}};
  d.preguntaGrabar.requiereID = true;
  // The save question centred on 36 characters.
  d.preguntaGrabar.pregunta = {18, 2};
  d.preguntaGrabar.nombre = {18, 2};
  // Lines that hold other programs' texts.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 217, "Espere...", "Wait..."},
                     {TextoPropio::Tabla::Idioma, 243, "Pulse para continuar", "Click to continue"},
                     {TextoPropio::Tabla::Idioma, 294, "Error horizontal", "Horizontal error"},
                     {TextoPropio::Tabla::Idioma, 295, "Error vertical", "Vertical error"},
                     {TextoPropio::Tabla::Idioma, 340, "Repeticiones", "Repeat"},
                     {TextoPropio::Tabla::Idioma, 347, "Izquierda", "Left"},
                     {TextoPropio::Tabla::Idioma, 348, "Derecha", "Right"},
                     {TextoPropio::Tabla::Idioma, 353, "Tiempo de presentación", "Presentation Time"},
                     {TextoPropio::Tabla::Idioma, 146, "Básico", "Basic"},
                     {TextoPropio::Tabla::Idioma, 149, "Avanzado", "Advanced"},
                     {TextoPropio::Tabla::Idioma, 162, "Relleno", "Shape"},
                     {TextoPropio::Tabla::Idioma, 75, "Menú", "Menu"},
                     {TextoPropio::Tabla::Idioma, 114, "Número de ficheros < 2", "Number of files less than 2"},
                     {TextoPropio::Tabla::Idioma, 115, "Imposible gráfico de progreso", "Unable to make progress graph"},
                     {TextoPropio::Tabla::Idioma, 176, "Seleccione un color pulsando en un Borde y en el destino",
                      "To select a color, click on a square, then in destiny"}};
  // A search of every patient brings the older files to the current layout.
  d.busca.paso = AjustesBusca::Paso::MientrasBuscaTodos;
  d.progreso = {31, 3};
  return d;
}

}  // namespace

// PrefeFormas read and written by the shell, which keeps a damaged file
// aside before the defaults are written.
class FormFormas::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormFormas& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = formas::LeePrefeFormas(bytes);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = formas::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    return formas::BytesPrefeFormas(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  void TrasLeer() override {
    m_form.m_enCurso = false;
    m_form.vistaAjustes()->Fija(false);
  }
  // The settings and results in force when the search or the chart opened.
  // Pause, opposite colours, border and eye are left as the file viewed
  // set them.
  void Conserva(Instantanea& i) override {
    i.Conserva([this] { return m_form.Recoge(); }, [this](const formas::PrefeFormas& p) { m_repuesto = p; });
    i.Conserva(m_form.m_cuentas);
  }
  void Repuesto() override {
    formas::PrefeFormas p = m_repuesto;
    formas::AjustesFormas a = formas::AjustesDe(p.opciones);
    const formas::AjustesFormas& ahora = m_form.m_ajustes;
    a.pausa = ahora.pausa;
    a.opuestos = ahora.opuestos;
    a.borde = ahora.borde;
    a.ojo = m_form.codigoOjo();
    p.opciones = formas::OpcionesDe(a);
    m_form.AplicaPrefe(p);
    m_form.CalculaResultados();
    m_form.DibujaMuestra(false);
  }

 private:
  FormFormas& m_form;
  formas::PrefeFormas m_enUso;
  formas::PrefeFormas m_repuesto = formas::PrefeDefecto();
};

FormFormas::FormFormas(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionFormas(), std::move(entorno), padre), m_fases(this, Fase::Parada, [](Fase) {}) {
  setObjectName(QStringLiteral("FormFormas"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  auto formato = std::make_unique<formas::FormatoFormas>();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  formato->FijaResumen([this](const formas::ResultadoFormas& r) { return ComponeResumen(r.cuentas()); });
  formato->FijaColor0([this] {
    std::array<int, 9> c = formas::ColoresDefecto()[1];
    if (ModosColor* modos = modosColor()) {
      const TablaColores& t = modos->tabla();
      for (int i = 0; i < 9; ++i) c[i] = t[1][i];
    }
    return c;
  });
  usaFormatoResultados(std::move(formato));
  // The chart: the mean horizontal and vertical errors, signed, with the
  // zero line; one curve at least stays ticked.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series = {{t.Idioma(294) + QStringLiteral(" (%)"), QColor(0, 0, 192), QStringLiteral("##0.0"), 30},
                {t.Idioma(295) + QStringLiteral(" (%)"), QColor(0, 128, 0), QStringLiteral("##0.0"), 38}};
    c.escala = EscalaProgreso::EnterosPorSeries;
    c.eleccion = EleccionSeries::Varias;
    c.lineaCero = true;
    c.suavizada = false;
    c.fondo = QColor(233, 237, 244);
    c.tituloVarias = t.Idioma(341);
    ficheros = {t.Idioma(256), t.Idioma(342), t.Idioma(343)};
  });
  ConservaEnInstantanea(m_cuentas);

  m_formas = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_formas->setObjectName(QStringLiteral("Formas"));
  m_formas->hide();
  m_formas->setMouseTracking(true);
  connect(m_formas, &LienzoEjercicio::MouseDown, this, &FormFormas::Formas_MouseDown);
  connect(m_formas, &LienzoEjercicio::MouseArrastra, this,
          [this](int, double x, double y) { Formas_MouseMove(x, y); });
  m_fases.FijaSuperficie(m_formas);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormFormas::Campo_MouseDown);

  const auto etiqueta = [](QWidget* padre, const char* nombre, double puntos) {
    auto* l = new EtiquetaClic(padre);
    l->setObjectName(QLatin1String(nombre));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSizeF(puntos);
    l->setFont(letra);
    return l;
  };
  m_listo = etiqueta(m_formas, "Listo", 24);
  m_listo->setText(QStringLiteral("Preparado"));
  m_listo->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_listo->hide();
  m_lblNum = etiqueta(m_formas, "LblNum", 13.5);
  m_lblNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_lblNum->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_lblNum->hide();
  auto* respuesta = new PanelPulsable(QStringLiteral("Respuesta"), m_formas);
  m_frmRespuesta = respuesta;
  connect(respuesta, &PanelPulsable::MouseDown, this, [this](double, double) { Respuesta_Click(); });
  m_califica = etiqueta(respuesta, "Califica", 20);
  m_califica->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_lbx = etiqueta(respuesta, "LBX", 14);
  m_lbx->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_lby = etiqueta(respuesta, "LBY", 14);
  connect(m_lby, &EtiquetaClic::Click, this, &FormFormas::Respuesta_Click);
  for (int k = 0; k < 2; ++k) {
    m_pulse[k] = etiqueta(respuesta, "Pulse", 12);
    connect(m_pulse[k], &EtiquetaClic::Click, this, &FormFormas::Respuesta_Click);
  }
  m_pulse[0]->setText(QStringLiteral("Pulse para continuar"));
  m_pulse[1]->setText(QStringLiteral("Espere..."));
  respuesta->hide();
  m_tablero = new TableroFormas(m_formas);
  connect(m_tablero, &TableroFormas::Pulsado, this, &FormFormas::Tablero_MouseDown);
  connect(m_tablero->OK(), &EtiquetaClic::Click, this, &FormFormas::OK_Click);
  connect(m_tablero->Fin(), &EtiquetaClic::Click, this, &FormFormas::Fin_Click);

  for (QTimer* t : {&m_auto, &m_respera, &m_espera, &m_relojEspera}) {
    t->setTimerType(Qt::PreciseTimer);
    t->setSingleShot(true);
  }
  m_auto.setInterval(20);
  m_espera.setInterval(2000);
  m_relojEspera.setInterval(20);
  connect(&m_auto, &QTimer::timeout, this, &FormFormas::Auto_Timer);
  connect(&m_respera, &QTimer::timeout, this, &FormFormas::Respera_Timer);
  connect(&m_espera, &QTimer::timeout, this, &FormFormas::Espera_Timer);
  connect(&m_relojEspera, &QTimer::timeout, this, &FormFormas::RelojEspera_Timer);

  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k, int valor) {
    if (FijaOpcion(k, valor)) ActualizaBotones();
  });
  PanelDatos* datos = panelDatos();
  connect(datos, &PanelDatos::opcionPulsada, this, &FormFormas::FrmDatos_Opcion);
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { DibujaMuestra(false); });
  // While the slider is dragged only the border thickness redraws the preview.
  connect(datos, &PanelDatos::datoDeslizado, this, [this](int fila) {
    if (fila == 3) DibujaMuestra(false);
  });
  connect(vistaAjustes(), &VistaPrevia::pulsada, this, [this] {
    AplicaColores();
    DibujaMuestra(true);
  });
  connect(this, &FormEjercicio::coloresAplicados, this, [this] { DibujaMuestra(false); });
  FrmResultados()->installEventFilter(this);
}

// The preview box stands below the results panel where that lies over its
// place, so it follows the panel as the shell moves, shows or hides it.
bool FormFormas::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FrmResultados() && !m_enCurso &&
      (evento->type() == QEvent::Move || evento->type() == QEvent::Show || evento->type() == QEvent::Hide))
    DibujaMuestra(false);
  return FormEjercicio::eventFilter(objeto, evento);
}

FormFormas::~FormFormas() = default;

QString FormFormas::Texto(int linea) const { return textos().Idioma(linea); }

double FormFormas::ValorDato(int k) const { return Rdecimal(TextoDato(k)); }

void FormFormas::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormFormas::AplicaPrefe(const formas::PrefeFormas& p) {
  m_cargandoFormas = true;
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, TextoLocal(Rdecimal(p.datos[k])));
  }
  if (ValorDato(3) < 1) FijaTextoDato(3, QStringLiteral("1"));
  m_ajustes = formas::AjustesDe(p.opciones);
  const std::array<int, 6> valores = {m_ajustes.pausa, m_ajustes.sonido, m_ajustes.nivel,
                                      m_ajustes.opuestos, m_ajustes.borde, m_ajustes.dcha};
  for (int k = 0; k < 6; ++k) conmutadores()->FijaValorOpcion(k, valores[k]);
  if (ModosColor* modos = modosColor()) {
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 9; ++i) tabla[modo][i] = p.colores[modo][i];
    modos->tabla() = tabla;
  }
  FijaCambioColores(p.cambio);
  FijaModoColor(m_ajustes.modoColor);
  FijaOjo(m_ajustes.ojo);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  m_cargandoFormas = false;
}

formas::PrefeFormas FormFormas::Recoge() const {
  formas::PrefeFormas p = m_prefe;
  p.id = IDPaciente();
  for (int k = 0; k < kDatos; ++k) {
    p.datos[k] = TextoDato(k);
    p.limites[k] = panelDatos()->limites(k);
  }
  formas::AjustesFormas a = m_ajustes;
  a.modoColor = modoColor();
  a.ojo = codigoOjo();
  p.opciones = formas::OpcionesDe(a);
  p.cambio = cambioColores();
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) p.colores[modo][i] = tabla[modo][i];
  return p;
}

// Phase 2 as the shell runs it, then the program's texts, the file the
// link names, and the first preview.
void FormFormas::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  FijaTextosFormas();
  if (sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  DibujaMuestra(true);
}

bool FormFormas::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosFormas();
  return true;
}

void FormFormas::FijaTextosFormas() {
  if (!Texto(323).isEmpty()) m_listo->setText(Texto(323));
  if (!Texto(243).isEmpty()) m_pulse[0]->setText(Texto(243));
  if (!Texto(217).isEmpty()) m_pulse[1]->setText(Texto(217));
  m_tablero->FijaTextos(QStringLiteral("OK"), Texto(177).isEmpty() ? QStringLiteral("Fin") : Texto(177));
  panelDatos()->FijaCaption(2, Texto(353) + QStringLiteral(" (s)"));
  const std::array<QString, 4> captions = {Texto(688), QStringLiteral("% ") + Texto(295),
                                           QStringLiteral("% ") + Texto(294), Texto(340)};
  for (int k = 0; k < 4; ++k) LabelR(k)->setText(captions[k]);
}

bool FormFormas::FijaOpcion(int k, int valor) {
  switch (k) {
    case Pausa: m_ajustes.pausa = valor; break;
    case Sonido: m_ajustes.sonido = valor; break;
    case Nivel: m_ajustes.nivel = valor; break;
    case Opuestos: m_ajustes.opuestos = valor; break;
    case Borde: m_ajustes.borde = valor; break;
    case Dcha: m_ajustes.dcha = valor; break;
    default: return false;
  }
  return true;
}

// The option rows of the data panel flip opposite colours (row 0) and the
// model's side (row 1), as their toggles do.
void FormFormas::FrmDatos_Opcion(int j) {
  const int k = j == 0 ? Opuestos : Dcha;
  panelDatos()->OcultaDeslizador();
  const int valor = 1 - conmutadores()->valorOpcion(k);
  conmutadores()->FijaValorOpcion(k, valor);
  FijaOpcion(k, valor);
  ActualizaBotones();
}

void FormFormas::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  PanelDatos* datos = panelDatos();
  datos->FijaCaption(datos->filaOpcion(0), Texto(m_ajustes.opuestos == 1 ? 356 : 355));
  datos->FijaCaption(datos->filaOpcion(1), Texto(m_ajustes.dcha == 1 ? 358 : 357));
  DibujaMuestra(true);
}

// Closing the panels also stops the pad's resizing.
void FormFormas::OcultaPaneles() {
  FormEjercicio::OcultaPaneles();
  m_auto.stop();
}

}  // namespace zev
