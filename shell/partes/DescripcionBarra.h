#pragma once

// The toolbar's settings: its places, the toggles on its line, its
// geometry and where its questions drop.

#include "BotonesEjercicio.h"

#include <functional>
#include <vector>

namespace zev {

// Which optional pieces the exercise takes from the shell; the toolbar
// shows the buttons of those it takes.
struct ComponentesEjercicio {
  bool modosColor = true;
  // The two palette panels for a program without colour modes, whose own
  // colour panel assigns their swatches (with colour modes they are
  // always made).
  bool paletasSinModos = false;
  bool selectorLetra = true;
  bool progreso = true;
  bool excel = false;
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
// no tip is placed) and how much further the button sits inside its frame
// (its side shorter by twice that), and how much further right beyond that.
struct PuestoBarra {
  Boton boton = Boton::Inicio;
  int tip = -1;
  int propio = -1;
  double hundidoTw = 0;
  double corridoTw = 0;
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
  // BajoMarcos: the questions, and the end dialog centred under its frame,
  // this many frames' sides left of centred.
  double marcosALaIzquierda = 0;
  // BajoMarcos: each question stands from its frame's left edge, those
  // frames' sides back, instead of centred under it; the end dialog is
  // centred under the return frame with no shift.
  bool preguntasDesdeMarco = false;
};

struct DescripcionBarra {
  std::vector<PuestoBarra> puestos;
  std::vector<ConmutadorEnBarra> conmutadores;
  std::function<MedidasBarra(double anchoTwips, double altoTwips, int puestos)> medidas;
  ColocacionPreguntas preguntas{};
  // Where set, a place for which it is false is left out of the row (the
  // row is centred on the places left) and its own button is hidden: a
  // button that a program offers only in some of its runs.
  std::function<bool(const PuestoBarra&)> tomaPuesto;
};

}  // namespace zev
