// Start-up, preferences, texts, theme and toggles of the fusional vergence
// test.

#include "FormVergencias.h"

#include "PanelResultadosVergencias.h"
#include "TextosVergencias.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "GraficoProgreso.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QLabel>

namespace zev {
namespace {

DescripcionEjercicio DescripcionVergencias() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Vergencias");
  d.carpetaResultados = QStringLiteral("Vergencias");
  d.etiquetaPreset = QStringLiteral("Ver");
  d.ayuda = {QStringLiteral("ZEV_Vergencias"), FormaAyuda::SoloDiapositivas, QStringLiteral(".jpg"), PasoAyuda::AlSoltar,
             false};
  d.lineaTitulo = 123;
  d.minimoGeneral = 307;
  d.minimoIdioma = 593;
  d.intervaloInicioMs = 40;
  // Of line 2 of Comunes only the beep: its duration, its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, target size, line thickness, pulses, light, speed, keyboard
  // step; the speed and the step move by tenths.
  d.panelDatos.campos = {{64, 600, 25, 10, 0},  {589, 100, 2, 1, 0},   {300, 25, 1, 1, 0},  {301, 25, 0.5, 1, 1},
                         {302, 90, 10, 1, 0},   {590, 1, 0.02, 0.1, 2}, {591, 2, 0.1, 0.1, 1}};
  for (const int k : {0, 3, 5, 6}) d.panelDatos.campos[k].minimoPositivo = true;
  d.panelDatos.filaOrden = false;
  // The speed (automatic mode) and the keyboard step take turns in one
  // band; then the three switch rows: blur measured, base, orientation.
  d.panelDatos.camposEnTurno = {5, 6};
  d.panelDatos.opciones = {593, 186, 507};
  // Ten bands: the title and nine rows (the speed and the step share one).
  d.panelDatos.bandas = 10;
  d.panelDatos.filaLetra = false;
  d.componentes = {false, false, true, false};
  // Ten places from the right end, each with its tip.
  d.barra.puestos = {{Boton::Inicio, 0},  {Boton::Ayuda, 8}, {Boton::Prefe, 7}, {Boton::Imprime, 6},
                     {Boton::Progreso, 5}, {Boton::Lee, 4},   {Boton::Graba, 3}, {Boton::Borra, 2},
                     {Boton::Ajustes, 1}, {Boton::Vuelve, 9}};
  d.barra.medidas = MedidasBarraCentrada;
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.conmutadores.visibles = {};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdAuto"), {ValorDe("ImgAuto0.png", "M", 317), ValorDe("ImgAuto1.png", "A", 318)}},
      {QStringLiteral("CmdBlanco"),
       {ValorDe("ImgBla0.png", "[ ]", 412), ValorDe("ImgBla1.png", "O", 411), ValorDe("ImgBla2.png", "A", 452),
        ValorDe("ImgBla3.png", "X", 452), ValorDe("ImgBla4.png", "E", 452)}},
      {QStringLiteral("CmdSonido"), {ValorDe("ImgSon0.png", "-", 145), ValorDe("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdLeyendas"), {ValorDe("ImgLey0.png", "-", 201), ValorDe("ImgLey1.png", "L", 202)}},
      {QStringLiteral("CmdVertical"), {ValorDe("ImgVerH.png", "H", 277), ValorDe("ImgVerV.png", "V", 278)}},
      {QStringLiteral("CmdFiltro"), {ValorDe("ImgFil1.png", "OI", 280), ValorDe("ImgFil0.png", "OD", 281)}},
      {QStringLiteral("CmdFlash"),
       {ValorDe("ImgFla0.png", "0", 284), ValorDe("ImgFla1.png", "R", 285), ValorDe("ImgFla2.png", "C", 286),
        ValorDe("ImgFla3.png", "RC", 287)}}};
  // The question right-aligned on 33 columns and the name on 30; saving
  // needs a patient.
  d.preguntaGrabar = {{33, 1}, {30, 1}, true};
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {}};
  d.busca.listaFijaPaciente = true;
  // The format pass writes every listed file again from its own values.
  d.busca.reescribeTodos = true;
  d.busca.nombraIlegibles = true;
  // Lines that hold other programs' texts: the base row's word, the unit's
  // whole name, and the filter words, whose 0 is the red filter before the
  // left eye here.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 186, "Medida", "Measurement"},
                     {TextoPropio::Tabla::Idioma, 296, "Dioptrías prismáticas", "Prism diopters"},
                     {TextoPropio::Tabla::Idioma, 280, "Rojo en OI", "Red in L.E."},
                     {TextoPropio::Tabla::Idioma, 281, "Rojo en OD", "Red in R.E."},
                     {TextoPropio::Tabla::Idioma, 91, "Si", "Yes"}};
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &vergencias::TablasIncorporadas};
  d.tema.cabeza = QColor(37, 40, 80);
  d.prefeDefecto = vergencias::DefectoVergencias().p;
  d.progreso = {51, 3};
  return d;
}

int EnteroDe(const Valor& v, int defecto) {
  const auto n = EnteroDeValor(v);
  return n ? *n : defecto;
}

}  // namespace

// PrefeVergencias (or the session's preset) read by the shell; always
// written to the plain PrefeVergencias. The test's colours are the
// additive set of Color0.
class FormVergencias::Prefe final
    : public FormatoPrefeFunciones<vergencias::FicheroVergencias, vergencias::LeeFicheroVergencias,
                                   vergencias::BytesFicheroVergencias, vergencias::DefectoVergencias> {
 public:
  explicit Prefe(FormVergencias& form) : m_form(form) {}
  Destino destino() const override { return Destino::Propio; }
  bool DiceDefecto() const override { return true; }
  std::optional<QString> TextoGrabado() const override { return m_form.Mensaje(10); }
  void TrasLeer() override { m_form.LeeColor0(); }

 protected:
  bool AplicaDe(const vergencias::FicheroVergencias& f) override {
    m_form.AplicaFichero(f);
    return true;
  }
  vergencias::FicheroVergencias Recoge() const override { return m_form.RecogeFichero(estado()); }

 private:
  FormVergencias& m_form;
};

FormVergencias::FormVergencias(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionVergencias(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormVergencias"));
  auto prefe = std::make_unique<Prefe>(*this);
  m_prefe = prefe.get();
  usaFormatoPrefe(std::move(prefe));
  auto panel = std::make_unique<vergencias::PanelResultadosVergencias>(this);
  m_panel = panel.get();
  usaPanelResultados(std::move(panel));
  auto formato = std::make_unique<vergencias::FormatoVergencias>();
  m_formato = formato.get();
  m_formato->FijaCorrida([this] { return ComponeCorrida(); });
  m_formato->FijaRecompone([this](vergencias::ResultadoVergencias& r) { RecomponeFichero(r); });
  usaFormatoResultados(std::move(formato));
  AjustaProgreso();
  connect(FrmProgreso(), &PanelProgreso::SelectorPulsado, this, &FormVergencias::OptCondicion_Click);
  m_fichero = vergencias::DefectoVergencias();
  CreaControles();
  // What the search and the chart put back besides the shell's settings:
  // the measures of the four conditions, the orientation and base, the
  // flash switches and the values of the file.
  ConservaEnInstantanea(m_medidas);
  ConservaEnInstantanea(m_hayH);
  ConservaEnInstantanea(m_hayV);
  ConservaEnInstantanea(m_orientacion);
  ConservaEnInstantanea(m_base);
  ConservaEnInstantanea(m_fichero);
}

FormVergencias::~FormVergencias() = default;

void FormVergencias::CreaControles() {
  m_parpadeo = new Parpadeo(this);
  connect(m_parpadeo, &Parpadeo::Encendido, this, [this] {
    m_verdeOn = m_rojoOn = true;
    PintaCampo();
  });
  connect(m_parpadeo, &Parpadeo::Apagado, this, [this] {
    const int flash = opcion(Flash);
    if (flash == 2 || flash == 3) m_verdeOn = false;
    if (flash == 1 || flash == 3) m_rojoOn = false;
    PintaCampo();
  });
  for (QTimer* t : {&m_mueve, &m_pasa, &m_cambia}) t->setTimerType(Qt::PreciseTimer);
  m_mueve.setInterval(50);
  m_pasa.setInterval(30);
  m_cambia.setInterval(1000);
  m_cambia.setSingleShot(true);
  connect(&m_mueve, &QTimer::timeout, this, &FormVergencias::Mueve_Timer);
  connect(&m_pasa, &QTimer::timeout, this, &FormVergencias::Pasa_Timer);
  connect(&m_cambia, &QTimer::timeout, this, &FormVergencias::Cambia_Timer);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormVergencias::Campo_MouseDown);
  connect(Campo(), &LienzoEjercicio::MouseArrastra, this,
          [this](int botones, double x, double) { Campo_MouseMove(botones, x); });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, &FormVergencias::FilaOpcion_Click);
  const auto redibuja = [this] {
    if (!m_corriendo) DibujaMuestra();
  };
  connect(panelDatos(), &PanelDatos::datoEscrito, this, redibuja);
  connect(panelDatos(), &PanelDatos::datoDeslizado, this, redibuja);
  connect(panelDatos(), &PanelDatos::datoPasado, this, redibuja);
  for (int k = 0; k < 3; ++k) {
    m_lbl[k] = new QLabel(Campo());
    m_lbl[k]->setObjectName(QStringLiteral("LbL%1").arg(k));
    m_lbl[k]->setAttribute(Qt::WA_TranslucentBackground);
    m_lbl[k]->hide();
  }
  // The instruction panel: the program and condition, six lines at a third
  // of its height and a tenth apart, and the line at its foot.
  m_aviso = new Aviso({3, 10, 13, 16, 19, 22, 25, 28}, this);
  // The first screen never shows the notice: its letter waits for it.
  m_aviso->LetraAlColocar();
  m_aviso->setObjectName(QStringLiteral("Maviso"));
  m_aviso->FijaPartes(30);
  connect(m_aviso, &Aviso::Pulsado, this, [this] {
    m_aviso->hide();
    DevuelveFoco();
  });
  m_aviso->hide();
}

// The eye caption names both eyes: the test has no eye of its own.
void FormVergencias::MuestraOjo() { FijaCaptionOjo(textos().Idioma(106)); }

int FormVergencias::opcion(Opcion o) const { return conmutadores()->valorOpcion(o); }

bool FormVergencias::mideBorroso() const { return EnteroDe(m_fichero.p[25], 0) == 1; }
void FormVergencias::FijaMideBorroso(bool mide) { m_fichero.p[25] = Valor::Numero(mide ? 1 : 0); }

double FormVergencias::ValorDato(int k) const { return Rdecimal(TextoDato(k), kDecimalDoble).valor(); }

void FormVergencias::AplicaFichero(const vergencias::FicheroVergencias& f) {
  m_ocupado = true;
  m_fichero = f;
  if (IDPaciente().isEmpty()) FijaIDPaciente(f.id);
  panelDatos()->RestableceLimites();
  const vergencias::LimitesVergencias& limites = f.limites ? *f.limites : vergencias::LimitesDefecto();
  for (int k = 0; k < vergencias::kFilasDatos; ++k) panelDatos()->FijaLimites(k, limites[k]);
  for (int k = 0; k < vergencias::kFilasDatos; ++k)
    FijaTextoDato(k, TextoLocal(Rdecimal(f.p[k].texto(), kDecimalDoble).valor()));
  if (ValorDato(6) == 0) FijaTextoDato(6, QStringLiteral("1"));
  // A pulse rate of 0 or below would divide by nothing: it is held to its
  // row's limits.
  const Limites& pulsos = panelDatos()->limites(3);
  if (ValorDato(3) <= 0) FijaTextoDato(3, TextoLocal(pulsos.minimo > 0 ? pulsos.minimo : 0.5));
  const auto modo = [&](int slot, int maximo, int defecto) {
    const int v = EnteroDe(f.p[slot], defecto);
    return v >= 0 && v <= maximo ? v : defecto;
  };
  conmutadores()->FijaValorOpcion(Flash, modo(19, 3, 0));
  conmutadores()->FijaValorOpcion(Blanco, modo(20, 4, 4));
  conmutadores()->FijaValorOpcion(Filtro, modo(21, 1, 1));
  conmutadores()->FijaValorOpcion(Automatico, modo(22, 1, 1));
  conmutadores()->FijaValorOpcion(Leyendas, modo(23, 1, 0));
  conmutadores()->FijaValorOpcion(SonidoOpcion, modo(24, 1, 1));
  conmutadores()->FijaValorOpcion(Vertical, m_orientacion);
  m_fichero.p[25] = Valor::Numero(modo(25, 1, 0));
  m_recentra = true;
  m_ocupado = false;
}

// The data boxes' texts, the additive colours in use and the modes; the
// carried values and the recorded screen (P26, P27) stay as read.
vergencias::FicheroVergencias FormVergencias::RecogeFichero(const vergencias::FicheroVergencias& base) const {
  vergencias::FicheroVergencias f = base;
  f.id = IDPaciente();
  for (int k = 0; k < vergencias::kFilasDatos; ++k) f.p[k] = Valor::Texto(TextoDato(k));
  for (int i = 0; i < 9; ++i) f.p[10 + i] = Valor::Numero(m_color1[i]);
  f.p[19] = Valor::Numero(opcion(Flash));
  f.p[20] = Valor::Numero(opcion(Blanco));
  f.p[21] = Valor::Numero(opcion(Filtro));
  f.p[22] = Valor::Numero(opcion(Automatico));
  f.p[23] = Valor::Numero(opcion(Leyendas));
  f.p[24] = Valor::Numero(opcion(SonidoOpcion));
  f.p[25] = m_fichero.p[25];
  vergencias::LimitesVergencias limites{};
  for (int k = 0; k < vergencias::kFilasDatos; ++k) limites[k] = panelDatos()->limites(k);
  f.limites = limites;
  return f;
}

// Color0 lines 4 to 6 are the test's colours: background, red, green.
// Without the file the built-in additive colours stand and a message says
// so.
void FormVergencias::LeeColor0() {
  m_faltaColor0 = !LeeFilasColor0(carpetas().pref + QStringLiteral("Color0"), {&m_color0, &m_color1}, 1,
                                  FilaDeValores(vergencias::DefectoVergencias().p));
}

void FormVergencias::CreaResultados() {
  const QString carpeta = CarpetaResultadosEjercicio();
  if (!ExisteCarpeta(carpeta)) CreaCarpeta(carpeta);
}

void FormVergencias::RelojInicio_Timer() {
  m_ocupado = true;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_ocupado = false;
  m_corriendo = false;
  Campo()->setCursor(PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroWorth.png")));
  Campo()->show();
  m_recentra = true;
  ActualizaBotones();
  if (m_faltaColor0) AvisaError(TextoFaltaColor0(lengua()));
  if (numeroDiapositivas() == 0)
    AvisaError(textos().Propio("No se puede leer la carpeta de ayuda: la prueba sigue sin ayuda.",
                               "The help folder cannot be read: the test goes on without help."));
  // A file handed over by the menu is read and shown; a session opens none.
  if (!enSesion() && sesionEnlace().fichero && !sesionEnlace().fichero->isEmpty())
    AbreFicheroEnlace(*sesionEnlace().fichero);
  // A standard session starts the test at once.
  if (enSesion() && sesionEstandar()) MuestraAviso();
  update();
}

bool FormVergencias::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosVergencias();
  AvisaDefectoAplicado({}, Mensaje(18), {});
  return true;
}

QString FormVergencias::PalabraBase(int orientacion, int base) const {
  static constexpr std::array<std::array<int, 2>, 2> kLineas = {{{271, 270}, {268, 267}}};
  return textos().Idioma(kLineas[orientacion == 1][base == 1]);
}

void FormVergencias::FijaTextosVergencias() {
  const TextosEjercicio& t = textos();
  const auto I = [&t](int k) { return t.Idioma(k); };
  FijaMensaje(6, I(497));
  FijaMensaje(7, I(498));
  FijaMensaje(8, I(499));
  FijaMensaje(9, I(502));
  FijaMensaje(10, I(51));
  FijaMensaje(13, I(503));
  FijaMensaje(14, I(504));
  const auto trasBlanco = [](const QString& s) {
    const qsizetype i = s.indexOf(u' ');
    return i < 0 ? s : s.mid(i + 1);
  };
  FijaMensaje(15, QStringLiteral("B ") + trasBlanco(I(505)) + QStringLiteral(" (") + I(32) + u')');
  FijaMensaje(16, QStringLiteral("B ") + trasBlanco(I(506)) + QStringLiteral(" (") + I(32) + u')');
  FijaMensaje(18, I(52));
  FijaMensaje(19, I(186) + QStringLiteral(": "));
  FijaMensaje(20, I(592).isEmpty() ? QString() : u' ' + I(592) + QStringLiteral("/s"));
  FijaMensaje(21, I(114));
  FijaMensaje(22, I(115));
  FijaCaptionOjo(I(106));
  panelDatos()->FijaCaption(6, I(591) + QStringLiteral(" (") + I(592) + u')');
  // The instruction lines of both modes; the built-in sets have none.
  const auto grupos = textosIncorporadosEnUso()
                          ? std::nullopt
                          : LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  for (int k = 0; k < 12; ++k)
    m_instrucciones[k] = grupos && 67 + k <= grupos->size() ? (*grupos)[66 + k] : QString();
  m_aviso->FijaTexto(7, I(234));
}

void FormVergencias::AplicaTema() {
  FormEjercicio::AplicaTema();
  const double H = AltoPantallaTwips();
  const double E = RedondeaPar(0.045 * H);
  const double F = RedondeaPar(1.6 * E);
  const double G = 2 * E;
  const double a = static_cast<double>(DivEntera(G - F, 2).value_or(0));
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), H);
  // The side column down the left edge, from under the toolbar.
  const double arriba = E + G + 360 * g.y;
  conmutadores()->Coloca(0.25 * G, arriba, G, F, a);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, 0.25 * G + G / 2 - GeometriaTw(tip).ancho / 2, arriba + (k + 1) * G);
  }
  const double abajoBarra = RedondeaPar(1.6 * E) + G;
  panelDatos()->MueveA(1.5 * G, abajoBarra + 360 * g.y);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(FrmResultados(), datos.izquierda + (datos.ancho + 240) * g.x, datos.arriba);
  if (!m_corriendo) DibujaMuestra();
}

// The switch rows of the data panel; a run in progress keeps its
// condition.
void FormVergencias::FilaOpcion_Click(int fila) {
  if (m_corriendo) return;
  if (fila == FilaBorroso) FijaMideBorroso(!mideBorroso());
  else if (fila == FilaBase) m_base = 1 - m_base;
  else if (fila == FilaOrientacion) conmutadores()->FijaValorOpcion(Vertical, 1 - opcion(Vertical));
  ActualizaBotones();
}

void FormVergencias::ActualizaBotones() {
  panelDatos()->OcultaDeslizador();
  if (!m_corriendo) m_orientacion = opcion(Vertical);
  PanelDatos* datos = panelDatos();
  datos->FijaCampoEnTurno(opcion(Automatico) == 1 ? 5 : 6);
  const TextosEjercicio& t = textos();
  datos->FijaCaption(datos->filaOpcion(FilaBorroso), t.Idioma(593) + QStringLiteral(": ") + t.Idioma(mideBorroso() ? 91 : 92));
  datos->FijaCaption(datos->filaOpcion(FilaBase), Mensaje(19) + Mensaje(13 + 2 * m_orientacion + m_base));
  datos->FijaCaption(datos->filaOpcion(FilaOrientacion), m_panel->FrmResul(m_orientacion)->text());
  // The letter targets' tips name their letter.
  const int blanco = opcion(Blanco);
  if (blanco >= 2 && conmutadores()->TipOpcion(Blanco)) {
    static constexpr std::array<const char*, 3> kLetras = {" A ", " X ", " E "};
    FijaTextoTip(conmutadores()->TipOpcion(Blanco), u' ' + textos().Idioma(452) + QString::fromLatin1(kLetras[blanco - 2]));
  }
  if (!m_corriendo) DibujaMuestra();
}

void FormVergencias::BorraResultados() {
  FormEjercicio::BorraResultados();
  BorraOrientacion();
}

}  // namespace zev
