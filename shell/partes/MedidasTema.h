#pragma once

// The layout numbers of the exercise window, computed from the screen's
// size in twips: the header strip, the toolbar cells and buttons, and the
// unit of the data panel. Pure arithmetic, so the layout is the same on
// every screen of the same size.

#include "Disposicion.h"

#include <functional>
#include <optional>
#include <vector>

namespace zev {

struct MedidasTema {
  int Y = 0;  // header strip height
  int Z = 0;  // side of a toolbar cell
  int B = 0;  // side of a button
  int m = 0;  // margin of a button in its cell
  int b = 0;  // unit of the data panel, slider and toggle column
  int T = 0;  // top of the toolbar row
};

MedidasTema CalculaMedidasTema(int altoTwips);

// Left edges of n toolbar cells centred on a screen of width W, cell 0 at
// the right end: cell k (from 0) has its left at (W + n Z) / 2 - (k + 1) Z.
std::vector<int> IzquierdasBarra(int anchoTwips, int Z, int n);

// The design's screen, 1920 x 1080 pixels at 96 dpi, in twips.
inline constexpr double kAnchoDisenoTwips = 28800;
inline constexpr double kAltoDisenoTwips = 16200;

// How much the gaps between settings panels grow on a screen larger than the
// design's: the screen's size over the design's, never below 1. Panels and
// fonts keep their design size; a gap of g twips becomes g times the factor,
// so the panels' edges keep their fractions of the screen. Screens the size
// of the design or smaller get 1 in each direction.
struct CrecimientoHuecos {
  double x = 1;
  double y = 1;
};
CrecimientoHuecos CalculaCrecimientoHuecos(double anchoPantallaTwips, double altoPantallaTwips);

// A panel's place on the design's screen and back, for a screen larger
// than the design's: the panel keeps its size, and its left and top edges
// keep their fractions of the screen. Panels placed on the design's screen
// with fixed gaps and brought back this way stand as on a screen whose gaps
// grew by the factor; at a factor of 1 both leave the panel where it is.
RectTw EnPantallaDiseno(RectTw panel, const CrecimientoHuecos& crecimiento);
RectTw DesdePantallaDiseno(RectTw panel, const CrecimientoHuecos& crecimiento);

// The panels of the settings screen right of the data panel: the colour
// panel beside it, the exercise's own panel under the colour panel and the
// results panel beside the colour panel, 120 twips apart, in the sizes of
// the window design. Where the results panel would not end 120 twips inside
// the screen's right edge, it stands under the colour panel instead and the
// own panel moves up beside the colour panel, so no panel is cut by the
// edge. Without colour modes the colour panel's place stays empty. The
// colour panel is as wide as the exercise describes it. Where the results
// panel under the colour panel would still reach into the column the
// search panel opens in at the right edge (a search `anchoBusca` wide, 120
// twips in, 120 twips apart), and the screen has room under the data panel,
// the results panel stands under the data panel, so that the results of a
// file chosen in the search stay in view; where it has no room there, and
// there is no own panel, the results panel takes the colour panel's place
// and the colour panel stands under it, leaving the search's column free
// under the results panel (the search shortens to that room where it must,
// `PanelBusca::LugarLibre`). On a screen larger than the
// design's the panels keep their size and the steps from one panel's edge
// to the next grow with the screen, so the edges keep their fractions of it.
struct PanelesAjustes {
  RectTw color;
  RectTw propio;
  RectTw resultados;
  // Where the results panel stands aside while the data panel's slider
  // shows, when its own place under the data panel lies under the slider's
  // band: the place under the colour panel. None: it stays where it is.
  std::optional<RectTw> resultadosConDeslizador;
  // Where the font chooser and the palettes open (their left and top);
  // none: under the colour panel, and at the results panel's place.
  std::optional<RectTw> letra;
  std::optional<RectTw> paletas;
};

// What an exercise's own arrangement starts from: the screen, and the
// panels at their sizes (the data panel also at its place).
struct EntradaPaneles {
  double anchoPantallaTw = 0;
  double altoPantallaTw = 0;
  RectTw datos;
  RectTw color;
  RectTw propio;
  RectTw resultados;
  RectTw letra;
  RectTw paletas;
  bool conColor = true;
  // The search panel's width (it opens 120 twips in from the right edge);
  // 0: unknown.
  double anchoBusca = 0;
};
PanelesAjustes ColocaPanelesAjustes(double anchoPantallaTwips, const RectTw& datos, double altoColor,
                                    const RectTw& propio, const RectTw& resultados, bool conColor,
                                    double anchoColor = 3330, double altoPantallaTwips = 0, double anchoBusca = 0);

// An exercise's own arrangement (`DescripcionTema::colocaPaneles`) on a
// screen larger than the design's: worked out on the design's screen, from
// the data panel's place there, and every panel brought back to the real
// screen, so its fixed gaps grow as the shell's own arrangement's do.
PanelesAjustes ColocaComoEnDiseno(const std::function<PanelesAjustes(const EntradaPaneles&)>& coloca,
                                  EntradaPaneles entrada);

// The data panel sized from its widest caption, in twips, rows of `filaTw`:
// K = widest \ row + 3 rows of room for the captions, the panel K + 2 rows
// wide, the divider between captions and fields at K rows and the fields
// centred on K + 1 rows, so a longer caption widens the panel by whole rows.
struct AnchoPorCaptions {
  int K = 3;
  double ancho = 0;
  double divisor = 0;
  double centroCampos = 0;
};
// `filasSobre` gives the rows of room beyond the caption's whole rows (3
// above; 2 gives K = widest \ row + 2).
AnchoPorCaptions CalculaAnchoPorCaptions(double captionMasAnchoTw, double filaTw, int filasSobre = 3);

// A pop-up panel placed from its anchor moves left and up as far as it must
// to end 120 twips inside the screen's right and bottom edges, never past
// the left or top edge.
RectTw DentroDePantalla(RectTw panel, double anchoPantallaTwips, double altoPantallaTwips);
// The same on the program's screen: the panel moved to its anchor, kept
// wholly on the screen.
void MueveEnPantalla(QWidget* panel, double izquierdaTw, double arribaTw);

// A results view's square chart keeps its designed place where it stands
// on the screen and the search panel, at its place as it opens (`busca`),
// leaves it free or has room to move below it. Otherwise it stands in the
// search's column right under the search, as large as the room there
// allows and never larger than designed, so that neither covers the other.
// Where that room is too small for a readable chart, the designed place is
// only kept on the screen.
RectTw ColocaGraficoVista(const RectTw& disenado, const RectTw& busca, double anchoPantallaTwips,
                          double altoPantallaTwips);

}  // namespace zev
