#pragma once

// The frame the puzzle and maze programs share: a window laid out from the
// screen's size alone, in the dark or the light theme. A header strip of
// 0.06 of the screen's height; toolbar frames of a slot, 0.09 of the
// height, in one row 1.2 header heights down, whose origin counts its own
// number of slots (the frame in place k from the right, from 1, has its
// left edge at (width + origin x slot) / 2 - k x slot); the progress cell
// hidden; the toggle column half a row unit in and three units down, one
// toggle a slot, each tip centred under its frame; the data panel 2.5 units
// in and 3.5 units down; the colour panel and the results panel after it,
// 120 twips apart, level with its top; the pop-up panels hung under their
// frames, centred or a number of slots to the left. Each program hands its
// description and the few numbers that differ; the frame fills in the parts'
// settings.

#include "ArregloPaneles.h"
#include "DescripcionEjercicio.h"

#include <memory>

namespace zev {

struct DescripcionMarcoPuzle {
  // The slots the toolbar's origin counts (11 for the tangram's 12 frames).
  int origenMarcos = 11;
  // How far left of centred under its frame a pop-up panel hangs, in slots
  // (0: centred).
  double panelesALaIzquierda = 0;
  // The data panel's size as designed, in twips, and its row pitch.
  double anchoDatosTw = 6735;
  double altoDatosTw = 4235;
  double altoFilaDatosTw = 600;
  // The pop-up questions stand from their frames' left edges, that many
  // slots back, instead of centred; the end dialog stays centred under its
  // frame.
  bool panelesDesdeMarco = false;
};

// The frame's quantities for a screen, in whole twips.
struct MedidasMarcoPuzle {
  int H = 0;   // header strip
  int S = 0;   // slot: a frame's side, the toolbar's and the column's pitch
  int B = 0;   // an image button's side
  int I = 0;   // a button's inset in its frame
  int U = 0;   // row unit
  int T = 0;   // the toolbar's top
  int Y = 0;   // the frames' lower edge, where tips and pop-ups hang
  int X0 = 0;  // the toolbar's origin
};
MedidasMarcoPuzle CalculaMarcoPuzle(double anchoTw, double altoTw, int origenMarcos);

// The toolbar row of n places on the frame: place k (from 0, right to left)
// at X0 - (k + 1) S.
MedidasBarra MedidasBarraPuzle(double anchoTw, double altoTw, int puestos, int origenMarcos);

// A pop-up panel of width `ancho` under the frame whose left edge is
// `izquierdaMarco`: centred under it, then `marcosALaIzquierda` slots left.
double IzquierdaBajoMarco(double izquierdaMarco, int S, double ancho, double marcosALaIzquierda);

// The chain after the data panel: the colour panel 120 twips right of it,
// the results panel 120 right of that, both level with its top; the
// palettes open at the results panel's place. Where the screen is too
// narrow for that row, the shell's arrangement (ColocaPanelesAjustes)
// places them clear of its edge and of the search. On a screen larger than the design's the gaps grow as the shell's
// do.
PanelesAjustes ColocaCadenaPuzle(const EntradaPaneles& e);
std::unique_ptr<ArregloPaneles> ArregloPuzle();

// The frame's settings written into a program's description: the toolbar's
// geometry and its questions, the toggle column's tips, the data panel's
// place and size, the theme's data-panel and header colours, the progress
// cell hidden.
void ConfiguraMarcoPuzle(DescripcionEjercicio& d, const DescripcionMarcoPuzle& marco);

}  // namespace zev
