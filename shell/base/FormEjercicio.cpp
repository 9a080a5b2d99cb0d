/*
 * Builds the exercise window and gives the rest of the shell access to its parts. The constructor
 * completes the outside-world functions, sets up the two start-up timers without starting them,
 * names the settings the snapshot keeps, and last of all creates the controls and joins their
 * signals to the form's handlers. Colour modes, font chooser and options panel exist only where
 * the description asks for them, so their pointers may stay null and the accessors further down
 * answer with fixed defaults instead. Questions and failures go through the functions in m_entorno
 * where these are set, and ending the program goes through Termina.
 */
#include "FormEjercicio.h"
#include "PrefeComun.h"

#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "CuadroFinal.h"
#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "PanelOpciones.h"
#include "SelectorLetra.h"
#include "VistaPrevia.h"

#include "Aplicacion.h"
#include "CaracteresID.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Dialogos.h"
#include "FiltroEventos.h"
#include "SistemaFicheros.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace zev {
namespace {


// Fills in only the function that needs no form. The two message functions need the form and its
// language, so the constructor adds them once the object exists. With termina filled here, Termina
// can call it without a test.
Entorno CompletaEntorno(Entorno e) {
  if (!e.termina) e.termina = [] { TerminaAplicacion(); };
  return e;
}

}  // namespace

// Members are built in the order the class declares them, not in the order written here: m_textos
// stands before m_finSesion, which takes a reference to it or reads it, and must stay there.
// AccionesFinSesion runs while the members declared after m_finSesion do not exist yet, so it must
// not use their values at that moment. The argument descripcion has been moved from; the body
// reads m_descripcion.
FormEjercicio::FormEjercicio(DescripcionEjercicio descripcion, Entorno entorno, QWidget* padre)
    : QWidget(padre), m_descripcion(std::move(descripcion)), m_entorno(CompletaEntorno(std::move(entorno))),
      m_finSesion(AccionesFinSesion(), m_textos) {
  m_creacion.start();
  setObjectName(QStringLiteral("FormEjercicio"));
  setWindowFlags(Qt::FramelessWindowHint);
  // The boxes speak the language the exercise runs in at the time.
  if (!m_entorno.avisaError)
    m_entorno.avisaError = [this](QWidget* p, const QString& t) { AvisaEnCaja(p, QString(), t, m_valoresComunes.idioma); };
  if (!m_entorno.informa)
    m_entorno.informa = [this](QWidget* p, const QString& t) { InformaEnCaja(p, QString(), t, m_valoresComunes.idioma); };
  setMouseTracking(true);
  // The defaults stand from the first moment, so prefe() gives usable values even before a
  // preferences file has been read.
  m_p = m_descripcion.prefeDefecto;
  m_relojCarga.setSingleShot(true);
  m_relojCarga.setTimerType(Qt::PreciseTimer);
  // A negative interval counts as none: -5 becomes 0, and 1500 stays 1500.
  m_relojCarga.setInterval(std::max(m_descripcion.intervaloCargaMs, 0));
  connect(&m_relojCarga, &QTimer::timeout, this, &FormEjercicio::RelojCarga_Timer);
  m_relojInicio.setObjectName(m_descripcion.arranque.nombreReloj);
  m_relojInicio.setSingleShot(true);
  // The first screen comes at the interval the design gives, not up to a
  // twentieth of it either side, as a coarse timer may fire.
  m_relojInicio.setTimerType(Qt::PreciseTimer);
  m_relojInicio.setInterval(m_descripcion.intervaloInicioMs);
  connect(&m_relojInicio, &QTimer::timeout, this, &FormEjercicio::RelojInicio_Timer);
  m_formatoPrefe = std::make_unique<PrefeComun>(*this);
  // What a results file shown changes, and the snapshot puts back.
  m_instantanea.Conserva(m_p);
  m_instantanea.Conserva(m_indiceLetra);
  m_instantanea.Conserva(m_orden);
  m_instantanea.Conserva(m_modoEjercicio);
  m_instantanea.Conserva(m_ojo);
  m_instantanea.Conserva(m_distancia);
  m_instantanea.Conserva(m_series);
  m_instantanea.Conserva(m_ficheroResultados);
  // Comes last because the controls are made from m_descripcion and their callbacks use the
  // members set above. The exercise's own constructor body has not run yet, so a virtual function
  // called directly in here would be the shell's version.
  CreaControles();
}

// The event filters of the boxes go first: the focus leaving a box while
// the window closes must not reach handlers of a form half destroyed.
FormEjercicio::~FormEjercicio() {
  // A copy of the list, because deleting a child takes it out of children() while the loop is
  // still running. Only filters that are direct children of the form are found. The other children
  // are deleted later by the QWidget destructor, when this class's members are already gone.
  const QObjectList hijos = children();
  for (QObject* hijo : hijos)
    if (auto* filtro = dynamic_cast<FiltroEventos*>(hijo)) delete filtro;
}

// The list holds bare pointers and does not own them; the Qt parent does. A control that is
// deleted before the form would leave a dangling entry, and one registered twice is listed twice.
void FormEjercicio::RegistraControl(QWidget* w) { m_controles.push_back(w); }

// The object name is what control() searches for, so it must be unique within the form.
QLabel* FormEjercicio::CreaEtiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  RegistraControl(l);
  return l;
}

EtiquetaClic* FormEjercicio::CreaBotonTexto(QWidget* padre, const QString& nombre) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  RegistraControl(b);
  return b;
}

// The order matters in two ways. Qt puts a new child above its earlier siblings, so moving a line
// changes which panel covers which. Some parts also need an earlier one: m_ayuda is handed
// m_funciones, and must come after it.
void FormEjercicio::CreaControles() {
  m_campo0 = new LienzoEjercicio(this);
  m_campo0->setObjectName(QStringLiteral("Campo0"));
  m_campo0->hide();
  // The pointer on the preview takes any tip away.
  m_campo0->setMouseTracking(true);
  connect(m_campo0, &LienzoEjercicio::MouseMove, this, &FormEjercicio::Form_MouseMove);
  CreaCabeza();
  CreaBarra();
  // Uses the same call as an exercise with a panel of its own. This one runs in the base
  // constructor, so the exercise's call comes second and its panel is the one that stays.
  usaPanelDatos(std::make_unique<PanelDatos>(m_descripcion.panelDatos, this));
  if (m_descripcion.componentes.modosColor) {
    m_modosColor = new ModosColor(m_descripcion.modosColor, this);
    connect(m_modosColor, &ModosColor::ModoCambiado, this, [this] { DibujaMuestra(); });
  }
  if (m_descripcion.componentes.selectorLetra) {
    m_selector = new SelectorLetra(this);
    connect(m_selector, &SelectorLetra::LetraLoca_Click, this, &FormEjercicio::LetraLoca_Click);
    connect(m_selector, &SelectorLetra::CmdOKL_Click, this, &FormEjercicio::CmdOKL_Click);
    connect(m_selector, &SelectorLetra::CmdCancelL_Click, this, &FormEjercicio::CmdCancelL_Click);
  }
  // The options panel stands where the exercise's own panel does.
  if (m_descripcion.panelOpciones.filas > 0) {
    m_panelOpciones = new PanelOpciones(m_descripcion.panelOpciones, this);
    m_panelPropio = m_panelOpciones->CTipo();
    connect(m_panelOpciones, &PanelOpciones::LetraPulsada, this, &FormEjercicio::AbreSelectorLetra);
  }
  usaPanelResultados(std::make_unique<PanelResultadosEjercicio>(m_descripcion.panelResultados, this));
  CreaPanelesPequenos();
  CreaCuadroFinal();
  m_campo = new LienzoEjercicio(this);
  m_campo->setObjectName(QStringLiteral("Campo"));
  m_campo->hide();
  m_entra = new CajaEntrada(this);
  // Keys typed during a run come in through this tiny box. It is not hidden as the canvases are,
  // since Qt gives no keyboard focus to a hidden widget.
  m_entra->setFixedSize(2, 2);
  connect(m_entra, &CajaEntrada::KeyPress, this, [this](int k, bool* t) { Entra_KeyPress(k, t); });
  connect(m_entra, &CajaEntrada::KeyDown, this, [this](int k) { Entra_KeyDown(k); });
  m_funciones = new EtiquetaClic(this);
  m_funciones->setObjectName(QStringLiteral("Funciones"));
  m_funciones->hide();
  m_ayuda = new AyudaEjercicio(this, m_funciones, m_descripcion.ayuda);
  connect(m_ayuda, &AyudaEjercicio::PaginaPulsada, this, [this] {
    // With any other stepping the signal is ignored here, so that a single click does not turn the
    // page twice.
    if (m_descripcion.ayuda.paso == PasoAyuda::AlSoltar) Ayuda_Click();
  });
  m_mensaje = new PanelMensaje(m_entorno.retardoMensajeMs, this);
  connect(m_mensaje, &PanelMensaje::Oculto, this, &FormEjercicio::mensajero_Oculto);
  // The place is given as a function because it depends on the size of the message, which is known
  // only when there is a text to show.
  m_mensaje->FijaLugar([this](QSize tamano) { return LugarMensaje(tamano); });
  CreaServicios();
}

void FormEjercicio::CreaCabeza() {
  m_cabeza = new QWidget(this);
  m_cabeza->setObjectName(QStringLiteral("Cabeza"));
  m_cabeza->setAttribute(Qt::WA_StyledBackground);
  m_lblID = CreaBotonTexto(m_cabeza, QStringLiteral("LblID"));
  m_lblID->setText(QStringLiteral("ID:"));
  connect(m_lblID, &EtiquetaClic::Click, this, &FormEjercicio::LblID_Click);
  m_id = CreaEtiqueta(m_cabeza, QStringLiteral("ID"));
  // This text is only in the label: m_idPaciente is still empty, and IDPaciente() says so until
  // FijaIDPaciente sets both. Code that needs the patient must not read the label.
  m_id->setText(QStringLiteral("W123456789"));
  m_cmdPrograma = CreaEtiqueta(m_cabeza, QStringLiteral("CmdPrograma"));
  m_ojoCaption = CreaBotonTexto(m_cabeza, QStringLiteral("Ojo"));
  connect(m_ojoCaption, &EtiquetaClic::Click, this, &FormEjercicio::Ojo_Click);
}

void FormEjercicio::CreaBarra() {
  m_barra = new BarraHerramientas(this, [this](QWidget* w) { RegistraControl(w); });
  for (int i = 0; i < kBotonesBarra; ++i) {
    const Boton b = static_cast<Boton>(i);
    // b is captured by value because the handler runs long after the loop variable has gone.
    connect(m_barra->BotonDe(b), &EtiquetaClic::MouseMove, this, [this, b] { Boton_MouseMove(b); });
    // The tip goes when the pointer leaves the button, where the window
    // may hear no move, and before the button's action (connected after
    // this, so run after it) opens a panel over it.
    connect(m_barra->BotonDe(b), &EtiquetaClic::Sale, this, &FormEjercicio::Form_MouseMove);
    connect(m_barra->BotonDe(b), &EtiquetaClic::Click, this, &FormEjercicio::Form_MouseMove);
  }
  // The handlers are called at the time of the click, when the whole object exists, so an
  // exercise's override of CmdInicio_Click or CmdGraba_Click is the one that runs although the
  // connection is made in the base constructor.
  auto conecta = [this](Boton b, auto manejador) { connect(m_barra->BotonDe(b), &EtiquetaClic::Click, this, manejador); };
  conecta(Boton::Inicio, [this] { CmdInicio_Click(); });
  conecta(Boton::Ajustes, [this] { CmdAjustes_Click(); });
  conecta(Boton::Borra, [this] { CmdBorra_Click(); });
  conecta(Boton::Graba, [this] { CmdGraba_Click(); });
  conecta(Boton::Prefe, [this] { CmdPrefe_Click(); });
  conecta(Boton::Ayuda, [this] { CmdAyuda_Click(); });
  conecta(Boton::Vuelve, [this] { CmdVuelve_Click(); });
  m_vistaAjustes = new VistaPrevia(m_descripcion.vistaPrevia, this);
  m_conmutadores = new PanelConmutadores(m_descripcion.conmutadores, this, [this](QWidget* w) { RegistraControl(w); });
  connect(m_conmutadores, &PanelConmutadores::Pulsado, this, [this](Conmutador c) { Conmutador_Click(c); });
  connect(m_conmutadores, &PanelConmutadores::Movido, this, [this](Conmutador c) { Conmutador_MouseMove(c); });
  connect(m_conmutadores, &PanelConmutadores::Salido, this, &FormEjercicio::Form_MouseMove);
  connect(m_conmutadores, &PanelConmutadores::OpcionMovida, this, [this] {
    // The labels are created only in the loop below. This is correct because the handler runs from
    // pointer events, after construction; called any earlier it would meet null pointers.
    for (QLabel* tip : m_texCmd) tip->hide();
  });
  for (int i = 0; i < static_cast<int>(m_texCmd.size()); ++i) {
    m_texCmd[i] = CreaEtiqueta(this, QStringLiteral("TexCmd%1").arg(i));
    // A tip that took the pointer would make the button under it see the pointer leave, which
    // hides the tip, and the two would then alternate.
    m_texCmd[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_texCmd[i]->hide();
  }
}

PanelPregunta* FormEjercicio::CreaPanelPregunta(const QString& nombre, const QString& mensaje, const QString& ok,
                                                const QString& cancela) {
  auto* panel = new PanelPregunta(nombre, mensaje, ok, cancela, this);
  // The casts give the list one element type, as the message and the buttons are of different
  // classes.
  for (QWidget* w : {static_cast<QWidget*>(panel->Mensa()), static_cast<QWidget*>(panel->BotonOK()),
                     static_cast<QWidget*>(panel->BotonCancela())})
    RegistraControl(w);
  return panel;
}

void FormEjercicio::CreaPanelesPequenos() {
  m_frmPrefe = CreaPanelPregunta(QStringLiteral("FrmPrefe"), QStringLiteral("MensaF"), QStringLiteral("CmdOKPrefe"),
                                 QStringLiteral("CmdCancelPrefe"));
  connect(m_frmPrefe, &PanelPregunta::Aceptada, this, &FormEjercicio::CmdOKPrefe_Click);
  connect(m_frmPrefe, &PanelPregunta::Cancelada, this, &FormEjercicio::CmdCancelPrefe_Click);
  m_frmGraba = CreaPanelPregunta(QStringLiteral("FrmGraba"), QStringLiteral("MensaG"), QStringLiteral("CmdOKGraba"),
                                 QStringLiteral("CmdCancelaG"));
  connect(m_frmGraba, &PanelPregunta::Aceptada, this, &FormEjercicio::CmdOKGraba_Click);
  connect(m_frmGraba, &PanelPregunta::Cancelada, this, &FormEjercicio::CmdCancelaG_Click);
}

void FormEjercicio::CreaCuadroFinal() {
  m_cuadroFinal = new CuadroFinal(this);
  for (int i = 0; i < 3; ++i) RegistraControl(m_cuadroFinal->Linea(i));
  for (QWidget* w : {m_cuadroFinal->BotonSi(), m_cuadroFinal->BotonNo(), m_cuadroFinal->BotonCancela()})
    RegistraControl(w);
  connect(m_cuadroFinal, &CuadroFinal::Si, this, &FormEjercicio::CmdSiF_Click);
  connect(m_cuadroFinal, &CuadroFinal::No, this, &FormEjercicio::CmdNoF_Click);
  connect(m_cuadroFinal, &CuadroFinal::Cancela, this, &FormEjercicio::CmdCancelF_Click);
}

// Both conditions are needed. With "Marca" and "Standard" in the description, a standard session
// gets Standard and any other gets Marca; if the standard folder is empty, both get Marca.
QString FormEjercicio::CarpetaResultadosEjercicio() const {
  if (m_sesionEnlace.estandar && !m_descripcion.carpetaResultadosEstandar.isEmpty())
    return RutaEn(m_carpetas.resultados, m_descripcion.carpetaResultadosEstandar);
  return RutaEn(m_carpetas.resultados, m_descripcion.carpetaResultados);
}

// Searches all levels below the form, and gives nullptr when no widget has that name.
QWidget* FormEjercicio::control(const QString& nombre) const { return findChild<QWidget*>(nombre); }

// The check comes before either assignment, so a refused ID leaves the patient and the caption in
// agreement. An empty ID passes without the check and clears both.
bool FormEjercicio::FijaIDPaciente(const QString& id) {
  if (!id.isEmpty() && !EsIDSeguro(id)) return false;
  m_idPaciente = id;
  m_id->setText(id);
  return true;
}

void FormEjercicio::MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2) {
  m_mensaje->Muestra(linea0, linea1, linea2);
}

// The session end is offered the text first; only when it does not take it is the user shown a
// message.
void FormEjercicio::AvisaError(const QString& texto) {
  if (!m_finSesion.GuardaFallo(texto)) m_entorno.avisaError(this, texto);
}

// The flag is set before the outside function is called, so a second call, even one made from
// inside it, returns at once. The timers are stopped so that no start-up phase begins afterwards.
// The function may return to its caller, which should then do no more work; terminado() tells.
void FormEjercicio::Termina() {
  if (m_terminado) return;
  m_terminado = true;
  m_relojCarga.stop();
  m_relojInicio.stop();
  m_mensaje->mensajero().stop();
  m_entorno.termina();
}

QLabel* FormEjercicio::CeldaBarra(Boton b) const { return m_barra->Celda(b); }
EtiquetaClic* FormEjercicio::BotonBarra(Boton b) const { return m_barra->BotonDe(b); }

int FormEjercicio::conmutador(Conmutador c) const { return m_conmutadores->valor(c); }

int FormEjercicio::modoColor() const { return m_modosColor ? m_modosColor->modo() : 0; }
// Nothing is put between the program folder and the sub-folder, so m_carpetas.programa must
// already end in "/".
QString FormEjercicio::carpetaFiguras() const {
  const QString& sub = m_descripcion.arranque.carpetaFiguras;
  return sub.isEmpty() ? QString() : m_carpetas.programa + sub + u'/';
}

bool FormEjercicio::cambioColores() const { return m_modosColor ? m_modosColor->cambio() : m_cambioSinModos; }
// The flag lives in one place only, the colour modes or m_cambioSinModos, and cambioColores()
// reads it by the same test.
void FormEjercicio::FijaCambioColores(bool cambio) {
  if (m_modosColor) m_modosColor->FijaCambio(cambio);
  else m_cambioSinModos = cambio;
}

// The fallback is static because a reference is returned: a local value would be gone by the time
// the caller read it. The same holds for tablaColores().
const ColoresEnUso& FormEjercicio::colores() const {
  static const ColoresEnUso kSinModos{QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 255, 0),
                                       QColor(255, 255, 255)};
  return m_modosColor ? m_modosColor->colores() : kSinModos;
}

const TablaColores& FormEjercicio::tablaColores() const {
  static const TablaColores kDefecto = ColoresDefecto();
  return m_modosColor ? m_modosColor->tabla() : kDefecto;
}

void FormEjercicio::FijaModoColor(int modo) {
  if (m_modosColor) m_modosColor->FijaModo(modo);
}

// Only replaces the table; AplicaColores is a separate step. Without colour modes the table is
// dropped silently.
void FormEjercicio::FijaTablaColores(const TablaColores& tabla) {
  if (m_modosColor) m_modosColor->tabla() = tabla;
}

// The signal goes last, so that whoever follows it reads the new colours from colores(). It is
// sent even in a program without colour modes.
void FormEjercicio::AplicaColores() {
  if (m_modosColor) m_modosColor->AplicaColores();
  if (m_panelColores) m_panelColores->DesactivaVer();
  emit coloresAplicados();
}

QString FormEjercicio::FuenteDeIndice(int k) const {
  return m_selector ? m_selector->Fuente(k) : QStringLiteral("Arial");
}

QString FormEjercicio::fuenteLetra() const {
  return m_selector ? m_selector->Fuente(m_indiceLetra) : QStringLiteral("Arial");
}

// Comunes holds inches or centimetres: 20 inches give 20 x 25.4 = 508 mm, and 50.8 cm give 50.8 x
// 10 = 508 mm as well.
float FormEjercicio::anchoPantallaMm() const { return anchoPantalla() * (enPulgadas() ? 25.4f : 10.0f); }
float FormEjercicio::altoPantallaMm() const { return altoPantalla() * (enPulgadas() ? 25.4f : 10.0f); }

// Nothing is stored: the window size and the three field texts are read at each call, so the
// result must be asked for again after either changes.
MedidasLetra FormEjercicio::MedidasLetraDeCampos(int campoTamano, int campoEspacioH, int campoEspacioV) const {
  return CalculaMedidasLetra(RedondeaPar(ATwips(width())), RedondeaPar(ATwips(height())), anchoPantallaMm(),
                             altoPantallaMm(), Rdecimal(TextoDato(campoTamano)), Rdecimal(TextoDato(campoEspacioH)),
                             Rdecimal(TextoDato(campoEspacioV)));
}

// The question box speaks the program's language, not the toolkit's.
RespuestaSiNo FormEjercicio::PreguntaSiNo(const QString& texto) {
  if (m_entorno.preguntaSiNo) {
    const int r = m_entorno.preguntaSiNo(this, texto);
    // 0 is yes and 1 is no; every other number, such as 2 or -1, counts as cancel, so an
    // unexpected answer never passes for a yes or a no.
    return r == 0 ? RespuestaSiNo::Si : r == 1 ? RespuestaSiNo::No : RespuestaSiNo::Cancela;
  }
  return PreguntaSiNoEnCaja(this, QString(), texto, m_valoresComunes.idioma);
}

bool FormEjercicio::Pregunta(const QString& texto) {
  // When set, this function replaces the box entirely and its answer is final.
  if (m_entorno.confirma) return m_entorno.confirma(this, texto, QString());
  return PreguntaEnCaja(this, QString(), texto, m_valoresComunes.idioma);
}

}  // namespace zev
