#pragma once

// What makes one exercise program different from another, as data the shell
// reads: file and folder names, the language lines of its captions, its data
// fields with their defaults, limits and steps, its preference defaults and
// the optional toolbar cells. Each exercise fills one of these in.

#include "AjustesImpresion.h"
#include "AyudaEjercicio.h"
#include "BotonesEjercicio.h"
#include "BuscaResultados.h"
#include "DescripcionBarra.h"
#include "DescripcionConmutadores.h"
#include "DescripcionMetronomo.h"
#include "DescripcionModosColor.h"
#include "DescripcionPanelDatos.h"
#include "DescripcionPanelOpciones.h"
#include "DescripcionPanelResultados.h"
#include "DescripcionPreguntas.h"
#include "DescripcionVistaPrevia.h"
#include "DisposicionPrefe.h"
#include "ListaBinaural.h"
#include "MedidasTema.h"
#include "SelectorLetra.h"
#include "TextosEjercicio.h"
#include "VistaProgreso.h"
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

// Colours of the settings screen where the exercise's differ from the
// shell's theme: the data panel's background in both themes and the header
// strip; an invalid colour keeps the shell's.
struct DescripcionTema {
  QColor fondoDatos;
  QColor cabeza;
  // The data panel's background in the light theme where it differs from
  // the dark one's; invalid: fondoDatos in both.
  QColor fondoDatosClaro;
  // The eye caption against the screen's right edge (left W - its width
  // on the screen); off: its width and a half in from the header's edge.
  bool ojoAlBorde = false;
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
  // A table that reads whole but holds fewer lines than the program reads
  // counts as unreadable too, and gives these texts; false: it ends the
  // program.
  bool cortaComoIlegible = false;
  // Shown when a table that reads whole but is short gave these texts
  // (the program then goes on with them); empty: no message.
  QString avisoCorta{};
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
  // Command buttons in bold Arial as the labels, not plain.
  bool botonesNegrita = false;
};

// What closing the panels (before a run, a search, the help...) also puts
// away besides the shell's pop-up panels, the slider and the help.
struct AjustesOcultaPaneles {
  bool funciones = true;        // the function-key picture
  bool selectorLetra = false;   // the font chooser
  bool eleccionPaleta = false;  // a colour picked in a palette, and the markers
};

// What the start-up's first phase does differently in a program: whether it
// forms today's date, the folder of its figures under the program folder
// (empty: none), its start-up timer's name and when it reads its
// preferences.
struct DescripcionArranque {
  bool formaFecha = true;
  QString carpetaFiguras;  // "Parquetry": <program folder>/Parquetry/
  // The name of the one-shot start-up timer, as the program calls it.
  QString nombreReloj = QStringLiteral("RelojInicio");
  // The preferences are read in the first phase, before the start-up
  // timer, instead of at the start of the second.
  bool prefeEnFaseUno = false;
  // The window comes up at the start of the second phase instead of at
  // its end, so that a splash the exercise puts over it is seen while the
  // texts, preferences and pictures load.
  bool ventanaEnFaseDos = false;
};

struct DescripcionEjercicio {
  DescripcionTema tema;
  DescripcionArranque arranque;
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
  // Grupos is read at start-up with the other two, and must hold this many
  // texts, only when above 0 (a program that reads it itself leaves 0).
  int minimoGrupos = 0;
  int intervaloInicioMs = 40;  // the one-shot start-up timer
  // A load timer, one shot, that runs before the start-up timer; 0: none.
  int intervaloCargaMs = 0;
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
  AjustesImpresion impresion;
  DescripcionModosColor modosColor;
  // P[0] to P[27] of a new installation or of a preferences file that
  // cannot be read.
  std::array<Valor, kNumeroPrefe> prefeDefecto;
  ComponentesEjercicio componentes;
  DescripcionBarra barra;
  DescripcionConmutadores conmutadores;
  DescripcionVistaPrevia vistaPrevia;
  PreguntaGrabar preguntaGrabar;
  PreguntaSalida preguntaSalida;
  // The padding of the lines of the preferences and print questions.
  RellenoPregunta rellenoPreguntas{33, 1};
  LetraControles letra;
  AjustesBusca busca;
  AjustesProgreso progreso;
  AjustesOcultaPaneles ocultaPaneles;
  AjustesBinaural binaural;
  AjustesTeclasMetronomo metronomo;
  DescripcionPanelOpciones panelOpciones;
};

}  // namespace zev
