// The start-up of an exercise in two phases: Form_Load (folders, common
// settings, today's date) before the window exists on screen, then the
// one-shot start-up timer (fonts, preferences, texts, theme, the link file
// and a handed-over results file) and the window shows. A program with a
// load phase runs it on a timer of its own between the two.

#include "FormEjercicio.h"

#include "AjustesPrefe.h"
#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "LetrasAnticipadas.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"

#include "Aplicacion.h"
#include "AvisoSonido.h"
#include "Azar.h"
#include "CaracteresID.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Enlace.h"
#include "NombreResultados.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Sonido.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScreen>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace zev {
namespace {

// The first-paint mark of each exercise has a category of its own, named
// after its executable ("zev.pantalla.zev_marca").
const QLoggingCategory& CategoriaPantalla() {
  static const QByteArray nombre =
      "zev.pantalla." + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toLower().toUtf8();
  static const QLoggingCategory categoria(nombre.constData(), QtWarningMsg);
  return categoria;
}

// The folder of the pictures the program's option toggles show.
QString CarpetaGraficos(const QString& programa) { return programa + QStringLiteral("Graficos/"); }

}  // namespace

void FormEjercicio::Form_Load() {
  m_corriendo = false;
  m_vistaPrevia = false;
  m_sinGrabar = false;
  // The window stands on the screen it lays itself out on; left to the
  // platform, it would open on another one (where the pointer is) and be
  // made full screen there, at that screen's size.
  if (QScreen* pantalla = PantallaPrograma()) setScreen(pantalla);
  setGeometry(
      QRect(GeometriaPantalla().topLeft(), QSize(APixeles(AnchoPantallaTwips()), APixeles(AltoPantallaTwips()))));
  const QString carpeta =
      m_entorno.carpeta.isEmpty() ? QCoreApplication::applicationDirPath() : m_entorno.carpeta;
  const QString base = BaseDesdeEjercicio(carpeta);
  // Outside the installation's Prog folder every folder would be taken
  // from wherever the program was started: it does not start there.
  if (base.isEmpty()) {
    AvisaError(QStringLiteral("Falta la carpeta Prog en la ruta del programa / The Prog folder is missing from the "
                              "program's path: %1")
                   .arg(QDir::toNativeSeparators(carpeta)));
    Termina();
    return;
  }
  m_carpetas = CarpetasDesdeBase(base);
  // The program folder is the one that holds this executable's Exe folder.
  QString programa = QDir::cleanPath(carpeta);
  if (programa.endsWith(QStringLiteral("/Exe"), Qt::CaseInsensitive)) programa.chop(3);
  else programa += u'/';
  m_carpetas.programa = programa;
  m_puesto = m_entorno.puesto.isEmpty() ? NombrePuesto() : m_entorno.puesto;
  if (ExisteCarpeta(m_carpetas.pref)) m_presencia = std::make_unique<PresenciaPrograma>(m_carpetas.pref, m_puesto);
  if (!LeeComunes()) {
    AvisaError(QStringLiteral("Error en Comunes: %1").arg(rutaPuesto(QStringLiteral("Comunes"))));
    Termina();
    return;
  }
  LeeEnlaceInicio();
  Azar::Actual().SiembraReloj();
  m_ayuda->FijaSiguiente(0);
  if (m_descripcion.arranque.formaFecha) m_fechaHoy = NombreResultados::TextoFecha(Reloj::Actual().Ahora().date());
  if (m_descripcion.arranque.prefeEnFaseUno) LeePreferencias();
  if (m_descripcion.intervaloCargaMs > 0) {
    m_relojCarga.start(RestanteDesdeCreacion(m_descripcion.intervaloCargaMs));
    // The idle wait is the start-up timer's, which the load phase starts;
    // the screen is readied then, as the load phase has left it.
    connect(
        &m_relojCarga, &QTimer::timeout, this,
        [this] { QTimer::singleShot(0, this, &FormEjercicio::AnticipaPantalla); }, Qt::SingleShotConnection);
  } else {
    m_relojInicio.start(RestanteDesdeCreacion(m_descripcion.intervaloInicioMs));
    QTimer::singleShot(0, this, &FormEjercicio::AnticipaPantalla);
  }
}

void FormEjercicio::RelojCarga_Timer() {
  m_relojCarga.stop();
  if (!m_terminado)
    m_relojInicio.start(RestanteDesdeCreacion(m_descripcion.intervaloCargaMs + m_descripcion.intervaloInicioMs));
}

// The start-up timers keep the times the design gives counted from the
// moment the form began to be made: the load timer is due its interval
// after it, the start-up timer its own interval after that. What the form's
// construction and the load phase take (the controls, the system's font
// list the first text box reads, a file the load phase reads) then lies
// within those waits instead of before them. Each tick still comes from
// the event loop, after the step that started its timer.
int FormEjercicio::RestanteDesdeCreacion(int ms) const {
  return static_cast<int>(std::clamp<qint64>(ms - m_creacion.elapsed(), 0, ms));
}

// The start-up timer leaves the event loop idle for its interval before the
// first screen is made. What that screen will draw is made ready then: the
// toolbar's symbols, the shown toggles' pictures in both states, the option
// toggles' pictures read from the program's folder, each font its captions and fields carry
// or the window's letter setting will give them, the letter the data
// panel's font row shows its name in, the sizes the data panel
// is measured in, and the reader of the help slides' format. The fonts,
// the longest part, are readied only while the timer is not yet due, those
// of the controls that show with the window first, so that readying them
// does not hold the first screen back; a font not readied is loaded when
// first drawn.
void FormEjercicio::AnticipaPantalla() {
  if (m_arrancado || m_terminado) return;
  const int restanteMs = m_relojInicio.remainingTime();
  // Left for the timer's own handler to start on time.
  constexpr int kMargenMs = 2;
  const QDeadlineTimer hasta(std::max(restanteMs - kMargenMs, 0), Qt::PreciseTimer);
  m_barra->PintaBotones();
  for (int k = 0; k < kConmutadores; ++k)
    if (m_conmutadores->visible(static_cast<Conmutador>(k)))
      for (int valor : {0, 1}) IconoConmutador(static_cast<Conmutador>(k), valor, lengua());
  m_conmutadores->AnticipaImagenes(CarpetaGraficos(m_carpetas.programa));
  PreparaImagenesBarra();
  std::vector<QFont> letras = LetrasDeVentana(*this, m_descripcion.letra.puntos);
  // The font row's name, in its letter, shows with the window.
  if (const auto fila = LetraFilaPrevista()) letras.insert(letras.begin(), *fila);
  PreparaLetras(letras, hasta);
  // The data panel takes the window's font, which the start-up timer sets.
  if (m_panelDatos) m_panelDatos->AnticipaMedidas(LetraVentanaConPuntos(font(), m_descripcion.letra.puntos));
  m_ayuda->PreparaLector();
}

// The letter the data panel's font row will show at start: that of the
// preferences as they stand (the defaults, or the file's where it was read
// in the first phase), from the installation's font list, which the
// selector takes now as the preferences' reading will.
std::optional<QFont> FormEjercicio::LetraFilaPrevista() {
  if (!m_selector || m_panelDatos->filaLetra() < 0) return std::nullopt;
  const auto ajustes = LeeAjustesPrefe(m_p);
  if (!ajustes) return std::nullopt;
  CargaFuentes();
  const QString fuente = m_selector->Fuente(ajustes->indiceLetra);
  if (fuente.isEmpty()) return std::nullopt;
  return LetraFilaLetra(fuente, ajustes->negrita ? *ajustes->negrita == 1 : negrita(), ajustes->italica == 1);
}

bool FormEjercicio::LeeComunes() {
  const auto comunes = zev::LeeComunes(rutaPuesto(QStringLiteral("Comunes")));
  if (!comunes) return false;
  m_comunes = *comunes;
  m_cargando = true;
  m_valoresComunes = ConvierteComunes(m_comunes, m_descripcion.camposComunes);
  return true;
}

// The patient ID and the session code reach file names: an unsafe one is
// refused with a message, and no session starts.
void FormEjercicio::LeeEnlaceInicio() {
  const QString defecto = NombrePrefe(m_descripcion.codigoPrefe);
  m_rutaPrefe = RutaPrefePropia();
  const QString& etiqueta = m_descripcion.etiquetaPreset;
  if (etiqueta.isEmpty()) return;
  const auto enlace = zev::LeeEnlace(rutaPuesto(QStringLiteral("Enlace")));
  if (!enlace) return;
  m_sesionEnlace = InterpretaSesion(*enlace);
  if (m_sesionEnlace.rechazo == SesionEnlace::Rechazo::Paciente)
    AvisaError(m_textos.Propio("El I.D. del paciente recibido no es válido", "The patient I.D. received is not valid"));
  if (m_sesionEnlace.rechazo == SesionEnlace::Rechazo::Codigo)
    AvisaError(QStringLiteral("Código de sesión no válido / Session code not valid: ") + m_sesionEnlace.codigo);
  if (!m_sesionEnlace.sesion) return;
  // The podium tells the operator that the preferences are the session's.
  if (EtiquetaClic* prefe = BotonBarra(Boton::Prefe)) prefe->FijaImagen(IconoPodium());
  m_rutaPrefe = RutaPreset(m_carpetas.pref, etiqueta, m_sesionEnlace.codigo);
  // A failed seed leaves the session on: the defaults then apply and are
  // written to the preset.
  SiembraPreset(m_carpetas.pref, etiqueta, m_sesionEnlace.codigo, defecto);
}

void FormEjercicio::RelojInicio_Timer() {
  m_relojInicio.stop();
  // Drawn here when the idle wait did not come first.
  m_barra->PintaBotones();
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  if (m_descripcion.arranque.ventanaEnFaseDos) {
    showFullScreen();
    raise();
  }
  AvisaSonidoPerdido(m_mensaje, [this] { return lengua(); });
  MueveTw(m_mensaje, Centrado(GeometriaTw(this).ancho, GeometriaTw(m_mensaje).ancho),
          Centrado(GeometriaTw(this).alto, GeometriaTw(m_mensaje).alto));
  TipoComando();
  m_conmutadores->CargaImagenes(CarpetaGraficos(m_carpetas.programa));
  if (!m_descripcion.arranque.prefeEnFaseUno) LeePreferencias();
  // The preview is drawn once, at the end, when the results folder stands.
  m_cargando = true;
  if (!CargaIdioma()) {
    AvisaError(QStringLiteral("Error en idioma"));
    Termina();
    return;
  }
  m_temaOscuro = true;
  AplicaTema();
  FijaCaptionPrograma(m_titulo);
  LeeEnlace();
  ActualizaBotones();
  MuestraOjo();
  CreaResultados();
  m_cargando = false;
  DibujaMuestra();
  MuestraVentana();
  RecolocaMensaje();
  QTimer::singleShot(0, this, &FormEjercicio::DiceNotaCierre);
}

// The patient and an optional results file handed over by the launcher. An
// ID that could not name a file safely is refused; with no link file the
// patient is "0", never the caption's placeholder.
void FormEjercicio::LeeEnlace() {
  const auto enlace = zev::LeeEnlace(rutaPuesto(QStringLiteral("Enlace")));
  if (!enlace) {
    FijaIDPaciente(QStringLiteral("0"));
    return;
  }
  if (!EsIDSeguro(enlace->paciente)) {
    FijaIDPaciente(QStringLiteral("0"));
    AvisaError(m_textos.Propio("El I.D. del paciente recibido no es válido", "The patient I.D. received is not valid"));
    return;
  }
  FijaIDPaciente(enlace->paciente);
  if (enlace->carga) AbreFicheroEnlace(enlace->fichero);
}

// The file must be one of the names listed in the exercise's results folder.
bool FormEjercicio::AbreFicheroEnlace(const QString& nombre) {
  m_ficheroResultados = nombre;
  const bool listado = !nombre.isEmpty() && !nombre.contains(u'/') && !nombre.contains(u'\\') &&
                       ListaFicheros(CarpetaResultadosEjercicio()).contains(nombre);
  bool leido = false;
  if (!listado) AvisaError(Mensaje(5) + u'\n' + nombre);
  else leido = LeeResultados();
  m_sinGrabar = false;
  if (!leido) {
    // The caption names no file whose results are not on show.
    BorraResultados();
    m_ficheroResultados.clear();
    FijaCaptionPrograma(m_titulo);
    return false;
  }
  FijaCaptionPrograma(m_titulo + QStringLiteral(" - ") + nombre);
  return true;
}

void FormEjercicio::MuestraVentana() {
  m_arrancado = true;
  showFullScreen();
  raise();
  activateWindow();
  // The start-up timers the design gives this exercise (the load timer and
  // the start-up timer), beside the paint mark, so that what measures the
  // start knows the allowance it has.
  qCInfo(CategoriaPantalla(), "reloj de inicio %d ms",
         std::max(m_descripcion.intervaloCargaMs, 0) + m_descripcion.intervaloInicioMs);
  MarcaPrimeraPintura(this, CategoriaPantalla());
  AnticipaModulosTrasPintura(this);
}

void FormEjercicio::mensajero_Oculto() {
  if (!m_defecto || m_formatoPrefe->DiceDefecto()) return;
  m_defecto = false;
  if (!m_conservaPrefe) GrabaDefectos();
}

void FormEjercicio::AvisaDefectoAplicado(const QString& linea0, const QString& linea1, const QString& linea2,
                                         GrabacionDefecto cuando) {
  if (!m_defecto) return;
  MuestraMensaje(linea0, linea1, linea2);
  m_defecto = false;
  if (m_conservaPrefe) return;
  if (cuando == GrabacionDefecto::EnSeguida) GrabaDefectos();
  else QTimer::singleShot(1000, Qt::PreciseTimer, this, [this] { GrabaDefectos(); });
}

void FormEjercicio::GrabaDefectos() {
  m_grabandoDefectos = true;
  GrabaPreferencias();
  m_grabandoDefectos = false;
}

}  // namespace zev
