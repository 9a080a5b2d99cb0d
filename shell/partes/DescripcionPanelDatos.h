#pragma once

// The data panel's settings: its numeric rows, its other rows, its size
// and place, its slider and how a typed value is taken.

#include <QString>

#include <functional>
#include <vector>

namespace zev {

// One numeric row of the data panel: the caption's Idioma line, the limits
// a new installation starts with, the step of the step buttons, the
// decimals a dragged value keeps, whether the step buttons stop at the
// limits, and the preference slot the value is kept in (-1: none; field 0,
// the working distance, is kept in the common line).
// The type of the working value a row holds: a real, or a whole number
// (the field's number rounded half to even, within 32 bits).
enum class TipoDato { Real, Entero };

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
  // A step moves the value down to a whole multiple of the step (105 plus
  // 10 gives 110), still within the limits.
  bool pasoAMultiplo = false;
  // The value is computed from other rows: a click on the row never
  // chooses it and puts the slider away, and the box takes no typing.
  bool soloCalculado = false;
  TipoDato tipo = TipoDato::Real;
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

// A data panel as wide as its widest caption w plus a margin, in twips,
// instead of whole rows: the panel w + ancho wide, the divider between
// captions and fields at w + divisor, the fields centred on w +
// centroCampos, the captions izquierdaCaption in from the panel's left
// edge (0: as in the whole-row rule). Used with anchoPorCaptions; an ancho
// of 0 keeps the whole-row rule.
struct MargenCaptions {
  double ancho = 0;
  double divisor = 0;
  double centroCampos = 0;
  double izquierdaCaption = 0;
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
  // A press on an option row's band beside its caption is told apart from a
  // click on the caption (PanelDatos::opcionBandaPulsada); false: both are
  // the caption's click.
  bool opcionesBandaAparte = false;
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
  // With anchoPorCaptions: the width as the widest caption plus a margin.
  MargenCaptions margenCaptions;
  // With anchoPorCaptions: the rows the panel gives beyond the widest
  // caption's whole rows, the last two of them the fields' (3: the divider
  // three rows past the caption's; 2: two rows past it, the panel each
  // caption's rows + 2 and the field's two rows wide).
  int filasSobreCaptions = 3;
  // With anchoPorCaptions: the title band is the panel's width less this,
  // in twips (the rows are the width less 25).
  double recorteBandaTituloTw = 25;
  int bandas = 0;
  // The panel's height in twips; 0: its bands.
  double altoTwips = 0;
  // The panel's left edge in toolbar frames; 0: three units of the data
  // panel.
  double izquierdaMarcos = 0;
  // The panel's left edge and top in units of the data panel; 0: the left
  // edge as above, and the top 3.2 header heights.
  double izquierdaUnidades = 0;
  double arribaUnidades = 0;
  // The unit the slider under the panel is measured in (the bar's inset and
  // distance, the knob, the step buttons); 0: the data panel's unit.
  double unidadDeslizadorTw = 0;
  // The knob's height for the screen's height, both in twips; empty: 1.2
  // slider units. Its width stays 0.4 of its height.
  std::function<double(double altoPantallaTw)> altoMandoTw;
  // The knob as wide as it is high (a square, as the step buttons are),
  // with the step buttons level with its top.
  bool mandoCuadrado = false;
  SegundoPanelDatos segundo;
  Escritura escritura = Escritura::Limitada;
  // A click on the minimum or maximum caption opens its editor; with this
  // on, a click while it is open closes it again.
  bool limitesAlternan = false;
  // Fields, one after another on the first panel, that take turns in the
  // band of the first (the item count of the test in force): only the one
  // the exercise names (PanelDatos::FijaCampoEnTurno) shows, and the rows
  // after them move up.
  std::vector<int> camposEnTurno;
  // On release, a knob left beyond an end of the track (a drag past the
  // maximum by less than half a unit still reads the maximum) goes to that
  // end, rnd(track left - half the knob) or that plus the track's width,
  // and its field shows the limit.
  bool sueltaEnExtremos = false;
};

}  // namespace zev
