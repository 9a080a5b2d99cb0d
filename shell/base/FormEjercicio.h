#pragma once

// The exercise shell: the one form every exercise program is built on. It
// owns what the exercises have in common (folders, common settings, the
// preference values, the colour table, the result sets, the texts and the
// message table) and the common screen (header, toolbar, toggles, data
// panel with its slider, results panel, save and preferences panels, the
// end dialog), and calls the exercise through the virtual functions below.
// An exercise is a final subclass that fills in a DescripcionEjercicio and
// supplies the five hooks.

#include "ArregloPaneles.h"
#include "BuscaEjercicio.h"
#include "BuscaResultados.h"
#include "DescripcionEjercicio.h"
#include "EstadoEjercicio.h"
#include "FicheroPrefe.h"
#include "FicheroResultados.h"
#include "FinSesion.h"
#include "FormatoPrefe.h"
#include "Instantanea.h"
#include "ResumenSesion.h"
#include "SesionEnlace.h"
#include "FormatoResultados.h"
#include "LugarResultados.h"
#include "TamanoReal.h"
#include "PanelResultadosEjercicio.h"
#include "TextosEjercicio.h"

#include "Carpetas.h"
#include "Puestos.h"
#include "Comunes.h"
#include "Dialogos.h"
#include "Entorno.h"
#include "Resultado.h"

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTime;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;

namespace zev {

class AyudaEjercicio;
class BarraHerramientas;
class CajaEntrada;
class CuadroFinal;
class EtiquetaClic;
class LienzoEjercicio;
class ListaBinaural;
class Metronomo;
class PanelBusca;
class PanelConmutadores;
class VistaPrevia;
class PanelColores;
struct LugarPaleta;
class PanelDatos;
class PanelOpciones;
class PanelProgreso;
class VistaProgreso;
class PantallaSyntonic;
class ModosColor;
class PanelMensaje;
class PanelPregunta;
class PanelPulsable;
class SelectorLetra;
struct ColoresEnUso;

// The outside world of an exercise: the suite's one structure.
using EntornoEjercicio = Entorno;

// Room of the message table: the shell's messages and every exercise's own.
inline constexpr int kMensajesEjercicio = 36;


// The tips TexCmd(i) of the shell's toggles, by toggle.
inline constexpr std::array<int, kConmutadores> kTipsConmutadores = {12, 13, 15, 16, 17, 18, 14, 22};

class FormEjercicio : public QWidget {
  Q_OBJECT
 public:
  FormEjercicio(DescripcionEjercicio descripcion, Entorno entorno, QWidget* padre = nullptr);
  ~FormEjercicio() override;

  // Start-up phase 1: folders, common settings, alphabets, today's date;
  // then the start-up timer runs phase 2 once the event loop turns.
  void Form_Load();

  // ---- the hooks an exercise supplies; each does nothing unless replaced ----
  // End of start-up, after every change of a setting, and after a results
  // file is read or a run ends: redraws the preview (nothing while loading).
  virtual void DibujaMuestra() {}
  // From LeePreferencias and the preview: the stimulus sizes.
  virtual void CalculaMedidas() {}
  // From LeePreferencias and AplicaPreferencias: the exercise-mode indicator.
  virtual void MuestraPeriferia() {}
  // Once, at the end of start-up: leaves the results folder in place.
  virtual void CreaResultados() {}
  // After a results file is read and at the end of a run: the results panel
  // and the summary lines; sets the results-unsaved flag when there are results.
  virtual void CalculaResultados() {}

  // ---- shell procedures an exercise may replace ----
  // The load phase of a program that has one (intervaloCargaMs), between
  // phase 1 and the start-up timer; it ends by starting that timer, unless
  // the program was ended in it.
  virtual void RelojCarga_Timer();
  // Phase 2 of the start-up, from the start-up timer.
  virtual void RelojInicio_Timer();
  // Phase 1: Pref/Comunes into the common values; false when it cannot be read.
  virtual bool LeeComunes();
  // Phase 1, after the common settings: a program with session presets
  // reads the link file here, because a session names the preset that
  // replaces its preferences; the others read it in phase 2.
  virtual void LeeEnlaceInicio();
  // Phase 2, after the theme: the patient and a handed-over results file.
  virtual void LeeEnlace();
  // Phase 2, first: the base fonts of the controls.
  virtual void TipoComando();
  // Phase 2: the preferences file (or the defaults) into the controls.
  virtual void LeePreferencias();
  // After the preferences or a results file are read: values into controls;
  // false when a value cannot be used (nothing is changed then).
  virtual bool AplicaPreferencias(const ValoresPrefe& p);
  // On the preferences panel's OK and after defaults were applied.
  virtual bool GrabaPreferencias();
  // Phase 2: texts, captions, help pictures; false ends the program.
  virtual bool CargaIdioma();
  // The fonts of the question panels, set before their texts: the
  // questions in navy Arial 12, the panels' and the search's buttons in
  // Arial 12, the program's name in Tahoma (unless it keeps its own), the
  // palettes' buttons in Tahoma 14 (or the face given).
  enum class LetraPrograma { Tahoma, Conserva };
  void FijaLetrasPaneles(LetraPrograma programa = LetraPrograma::Tahoma,
                         const QString& letraPaletas = QStringLiteral("Tahoma"));
  // From CargaIdioma: the help slides and the function-key picture.
  virtual void CargaAyuda();
  // Phase 2 and on a click on "ID:": colours and lays out the window.
  virtual void AplicaTema();
  // From the header layout: the height of the header strip in twips.
  virtual double AltoCabezaTwips() const;
  // After every change of a toggle, the font or the alphabet order.
  virtual void ActualizaBotones();
  // A toggle's tip takes a new text: fitted to it, centred where the
  // layout put it, kept on the screen.
  void FijaTextoTip(QLabel* tip, const QString& texto) const;
  // Save panel, end dialog: writes the current results file; false on failure.
  virtual bool GrabaResultados();
  // Start-up with a handed-over file: reads the current results file.
  virtual bool LeeResultados();
  // Before a panel opens and when leaving: hides every pop-up panel.
  virtual void OcultaPaneles();
  // Toolbar erase, LeePreferencias: clears both result sets.
  virtual void BorraResultados();
  // After a results file that did not read (the message that names it is
  // the caller's): the results are cleared and the name leaves the current
  // file and the search's file box, so no other file's results stay on show
  // under its name.
  void OlvidaFicheroIlegible();
  // The toolbar's start and preview buttons: the exercise's run.
  virtual void CmdInicio_Click() {}
  // The shell's preview button where the description configures it: the
  // panels close and the preview part reports its new state; an exercise
  // with a button of its own overrides this.
  virtual void CmdAjustes_Click();
  // Keys typed into the input box while the exercise runs.
  virtual void Entra_KeyPress(int keyAscii, bool* tragada) {}
  // The function keys F1, F3, F5, F10, F11, F12 (FormEjercicio_Teclas.cpp).
  virtual void Entra_KeyDown(int keyCode);
  // From AplicaTema: the colours of the exercise's own panel.
  virtual void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {}
  // The toolbar's save button: opens or closes the save panel.
  virtual void CmdGraba_Click();
  // The toolbar's return button: the end dialog or the end.
  virtual void CmdVuelve_Click();
  // The system's session ends (FormEjercicio_Cierre.cpp): nothing can be
  // asked any more, so an unsaved run is saved now under its usual name
  // and the next start tells what became of it.
  void TerminaSesion();
  // The results search (FormEjercicio_Busca.cpp): the toolbar's load
  // button opens and closes the search panel, taking the snapshot. The
  // open, row, OK and Cancel steps and the snapshot are the search part's
  // (buscaResultados()); these hand them to it.
  virtual void CmdLee_Click();
  // Lists the files of the ID in IDBusca (all when empty), newest first.
  virtual void BuscaFicheros();
  // From a search of all patients, once per folder when older files are
  // listed: rewrites them in the current layout.
  virtual void ActualizaInforme();
  // True when the key typed into IDBusca is swallowed (Esc empties it).
  virtual bool IDBusca_KeyPress(int keyAscii);
  virtual void ListaFichBusca_Click(int fila);
  virtual void CmdOKLee_Click();
  virtual void CmdBasura_Click();
  virtual void CmdCancelaBusca_Click();
  // The snapshot, before the search or the chart shows other files, and
  // put back when they close: the shell's settings and run, the format's
  // values and what the exercise named (ConservaEnInstantanea).
  void GuardaEstado();
  void RestauraEstado();
  // The progress chart (FormEjercicio_Progreso.cpp): the toolbar button,
  // the entries of the listed files 0..n (oldest first into
  // progreso()->entradas()), and the shell chart's print.
  virtual void CmdProgreso_Click();
  virtual void LeeProgreso(int n);
  void CmdPrintProg_Click();
  // Printing of the window (FormEjercicio_Imprime.cpp).
  virtual void CmdImprime_Click();
  virtual void CmdPrint_Click();
  // Binaural sounds and the results reader (FormEjercicio_Servicios.cpp).
  virtual void CmdBinaural_Click();
  virtual void Binaurales_Click(int fila);
  // The reader program the description names (programaLector).
  void CmdExcel_Click();

  // Handlers of the shell's controls.
  void mensajero_Oculto();
  virtual void LblID_Click();
  // The eye caption of the header: the next eye.
  virtual void Ojo_Click();
  // The toolbar's erase button: the results cleared.
  virtual void CmdBorra_Click();
  void CmdPrefe_Click();
  void CmdOKPrefe_Click();
  void CmdCancelPrefe_Click();
  virtual void CmdOKGraba_Click();
  void CmdCancelaG_Click();
  void CmdSiF_Click();
  void CmdNoF_Click();
  void CmdCancelF_Click();
  virtual void CmdAyuda_Click();
  void Ayuda_Click();
  virtual void Conmutador_Click(Conmutador c);
  // The pointer over a toolbar button: its tip alone, as its place in the
  // toolbar's description gives it.
  void Boton_MouseMove(Boton b);
  void Conmutador_MouseMove(Conmutador c);
  // The OK/Cancel question of the outside world; true for OK.
  bool Pregunta(const QString& texto);
  RespuestaSiNo PreguntaSiNo(const QString& texto);
  void Form_MouseMove();
  virtual void CmdIniciaBusca_Click();
  void CmdClose_Click();
  // The pointer over the progress chart's print (tip 20) or close (tip 21)
  // button: that tip alone, under the button.
  void BotonProgreso_MouseMove(int tip);
  void CmdCancelP_Click();
  void Funciones_Click();
  void Syntonic_Click();
  virtual void Ayuda_MouseDown(Qt::MouseButton boton);
  virtual void Form_Click();
  // The results panel and its captions (Label3_Click), where the panel's
  // description asks for it: the preview again.
  void FrmResultados_Click();

  // Hides the data panel's slider and limit editors.
  void OcultaDeslizador();
  // The font chooser, opened from the data panel's or the options panel's
  // font row.
  void LetraLoca_Click(int k);
  void CmdOKL_Click();
  void CmdCancelL_Click();
  void ColocaTipoLetra();
  // The font chooser placed under the panel its font row is in.
  void ColocaSelectorLetraBajo(const QWidget* panel);

  // The shell's services to the exercise.
  void MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2);
  void AplicaColores();
  QString ComponeNombreFichero();

  // Read access, for the exercise and for tests.
  const DescripcionEjercicio& descripcion() const { return m_descripcion; }
  const Carpetas& carpetas() const { return m_carpetas; }
  // The file of Pref as this workstation uses it: the hand-over file Enlace
  // and Comunes are the workstation's own where several use the
  // installation (Puestos).
  QString rutaPuesto(const QString& nombre) const { return RutaPrefPuesto(m_carpetas.pref, m_puesto, nombre); }
  QString CarpetaResultadosEjercicio() const;
  const TextosEjercicio& textos() const { return m_textos; }
  // A failure in the words of the language the exercise runs in.
  QString TextoFallo(const Resultado& r) const { return zev::TextoFallo(r, m_textos.Lengua()); }
  QString Mensaje(int k) const { return k >= 0 && k < static_cast<int>(m_mensajes.size()) ? m_mensajes[k] : QString(); }
  const ValoresPrefe& prefe() const { return m_p; }
  const SerieResultados& serie() const { return m_series[m_descripcion.serie]; }
  bool resultadosSinGrabar() const { return m_sinGrabar; }
  bool cargando() const { return m_cargando; }
  // Defaults were put in force at start-up and are not yet told.
  bool defectoAplicado() const { return m_defecto; }
  // True while the applied defaults are being written (the write a second
  // after a start without a readable file), so that a program whose
  // controls hold values fitted to this screen can write its defaults.
  bool grabandoDefectos() const { return m_grabandoDefectos; }
  // The language tables could not be read: the texts are the program's own.
  bool textosIncorporadosEnUso() const { return m_textosIncorporados; }
  // The Grupos table read with the others (description's minimoGrupos);
  // empty when the program's own texts are in use.
  const QStringList& grupos() const { return m_grupos; }
  bool terminado() const { return m_terminado; }
  bool arrancado() const { return m_arrancado; }
  // The patient of the run; the header's caption only shows it.
  QString IDPaciente() const { return m_idPaciente; }
  // Takes an ID that can name a results file (letters, digits, "-", "_")
  // or none at all; anything else is refused and the patient stays.
  bool FijaIDPaciente(const QString& id);
  QString ficheroResultados() const { return m_ficheroResultados; }
  // The text of data field k.
  QString TextoDato(int k) const;
  void FijaTextoDato(int k, const QString& texto);
  int conmutador(Conmutador c) const;
  int ordenAlfabeto() const { return m_orden; }
  int modoEjercicio() const { return m_modoEjercicio; }
  void FijaModoEjercicio(int modo) { m_modoEjercicio = modo; }
  int codigoOjo() const { return m_ojo; }
  int indiceLetra() const { return m_indiceLetra; }
  bool negrita() const { return conmutador(Conmutador::Negrita) == 1; }
  bool italica() const { return conmutador(Conmutador::Italica) == 1; }
  int modoColor() const;
  bool cambioColores() const;
  void FijaCambioColores(bool cambio);
  const ColoresEnUso& colores() const;
  const TablaColores& tablaColores() const;
  bool temaOscuro() const { return m_temaOscuro; }
  QString fuenteLetra() const;
  // The name the font table gives index k (Arial without a font chooser).
  QString FuenteDeIndice(int k) const;
  QString tituloPrograma() const { return m_titulo; }
  // Today's date text, yyyy-mm-dd, taken at start-up.
  QString fechaHoy() const { return m_fechaHoy; }
  // The program's figures folder (DescripcionArranque), with its "/"; empty
  // when it has none.
  QString carpetaFiguras() const;
  float anchoPantallaMm() const;
  float altoPantallaMm() const;
  // The letter size and spacings of three data fields (the size in mm, the
  // spacings in % of the font size) on this window and the screen size of
  // Comunes: the marking exercise's rule, with the exercise's own fields.
  MedidasLetra MedidasLetraDeCampos(int campoTamano, int campoEspacioH, int campoEspacioV) const;
  int duracionPitidoMs() const { return static_cast<int32_t>(m_valoresComunes.duracion); }
  // The beep frequencies as the program's row of Comunes converted them
  // (16- or 32-bit whole numbers, already range-checked).
  int frecuenciaAcierto() const { return static_cast<int32_t>(m_valoresComunes.frecuenciaAcierto); }
  int frecuenciaFallo() const { return static_cast<int32_t>(m_valoresComunes.frecuenciaFallo); }
  float distanciaTrabajo() const { return m_distancia; }
  int numeroDiapositivas() const;
  AyudaEjercicio* ayuda() const { return m_ayuda; }
  // The language index of Comunes.
  int lengua() const { return m_valoresComunes.idioma; }
  // The screen size of Comunes, in centimetres or, with the flag, inches.
  float anchoPantalla() const { return m_valoresComunes.anchoPantalla; }
  float altoPantalla() const { return m_valoresComunes.altoPantalla; }
  bool enPulgadas() const { return m_valoresComunes.pulgadas; }
  // Comunes as read at start-up.
  const Comunes& comunes() const { return m_comunes; }
  // The link file as a program with session presets read it in phase 1.
  const SesionEnlace& sesionEnlace() const { return m_sesionEnlace; }
  bool enSesion() const { return m_sesionEnlace.sesion; }
  bool sesionEstandar() const { return m_sesionEnlace.estandar; }
  QString codigoSesion() const { return m_sesionEnlace.codigo; }
  // The control that takes the focus back after a function key or the
  // metronome: the input box Entra unless the exercise names another (an
  // answer box of its own); the function may give nullptr for none.
  void FijaControlFoco(std::function<QWidget*()> control) { m_controlFoco = std::move(control); }
  // The preferences file in use: Pref/Prefe<code>, or the session's preset.
  // Before the link file is read (or when an exercise reads it in its own
  // way), the plain one.
  QString rutaPreferencias() const { return m_rutaPrefe.isEmpty() ? RutaPrefePropia() : m_rutaPrefe; }

  // A control by its object name, for tests that check the screen by the
  // programs' control names; exercises use the typed accessors.
  QWidget* control(const QString& nombre) const;
  QWidget* Cabeza() const { return m_cabeza; }
  QLabel* CmdPrograma() const { return m_cmdPrograma; }
  BarraHerramientas* barra() const { return m_barra; }
  // An exercise's own toolbar button k (the `propio` of its place in the
  // toolbar's description): placed by the toolbar, its tip shown under the
  // pointer and hidden as the shell's buttons' are.
  void usaBotonPropio(int k, QLabel* celda, EtiquetaClic* boton);
  QLabel* CeldaBarra(Boton b) const;
  PanelConmutadores* conmutadores() const { return m_conmutadores; }
  VistaPrevia* vistaAjustes() const { return m_vistaAjustes; }
  PanelPregunta* FrmPrefe() const { return m_frmPrefe; }
  PanelPregunta* FrmGraba() const { return m_frmGraba; }
  PanelPregunta* FrmImprime() const { return m_frmImprime; }
  CuadroFinal* cuadroFinal() const { return m_cuadroFinal; }
  LienzoEjercicio* Campo() const { return m_campo; }
  LienzoEjercicio* Campo0() const { return m_campo0; }
  CajaEntrada* Entra() const { return m_entra; }
  // The metronome's rate label.
  QLabel* Hercios() const { return m_hercios; }
  PanelResultadosEjercicio* FrmResultados() const { return m_frmResultados; }
  // The exercise's own settings panel beside the colour panel; null without one.
  QWidget* panelPropio() const { return m_panelPropio; }
  // An exercise without colour modes that has a colour panel of its own:
  // the arrangement places it where the modes' colour panel would stand.
  void usaPanelColor(QWidget* panel) { m_panelColor = panel; }
  // The options panel the description asks for; null without one.
  PanelOpciones* panelOpciones() const { return m_panelOpciones; }
  // The data panel, its fields' values and limits.
  PanelDatos* panelDatos() const { return m_panelDatos.get(); }
  PanelPulsable* FrmDatos() const;
  PanelMensaje* panelMensaje() const { return m_mensaje; }
  QLabel* Resul(int k) const { return m_frmResultados->Resul(k); }
  QLabel* LabelR(int k) const { return m_frmResultados->LabelR(k); }
  EtiquetaClic* BotonBarra(Boton b) const;
  QLabel* TexCmd(int i) const { return m_texCmd[i]; }
  const QStringList& resumen() const { return m_resumen; }
  PanelBusca* FrmBusca() const { return m_frmBusca; }
  const Busqueda& busqueda() const { return m_busqueda; }
  BuscaEjercicio* buscaResultados() const { return m_busca.get(); }
  // What the search part does on the form: the file on show, the program
  // caption (the header is laid out again around its new width; an
  // exercise with its own eye order replaces MuestraOjo and sets the eye
  // caption itself), a failure that must be acknowledged, and the rewrite
  // of a search of every patient turned off as the panel opens.
  void FijaFicheroResultados(const QString& nombre) { m_ficheroResultados = nombre; }
  void FijaCaptionPrograma(const QString& texto);
  void AvisaError(const QString& texto);
  // Deletes a file of the results folder's listing (a name not listed
  // there is left alone).
  void BorraFicheroListado(const QString& nombre);
  void ApagaReescritura() { m_reescribe = false; }
  // The results layout the search, the format pass and the chart read;
  // the shell's own unless the exercise hands the form its own.
  const FormatoResultados& formatoResultados() const { return *m_formato; }
  void usaFormatoResultados(std::unique_ptr<FormatoResultados> formato) { m_formato = std::move(formato); }
  bool reescribeFicheros() const { return m_reescribe; }
  // The progress part in use, and the shell's (nullptr when swapped).
  VistaProgreso* progreso() const { return m_progreso; }
  PanelProgreso* FrmProgreso() const;
  PanelColores* panelColores() const { return m_panelColores; }
  // The font chooser; nullptr for a program without it. A program that
  // does more on its picks connects to its signals, after the shell's.
  SelectorLetra* selectorLetra() const { return m_selector; }
  // The colour modes and their panel; nullptr for a program without them.
  ModosColor* modosColor() const { return m_modosColor; }
  PantallaSyntonic* Syntonic() const { return m_syntonic; }
  Metronomo* metronomo() const { return m_metronomo; }
  QListWidget* Binaurales() const;
  ListaBinaural* binaural() const { return m_binaural; }
  QLabel* Funciones() const;
  bool punteroVisible() const { return m_punteroVisible; }
  // The one-shot start-up timer that runs the second phase.
  const QTimer& relojArranque() const { return m_relojInicio; }
  // The pointer state (F3): the default cursor over the field, or none.
  // With AlternaPuntero::ConFlecha, the arrow (true, as at start) or the
  // field's own pointer (false).
  void FijaPunteroVisible(bool visible);
  // What F3 switches the field's pointer between: its pointer and none, or,
  // for a field with a pointer picture of its own, the arrow and that picture.
  enum class AlternaPuntero { ConNinguno, ConFlecha };
  // The field the pointer state acts on, where the exercise plays on a
  // field of its own instead of the shell's preview (null: the preview
  // again), and the pointer shown over it (none: the default one).
  void usaCampoPuntero(QWidget* campo, std::optional<QCursor> cursor = std::nullopt,
                       AlternaPuntero alterna = AlternaPuntero::ConNinguno) {
    m_campoPuntero = campo;
    m_cursorCampo = std::move(cursor);
    m_alternaPuntero = alterna;
  }
  bool sonandoBinaural() const;

 signals:
  // The toolbar's save button was pressed, before the save question opens
  // (or is refused for want of a patient).
  void GrabarPedido();
  // The colours of the mode in force were applied (AplicaColores): a
  // program that derives colours of its own from them follows here.
  void coloresAplicados();

 protected:
  void mouseMoveEvent(QMouseEvent* evento) override;
  // Function keys that reach the window when the input box lacks the focus.
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  // A close request from outside (the window manager, a task bar, the
  // session) takes the road of the return button.
  void closeEvent(QCloseEvent* evento) override;

  // For the exercise's run control and its CalculaResultados.
  SerieResultados& serieEjercicio() { return m_series[m_descripcion.serie]; }
  void FijaResumen(QStringList lineas) { m_resumen = std::move(lineas); }
  // What the shell's LeePreferencias loads besides the preferences, for a
  // program that reads its own preferences file: the palettes, the font
  // list, the binaural list and the metronome's rate and sounds. Gives
  // the names of the palette files that could not be read (their default
  // palettes stand in), empty when all were.
  QString CargaServiciosComunes() {
    CargaFuentes();
    return CargaServicios();
  }
  void FijaSinGrabar(bool sinGrabar) { m_sinGrabar = sinGrabar; }
  // For a program that composes its results file itself: writes the bytes
  // as the results file on show. The run stays unsaved until the file is
  // safely on disk; a failure is told in the exercise's language. False then.
  bool GrabaBytesResultados(const QByteArray& bytes);
  void Termina();
  // The session summary's line 1: the patient, the start-up date, the
  // session code and the results-name suffix; and its write in Standard
  // at the current time, a failure reported to the user.
  ResumenSesion CabeceraResumen() const;
  bool GrabaResumenSesion(const ResumenSesion& resumen, const QString& etiquetaPrograma);
  // The end of a standard session (FinSesion): the run's results file (the
  // folder made when missing, a name already taken not replaced), then the
  // summary, or the summary first (`orden`); the program ends only when
  // both are written. While it stays
  // open the end is pending: a later save writes what is still missing.
  bool GrabaSesionEstandar(const ResumenSesion& resumen, const QString& etiquetaPrograma,
                           FinSesion::Orden orden = FinSesion::Orden::ResultadosPrimero) {
    return m_finSesion.GrabaSesionEstandar(resumen, etiquetaPrograma, orden);
  }
  // The same end for a session with nothing to summarise: the results file
  // alone, then the end.
  bool GrabaSesionEstandarSinResumen(const QString& etiquetaPrograma) {
    return m_finSesion.GrabaSesionEstandar(std::nullopt, etiquetaPrograma);
  }
  bool sesionEstandarPendiente() const { return m_finSesion.pendiente(); }
  // A results file handed over by the launcher: read when it is one of the
  // names listed in the exercise's results folder. True when it was read.
  bool AbreFicheroEnlace(const QString& nombre);
  // For a program whose preferences format tells the applied defaults
  // itself (FormatoPrefe::DiceDefecto), at the end of its start-up: the
  // message, then the defaults written a second later unless a damaged file
  // could not be kept aside. Nothing when no defaults were applied. A
  // program that writes them with the message (EnSeguida) shows its
  // "saved" line over it.
  enum class GrabacionDefecto { TrasUnSegundo, EnSeguida };
  void AvisaDefectoAplicado(const QString& linea0, const QString& linea1, const QString& linea2,
                            GrabacionDefecto cuando = GrabacionDefecto::TrasUnSegundo);
  // The eye caption; an exercise with its own eye order replaces MuestraOjo.
  virtual void MuestraOjo();
  void FijaCaptionOjo(const QString& texto);
  // Hides every help slide; the slide index is kept.
  void OcultaDiapositivas();
  // The metronome's rate label in the window's bottom right corner, for a
  // run (left = width - 1.2 x its width, top = height - 1.2 x its height);
  // the theme's layout puts it back under the header.
  void ColocaHerciosEnEsquina();
  // For an exercise with its own language loading: takes the tables as
  // read (empty when they could not be), with the help folder, the program
  // title, the eye captions and the message table they give.
  void AdoptaTextos(TextosEjercicio textos);
  // The message table, for a program that fills it in its own way.
  void VaciaMensajes() { m_mensajes = {}; }
  void FijaMensaje(int k, const QString& texto) { m_mensajes.at(k) = texto; }
  QString carpetaAyuda() const { return m_carpetaAyuda; }
  // Page j of the help, once its pictures are read.
  EtiquetaClic* PaginaAyuda(int j) const;
  // The next help page to show.
  int diapositiva() const;
  void FijaDiapositiva(int indice);
  // Shows the next help page, or closes the help; the preferences question closes.
  void PasaDiapositiva(bool cierra);
  // The search list: the files of the ID in IDBusca, newest first.
  void LlenaListaBusca();
  // A search of every patient where that turns the rewrite on.
  bool BuscaTodos() const;
  // An exercise that lays its data panel out in its own way hands the form
  // its own panel, in its constructor; the shell's is then deleted.
  void usaPanelDatos(std::unique_ptr<PanelDatos> panel);
  // An exercise whose search steps differ hands the form its
  // own search part, in its constructor.
  void usaBusca(std::unique_ptr<BuscaEjercicio> busca);
  // An exercise whose progress chart has a screen of its own hands the form
  // its progress part, in its constructor; the shell's is then deleted.
  void usaProgreso(std::unique_ptr<VistaProgreso> progreso);
  // An exercise whose results panel shows another way hands the form its
  // own, in its constructor; the shell's is then deleted.
  void usaPanelResultados(std::unique_ptr<PanelResultadosEjercicio> panel);
  // An exercise that places its settings panels its own way hands the form
  // its arrangement.
  void usaArregloPaneles(std::unique_ptr<ArregloPaneles> arreglo) { m_arreglo = std::move(arreglo); }
  // The settings panels laid out again by that arrangement, for an
  // exercise whose arrangement follows what is on show.
  void ColocaPaneles();
  // False when the user keeps an existing file of the same name, or no
  // name could be taken (told).
  bool PuedeGrabar();
  // Prints the window without the print panel and the given tip.
  Resultado ImprimeFormulario(QLabel* tipOculto);

  // A program whose preferences file has a layout of its own hands the
  // form its format, in its constructor; the shell's is then deleted.
  void usaFormatoPrefe(std::unique_ptr<FormatoPrefe> formato);
  // The shell's own layout, for a program that keeps it with values or
  // defaults of its own (PrefeComun.h).
  class PrefeComun;
  // A value of the exercise's own (its run's counts, a setting it keeps
  // beside the preferences) that the search's and the chart's snapshot
  // copies and puts back; named once, in the constructor.
  template <class T>
  void ConservaEnInstantanea(T& valor) {
    m_instantanea.Conserva(valor);
  }
  // One composed from what is on show (the text of a label, settings held
  // by controls): `toma` gives it, `repone` puts it back.
  template <class Toma, class Repone>
  void ConservaEnInstantanea(Toma toma, Repone repone) {
    m_instantanea.Conserva(std::move(toma), std::move(repone));
  }

  // For a program whose preference values mean other things than the
  // shell's: the preferences file it reads (set in LeeEnlaceInicio) and
  // the plain one it writes.
  void FijaRutaPreferencias(const QString& ruta) { m_rutaPrefe = ruta; }
  QString RutaPrefePropia() const;
  LineaComun LineaComunActual() const;
  // The settings an AplicaPreferencias of its own puts in force.
  void FijaIndiceLetra(int indice) { m_indiceLetra = indice; }
  void FijaOjo(int ojo) { m_ojo = ojo; }
  void FijaModoColor(int modo);
  void FijaTablaColores(const TablaColores& tabla);
  void FijaDistanciaTrabajo(float cm) { m_distancia = cm; }
  void FijaCargando(bool cargando) { m_cargando = cargando; }
  void FijaValores(const ValoresPrefe& p) { m_p = p; }

  bool m_corriendo = false;   // a run is on
  bool m_vistaPrevia = false;  // the preview box shows the settings
  // The exercise's own panel, placed and coloured by the theme under the
  // colour panel.
  QWidget* m_panelPropio = nullptr;
  QWidget* m_panelColor = nullptr;
  QTimer m_relojCarga;
  QTimer m_relojInicio;
  // Since the form began to be made: the start-up timers count from then.
  QElapsedTimer m_creacion;

 private:
  // FormEjercicio.cpp
  void CreaControles();
  // FormEjercicio_Arranque.cpp
  int RestanteDesdeCreacion(int ms) const;
  void CreaCabeza();
  // The description's letter setting on one control.
  void AplicaLetra(QWidget* w) const;
  void CreaBarra();
  void CreaPanelesPequenos();
  PanelPregunta* CreaPanelPregunta(const QString& nombre, const QString& mensaje, const QString& ok,
                                   const QString& cancela);
  void CreaCuadroFinal();
  QLabel* CreaEtiqueta(QWidget* padre, const QString& nombre);
  EtiquetaClic* CreaBotonTexto(QWidget* padre, const QString& nombre);
  void RegistraControl(QWidget* w);

  // FormEjercicio_Resultados.cpp
  QString NombreFicheroALas(const QTime& hora) const;

  // FormEjercicio_Cierre.cpp
  FinSesion::Acciones AccionesFinSesion();
  // The note of a run the last session's end saved, told once.
  void DiceNotaCierre();

  // FormEjercicio_Arranque.cpp
  void MuestraVentana();
  void AnticipaPantalla();
  // The toolbar's and the column's pictures stretched to the sizes the
  // start-up's layout gives them, made while the start-up timer waits.
  void PreparaImagenesBarra() const;
  std::optional<QFont> LetraFilaPrevista();

  // FormEjercicio_Prefe.cpp
  void RellenaPrefe(ValoresPrefe& p);
  void CargaFuentes();

  // FormEjercicio_Idioma.cpp
  void FijaMensajes();
  void FijaCaptions();
  void PreparaPaginasAyuda();
  QString TextoConmutador(Conmutador c, int valor) const;

  // FormEjercicio_Tema.cpp
  void ColoreaTema();
  void ColocaCabeza();
  void ColocaBarra();
  std::vector<PuestoBarra> PuestosBarra() const;
  // The tip the toolbar places at button b; nullptr when it has none.
  QLabel* TipBoton(Boton b) const;
  QLabel* TipPropio(int k) const;
  MedidasBarra MedidasBarraEjercicio() const;
  void ColocaConmutadores();

  // FormEjercicio_Servicios.cpp
  void CreaServicios();
  QString CargaServicios();
  void OcultaServicios();
  void ColocaServicios();
  LugarPaleta LugarPaletas() const;
  QPoint LugarMensaje(QSize tamano) const;
  void RecolocaMensaje();
  void ColocaBinaural();
  void FijaCaptionsServicios();
  void DevuelveFocoEntra();
  // FormEjercicio_Arranque.cpp: the write of the applied defaults.
  void GrabaDefectos();
  // FormEjercicio_Resultados.cpp
  bool AplicaResultados(const DatosResultados& d);
  DatosResultados DatosCorrida() const;

  // FormEjercicio_Datos.cpp
  void ConectaPanelDatos();
  void ApartaResultados();
  void AbreSelectorLetra();
  QString TextoReal(double x) const;

  DescripcionEjercicio m_descripcion;
  Entorno m_entorno;
  QString m_puesto;
  std::unique_ptr<PresenciaPrograma> m_presencia;
  Carpetas m_carpetas;
  QString m_carpetaPrograma;
  Comunes m_comunes;
  TextosEjercicio m_textos;
  std::array<QString, kMensajesEjercicio> m_mensajes;
  QString m_titulo;
  QString m_fechaHoy;
  QString m_ficheroResultados;
  // The results files this program wrote or opened: only these are
  // replaced, after the question; another program's file never is.
  QSet<QString> m_nombresPropios;
  QString m_carpetaAyuda;
  SesionEnlace m_sesionEnlace;
  QString m_rutaPrefe;

  // Common values of Comunes.
  ValoresComunes m_valoresComunes;

  // Settings.
  ValoresPrefe m_p;
  std::vector<Limites> m_limitesSinCampo;
  float m_distancia = 0;
  int m_orden = 0;
  int m_modoEjercicio = 0;
  int m_ojo = 0;
  int m_indiceLetra = 0;
  int m_indiceLetraAntes = 0;
  bool m_cambioSinModos = true;
  std::array<QString, 3> m_nombresOjo;

  // Results.
  std::array<SerieResultados, 2> m_series{};
  QStringList m_resumen;

  // Flags.
  bool m_cargando = false;
  bool m_defecto = false;
  bool m_textosIncorporados = false;
  QStringList m_grupos;
  bool m_conservaPrefe = false;
  bool m_grabandoDefectos = false;
  bool m_sinGrabar = false;
  FinSesion m_finSesion;
  QString ComponeNombreParaGrabar();
  // Takes the name on show for a save: this program's own file (Propio,
  // when it may be replaced), or the first free name from it on, a minute
  // later each time, by an exclusive create (Libre).
  enum class NombreGrabar { Libre, Propio, Ninguno };
  enum class Sustitucion { Pregunta, Nunca };
  NombreGrabar TomaNombreGrabar(Sustitucion sustitucion);
  // The save of the save panel and the end dialog: a name taken, then the
  // write; a name taken for a write that failed is given back.
  bool GrabaConNombreTomado();
  // The write of a session end: a name never replaced, taken the same way.
  bool GrabaEnNombreLibre();
  bool m_temaOscuro = true;
  bool m_terminado = false;
  bool m_arrancado = false;

  // Help.

  // Controls.
  std::vector<QWidget*> m_controles;
  QWidget* m_cabeza = nullptr;
  EtiquetaClic* m_lblID = nullptr;
  QLabel* m_id = nullptr;
  QString m_idPaciente;
  QLabel* m_cmdPrograma = nullptr;
  EtiquetaClic* m_ojoCaption = nullptr;
  BarraHerramientas* m_barra = nullptr;
  PanelConmutadores* m_conmutadores = nullptr;
  VistaPrevia* m_vistaAjustes = nullptr;
  std::array<QLabel*, 23> m_texCmd{};
  std::unique_ptr<PanelDatos> m_panelDatos;
  PanelResultadosEjercicio* m_frmResultados = nullptr;
  PanelPregunta* m_frmPrefe = nullptr;
  PanelPregunta* m_frmGraba = nullptr;
  CuadroFinal* m_cuadroFinal = nullptr;
  PanelMensaje* m_mensaje = nullptr;
  LienzoEjercicio* m_campo = nullptr;
  LienzoEjercicio* m_campo0 = nullptr;
  CajaEntrada* m_entra = nullptr;
  EtiquetaClic* m_funciones = nullptr;
  AyudaEjercicio* m_ayuda = nullptr;
  ModosColor* m_modosColor = nullptr;
  SelectorLetra* m_selector = nullptr;
  // Where the exercise's arrangement opens the palettes; none: at the
  // results panel's place.
  std::optional<RectTw> m_lugarPaletas;
  LugarResultados m_lugarResultados;
  std::unique_ptr<ArregloPaneles> m_arreglo = std::make_unique<ArregloPaneles>();
  PanelOpciones* m_panelOpciones = nullptr;

  // Search, chart, printing, palettes, function keys, sounds.
  PanelBusca* m_frmBusca = nullptr;
  Busqueda m_busqueda;
  std::unique_ptr<BuscaEjercicio> m_busca;
  std::unique_ptr<FormatoResultados> m_formato;
  std::unique_ptr<FormatoPrefe> m_formatoPrefe;
  EstadoEjercicio m_estado;
  Instantanea m_instantanea;
  bool m_formatoRevisado = false;
  // The rewrite a search of every patient turned on (MientrasBuscaTodos).
  bool m_reescribe = false;
  VistaProgreso* m_progreso = nullptr;
  PanelPregunta* m_frmImprime = nullptr;
  PanelColores* m_panelColores = nullptr;
  PantallaSyntonic* m_syntonic = nullptr;
  Metronomo* m_metronomo = nullptr;
  QLabel* m_hercios = nullptr;
  ListaBinaural* m_binaural = nullptr;
  bool m_punteroVisible = true;
  QPointer<QWidget> m_campoPuntero;
  std::optional<QCursor> m_cursorCampo;
  AlternaPuntero m_alternaPuntero = AlternaPuntero::ConNinguno;
  std::function<QWidget*()> m_controlFoco;
};

}  // namespace zev
