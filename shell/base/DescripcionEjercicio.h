#pragma once

// What makes one exercise program different from another, as data the shell
// reads: file and folder names, the language lines of its captions, its data
// fields with their defaults, limits and steps, its preference defaults and
// the optional toolbar cells. Each exercise fills one of these in.

#include "AyudaEjercicio.h"
#include "BotonesEjercicio.h"
#include "MedidasTema.h"
#include "TextosEjercicio.h"
#include "Comunes.h"
#include "Registro.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace zev {

inline constexpr int kNumeroPrefe = 28;
// The pairs of limits the shell's preferences file holds.
inline constexpr int kNumeroDatos = 6;

// Kept at the precision they were read or typed in; the file writes them
// as singles.
struct Limites {
  double maximo = 0;
  double minimo = 0;
};

// The geometry of the toolbar row, in twips: the frames' left edges from
// the right end of the row, their top and side, the buttons' side and
// their margin inside the frame, and how a tip is centred under its place
// (on the frame's middle, or by halves rounded as the integer division).
struct MedidasBarra {
  enum class CentroTip { Celda, MitadesEnteras };
  std::vector<double> izquierdas;
  double arriba = 0;
  double lado = 0;
  double boton = 0;
  double margen = 0;
  CentroTip centroTip = CentroTip::Celda;
};

// A place of the toolbar row: a shell button or, with propio >= 0, the
// exercise's own button of that number; the TexCmd line of its tip (-1:
// no tip is placed) and how much further the button sits inside its frame.
struct PuestoBarra {
  Boton boton = Boton::Inicio;
  int tip = -1;
  int propio = -1;
  double hundidoTw = 0;
};

// A toggle that stands on the toolbar's line rather than in the side
// column: at the left end, the first one a frame in from the edge.
struct ConmutadorEnBarra {
  Conmutador conmutador = Conmutador::Sonido;
  int tip = -1;
};

// The toolbar: its places from the right end (empty: the shell's row,
// with the optional buttons as the components say), the toggles on its
// line, and its geometry for the screen's width and height and the number
// of places (empty: the shell's, from the header and cell proportions).
// Where the save, print and preferences questions and the end dialog
// drop from the toolbar; each is kept wholly on the screen.
// Shell: the questions stand 1.5 toolbar gaps left of their frames' left
// edges, the end dialog centred on the return frame, all at the tips' top.
// BajoMarcos: each question is centred under its command's frame from the
// toolbar's lower edge, and the end dialog, from the same edge, either
// centred under the return frame or standing from that frame's left edge,
// back by half of what it is wider than the return button.
struct ColocacionPreguntas {
  enum class Regla { Shell, BajoMarcos };
  enum class Final { CentradoBajoMarco, DesdeMarcoPorBoton };
  Regla regla = Regla::Shell;
  Final cuadroFinal = Final::CentradoBajoMarco;
};

struct DescripcionBarra {
  std::vector<PuestoBarra> puestos;
  std::vector<ConmutadorEnBarra> conmutadores;
  std::function<MedidasBarra(double anchoTwips, double altoTwips, int puestos)> medidas;
  ColocacionPreguntas preguntas{};
};

// One value of an option toggle: its picture (a file of the program's
// Graficos folder; when it cannot be read, its short caption is drawn) and
// the Idioma line of its tip. imagenIngles, when given, is the picture for
// the language index 1, whose captions differ (a "B" for bold where the
// other languages show an "N").
struct ValorOpcion {
  QString imagen;
  QString texto;
  int lineaTip = 0;
  QString imagenIngles{};
};

// A picture of one value of a shell toggle drawn by the exercise, files of
// the program's Graficos folder as for an option toggle.
struct ImagenConmutador {
  QString imagen;
  QString imagenIngles{};
};

// A toggle of the exercise's own in the side column: a click steps to its
// next value, after the last back to the first.
struct OpcionConmutador {
  QString nombre;  // the button's object name
  std::vector<ValorOpcion> valores;
};

// The side column of toggles: which of the shell's toggles show, in this
// order from the top, and the exercise's own option toggles under them, or
// after the first `opcionesTras` shell toggles when that is 0 or more.
struct DescripcionConmutadores {
  std::vector<Conmutador> visibles{Conmutador::Pausa,   Conmutador::Sonido,  Conmutador::Capital,
                                   Conmutador::Negrita, Conmutador::Italica, Conmutador::Dislexia};
  std::vector<OpcionConmutador> opciones;
  int opcionesTras = -1;
  // The exercise's own pictures of shell toggles, one per value; a toggle
  // not named here, or a file that cannot be read, shows the shell's.
  std::map<Conmutador, std::vector<ImagenConmutador>> imagenesConmutadores;
  // The column's left edge and the top of its first frame, in twips; below
  // 0: the shell's, half and three units of the data panel.
  double izquierdaTw = -1;
  double arribaTw = -1;
  // The left edge from the side of a toolbar cell, in twips, where the
  // column stands at a fraction of the cell; empty: izquierdaTw.
  std::function<double(int ladoCelda)> izquierdaDeCelda;
  // The top of the first frame from the header's height, in twips; empty:
  // arribaTw.
  std::function<double(int altoCabeza)> arribaDeCabeza;
};

// Colours of the settings screen where the exercise's differ from the
// shell's theme: the data panel's background in both themes and the header
// strip; an invalid colour keeps the shell's.
struct DescripcionTema {
  QColor fondoDatos;
  QColor cabeza;
  // The exercise's own arrangement of the settings panels right of the data
  // panel (and of the font chooser and the palettes), with its gaps as on
  // the design's screen; on a larger screen the shell works it out there
  // and brings the panels back (ColocaComoEnDiseno). Empty: the shell's
  // ColocaPanelesAjustes.
  std::function<PanelesAjustes(const EntradaPaneles&)> colocaPaneles{};
};

// One numeric row of the data panel: the caption's Idioma line, the limits
// a new installation starts with, the step of the step buttons, the
// decimals a dragged value keeps, whether the step buttons stop at the
// limits, and the preference slot the value is kept in (-1: none; field 0,
// the working distance, is kept in the common line).
struct CampoDato {
  int lineaCaption = 0;
  double maximo = 0;
  double minimo = 0;
  double paso = 1;
  int decimales = 0;
  bool limitaPaso = true;
  int slot = -1;
  // The step buttons ask the exercise to step the value in its own units.
  bool pasoPropio = false;
  // Where a typed value is not held to the limits, it never goes below this.
  double sueloEscrito = 0;
  // The value divides (a distance, a rate): the limit editors refuse a
  // minimum of 0 or below.
  bool minimoPositivo = false;
};

// A second panel of data rows (a calibration panel beside the data panel):
// the fields from `desdeCampo` on stand on it, one band each under its
// title band, at the first panel's pitch. `bandas` is its height in bands
// (at least its rows and the title; the bands beyond are the exercise's).
struct SegundoPanelDatos {
  int desdeCampo = -1;  // -1: one panel holds every row
  int bandas = 0;
  QString nombre = QStringLiteral("FrmCalibra");
  QString nombreTitulo = QStringLiteral("LblCalibra");
  int lineaTitulo = 0;  // Idioma line of its title
};

// The rows of the data panel, top down: the numeric fields, the alphabet
// order row when shown, the exercise's own option rows (a click switches a
// setting; their caption lines), the font row when shown. `bandas` is the
// first panel's height in bands of the row pitch (0: its rows and the
// title band); a press on a band without a row hides the slider.
struct DescripcionPanelDatos {
  // Enter or leaving a field: Limitada holds the value to its limits and
  // moves the knob; Libre only rewrites it as a number (never below the
  // field's floor), the limits being for the slider alone.
  enum class Escritura { Limitada, Libre };
  std::vector<CampoDato> campos;
  bool filaOrden = true;
  std::vector<int> opciones;
  bool filaLetra = true;
  // The font row stands before the option rows instead of after them.
  bool letraAntesDeOpciones = false;
  double altoFilaTwips = 5435.0 / 9;
  double anchoTwips = 6320;
  // The panel as wide as its captions need, in whole rows (MedidasTema's
  // CalculaAnchoPorCaptions, measured in the largest font up to 20 points
  // whose line fits 0.6 of a row), with a divider left of the fields and
  // captions, title and fields at 16 points; false: anchoTwips.
  bool anchoPorCaptions = false;
  int bandas = 0;
  // The panel's height in twips; 0: its bands.
  double altoTwips = 0;
  // The panel's left edge in toolbar frames; 0: three units of the data
  // panel.
  double izquierdaMarcos = 0;
  // The unit the slider under the panel is measured in (the bar's inset and
  // distance, the knob, the step buttons); 0: the data panel's unit.
  double unidadDeslizadorTw = 0;
  // The knob's height for the screen's height, both in twips; empty: 1.2
  // slider units. Its width stays 0.4 of its height.
  std::function<double(double altoPantallaTw)> altoMandoTw;
  SegundoPanelDatos segundo;
  Escritura escritura = Escritura::Limitada;
  // A click on the minimum or maximum caption opens its editor; with this
  // on, a click while it is open closes it again.
  bool limitesAlternan = false;
};

// One colour role of the colour modes: where its R, G, B stand in a mode's
// row of the colour table, and its caption (an Idioma line, or a line of
// the message table when mensajeCaption is not -1). A role at column -1 is
// one whose colour the exercise keeps itself (ModosColor::FijaColorPropio).
struct RolColor {
  int columna = 0;
  int lineaCaption = 0;
  int mensajeCaption = -1;
  // The modes the role's band shows in; empty: every mode.
  std::vector<int> modos{};
};

// The colour modes an exercise shows: the modes a click on the panel's
// title steps through, in order; the Idioma lines of the names of modes 0,
// 1 and 2; the roles of a mode, top down. The roles at columns 3 and 6 (the
// text and the highlight) change places, colours and captions, when the
// swap flag is off.
struct DescripcionModosColor {
  std::vector<int> modos{0, 1, 2};
  std::array<int, 3> lineasModo{165, 60, 166};
  std::vector<RolColor> roles{{0, 171}, {3, 0, 14}, {6, 0, 15}, {9, 233}};
  // A swapped role shows the caption of the role whose colour it took;
  // false: every role keeps its own caption.
  bool captionSigueColor = true;
  // A change of mode forgets a colour picked in a palette and hides both
  // palettes' markers.
  bool modoOlvidaEleccion = false;
  // A click on a role's caption with a picked colour gives it the colour
  // and then shows the palette of the mode as well.
  bool asignaYMuestraPaleta = false;
  // The panel's width and the height of each band (the title's and each
  // role's), in twips.
  double anchoTwips = 3330;
  double altoBandaTwips = 610;
  // The panel's height in each mode, in twips; 0: one band for the title
  // and one for each role.
  std::array<double, 3> altoPorModoTwips{};
};

// The layout of the preferences file after the 28 values. TresYMarcos: nine
// colour lines (background, colour A, colour B of modes 0, 1, 2), three frame
// lines that a file may lack, then the pairs of limits; PorModo: twelve colour
// lines (the four roles of mode 0, then 1, then 2), then the pairs, which a
// file may lack as a whole. Pairs beyond the data fields (a font row's) keep
// the values read, or these defaults.
struct DisposicionPrefe {
  enum class Colores { TresYMarcos, PorModo };
  Colores colores = Colores::TresYMarcos;
  int paresLimites = kNumeroDatos;
  std::vector<Limites> limitesSinCampo;
};

// One row of the results panel: the LabelR caption and the Resul value
// beside it, and the Resul of its percentage (-1: none).
struct FilaResultados {
  int caption = 0;
  int valor = 0;
  int porcentaje = -1;
};

// The results panel's rows top down, under its title LabelR(5). A panel
// of a designed size (both above 0) keeps it, its rows sharing the height
// under the title; otherwise it is 4575 twips wide and each row 600 high.
struct DescripcionPanelResultados {
  std::vector<FilaResultados> filas{{2, 0}, {0, 1, 4}, {1, 2, 5}, {3, 3}};
  double anchoTwips = 0;
  double altoTwips = 0;
};

// A text the program takes instead of the installed line, where that line
// holds another program's text.
struct TextoPropio {
  enum class Tabla { General, Idioma };
  Tabla tabla = Tabla::Idioma;
  int linea = 0;
  const char* espanol = "";
  const char* ingles = "";
};

// Texts a program carries for when its language tables cannot be read
// (missing, a count that is no number, fewer texts than the count).
struct TextosIncorporados {
  // The tables that must read whole for the installed texts to be taken.
  QStringList tablas{QStringLiteral("General"), QStringLiteral("Idioma")};
  // The tables as the program would read them, for a language (Spanish
  // for 0, English for any other). Unset: such a table ends the program
  // as a table that lacks a line does.
  std::function<TextosEjercicio(int lengua)> textos;
};

// The options panel of the tachistoscopes (none when it has no rows): a
// title band and rows of one height, each a caption and a value; a press
// on a row is reported to the exercise, except on the font row, which the
// shell fills with the chosen font and which opens the font chooser. The
// panel stands where the exercise's own panel does.
struct DescripcionPanelOpciones {
  int filas = 0;
  double anchoTwips = 6975;
  double altoFilaTwips = 615;
  // 0: the title band and the rows, no more.
  double altoTwips = 0;
  // The row that shows the font; -1: none.
  int filaLetra = -1;
  // The value's left edge from the panel's left; 0: the panel's middle.
  double izquierdaValorTwips = 0;
  // The stripes of the first row: 0 the first band colour, 1 the second
  // (a panel that leaves out a row above keeps the others' colours).
  int primeraBanda = 0;
};

// Which optional pieces the exercise takes from the shell.
struct ComponentesEjercicio {
  bool modosColor = true;
  bool selectorLetra = true;
  bool progreso = true;
  bool excel = false;
};

// The font chooser.
struct AjustesSelectorLetra {
  // OK also turns the preview on, so that the slider's moves redraw it
  // from then on.
  bool okEnciendeVista = false;
  // A font picked in the chooser redraws the preview on show at once.
  bool eligeRedibujaVista = false;
};

// The blanks before a line of a question: base - length / divisor, never
// negative. The shell centres its save question on 20 columns (20, 2);
// right alignment on n columns is (n, 1).
struct RellenoPregunta {
  int base = 20;
  int divisor = 2;
  int Blancos(qsizetype largo) const;
  QString Aplica(const QString& linea) const;
};

// The save question: how its two lines (the question and the file name)
// are padded, and whether saving needs a patient ID (without one nothing
// is asked and nothing is written).
struct PreguntaGrabar {
  RellenoPregunta pregunta{20, 2};
  RellenoPregunta nombre{20, 2};
  bool requiereID = false;
  // The file name is followed by " ?".
  bool interrogacion = true;
};

// The base fonts the shell gives the controls at start-up: Arial, bold but
// for text boxes and command buttons.
struct LetraControles {
  enum class Alcance { ControlesShell, TodaLaVentana };
  // The shell's common controls only, or every control of the window.
  Alcance alcance = Alcance::ControlesShell;
  // The size in points, also of the window's own font; 0: every control
  // keeps its size and the window's font is left as it is.
  double puntos = 11;
  // Controls whose name starts with one of these keep their font.
  QStringList excepciones{QStringLiteral("LbSyn")};
};

// How the results search runs its format pass. UnaVezLosViejos: the first
// search of every patient in a run of the program rewrites the older files
// it lists, once. MientrasBuscaTodos: a search of every patient (the "?"
// button, or Enter in the empty ID box) turns the rewrite of every listed
// file on, and it stays on until the search panel is opened again, so a
// progress chart opened meanwhile rewrites the patient's files too.
struct AjustesBusca {
  enum class Paso { UnaVezLosViejos, MientrasBuscaTodos };
  Paso paso = Paso::UnaVezLosViejos;
  // The help slides are put away when the list is made.
  bool ocultaAyuda = true;
  // Esc empties the file-name box, as it empties the ID box.
  bool escVaciaFichero = false;
  // UnaVezLosViejos: when older files are listed, only they are written
  // again, or every listed file that reads (each with its summary rebuilt).
  bool reescribeTodos = false;
  // A click on a listed file also makes its patient the run's (the ID is
  // checked as every ID that can reach a file name).
  bool listaFijaPaciente = false;
  // OK over a run that was unsaved when the search opened asks first, so
  // that run is only given up when the user says so.
  bool preguntaSinGrabar = false;
  // A file of another patient than the one on show when the search opened
  // can be viewed, but OK does not take it as the current run.
  bool eligeSoloDelPaciente = false;
  // The format pass's three messages (rewriting, please wait, done) are
  // messages k, k + 1 and k + 2 of the table.
  int mensajesPaso = 28;
  // The search panel's size (twips). The list takes what the panel gives
  // over the shell's 3255 x 5535; the boxes and buttons keep their places
  // from the panel's edges. A smaller size keeps the shell's.
  double anchoTwips = 3255;
  double altoTwips = 5535;
};

// What closing the panels (before a run, a search, the help...) also puts
// away besides the shell's pop-up panels, the slider and the help.
struct AjustesOcultaPaneles {
  bool funciones = true;        // the function-key picture
  bool selectorLetra = false;   // the font chooser
  bool eleccionPaleta = false;  // a colour picked in a palette, and the markers
};

// The binaural sounds. alternaLista: the toolbar button shows the list
// when it is hidden and hides it when it shows, and stops a sound that
// plays (every device closed) on either click; otherwise it stops a sound
// that plays or else opens the list. cierraAlSalir: leaving the program
// (or asking to) stops a sound that plays, every device closed.
struct AjustesBinaural {
  bool alternaLista = false;
  bool cierraAlSalir = false;
};

struct DescripcionEjercicio {
  DescripcionTema tema;
  QString codigoPrefe;         // "Marca": the preferences file is Pref/PrefeMarca
  QString carpetaResultados;   // "Marca": the results go to <results root>/Marca
  // "Standard": the results of a standard session go to <results root>/
  // Standard instead; empty: they go to the program's folder as any other.
  QString carpetaResultadosEstandar;
  QString programaLector;      // "RdMarca", in the Exe folder
  // "AVP": a session handed over in Enlace uses the preset
  // Pref/Sta/StaAVP<code>; empty: the program has no session presets.
  QString etiquetaPreset;
  // The help: sub-folder, form, slide extension and stepping.
  DescripcionAyuda ayuda;
  int lineaTitulo = 0;         // General line of the program title
  int minimoGeneral = 0;       // the tables must hold at least these many texts
  int minimoIdioma = 0;
  int intervaloInicioMs = 40;  // the one-shot start-up timer
  // The random generator is seeded from the clock at start-up; a program
  // whose every start must draw the same sequence keeps its fixed state.
  bool azarDelReloj = true;
  // The patient of the preferences file stands when no link file gives one.
  bool idDesdePrefe = true;
  // The fields of Comunes line 2 the program keeps, and their number types.
  CamposComunes camposComunes;
  // Which of the two result sets the exercise fills (0 or 1).
  int serie = 0;
  // A results file read back claims at most [(right + wrong) / divisor]
  // screens; 0 keeps the count as read.
  int divisorPantallas = 0;
  DescripcionPanelDatos panelDatos;
  DisposicionPrefe disposicionPrefe;
  DescripcionPanelResultados panelResultados;
  std::vector<TextoPropio> textosPropios;
  TextosIncorporados textosIncorporados;
  // The window's print keeps the window's proportions on the page instead
  // of stretching it over the whole printable area.
  bool impresionProporcionada = false;
  DescripcionModosColor modosColor;
  // P[0] to P[27] of a new installation or of a preferences file that
  // cannot be read.
  std::array<Valor, kNumeroPrefe> prefeDefecto;
  ComponentesEjercicio componentes;
  AjustesSelectorLetra selectorLetra;
  DescripcionBarra barra;
  DescripcionConmutadores conmutadores;
  PreguntaGrabar preguntaGrabar;
  LetraControles letra;
  AjustesBusca busca;
  AjustesOcultaPaneles ocultaPaneles;
  AjustesBinaural binaural;
  DescripcionPanelOpciones panelOpciones;
};

}  // namespace zev
