#pragma once

// Where the parquetry puts things, in twips: the play screen (the model
// picture and the work field, always of one size, and the command strip)
// under the three layout flags; the small plan of the screen Panta through
// which the therapist chooses them; the settings panels after the data
// panel (the rotation panel, the results panel, the colour panel and the
// plan); and the preview of the current figure.

#include "Disposicion.h"
#include "MedidasTema.h"

namespace zev::parquetry {

struct Distribucion {
  bool ladoComandos = true;        // the command strip on the right
  bool divisionHorizontal = false; // the model and the field one above the other
  bool modeloPrimero = true;       // the model at the top or at the left
  bool operator==(const Distribucion&) const = default;
};

// The command strip's width: room for its widest caption.
inline constexpr double kAnchoComandosTw = 2100;

struct PantallaJuego {
  RectTw dibujo;     // the model picture
  RectTw campo;      // the work field, of the model's size
  RectTw comandos;   // the command strip, as high as the form
  bool verV = false; // "V" shows (the split is horizontal), else "H"
};
// Split horizontally, the model is 4 x Int((W - strip) / 4) wide and half
// the form high, the field under it; else 2 x Int((W - strip) / 4) wide and
// as high as the form, the field right of it. The strip takes the rest of
// the width, on the right or on the left; without "model first" the model
// and the field exchange places.
PantallaJuego DisponeJuego(double anchoTw, double altoTw, const Distribucion& d,
                           double anchoComandosTw = kAnchoComandosTw);

// The plan, for its size W x H: the strip's border line at 4W/5 (strip on
// the right) or W/5, the strip's yellow box, the line between model and
// field, and the top left of the label "M" where the model goes.
struct Esquema {
  int xBorde = 0;
  RectTw caja;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the split line
  int izquierdaM = 0, arribaM = 0;
};
Esquema CalculaEsquema(int W, int H, const Distribucion& d);
// The point whose colour tells the plain area of the plan: (W/2, H/2 + 100).
inline int XReferenciaEsquema(int W) { return W / 2; }
inline int YReferenciaEsquema(int H) { return H / 2 + 100; }

// The settings panels after the data panel: the rotation panel (the
// arrangement's own panel) 120 right of it, the results panel 120 right of
// that, both level with its top, the colour panel under the rotation
// panel. On a screen too narrow for the row (the search's column would
// cover the results panel), the results panel stands under the data panel,
// and at the rotation panel's place while the slider shows there. The
// palettes open at the rotation panel's left, their bottom on the results
// panel's bottom, within the screen.
PanelesAjustes ColocaPanelesParquetry(const EntradaPaneles& e);
// The plan 120 under the colour panel, at its left.
RectTw ColocaPanta(const RectTw& color, double anchoTw = 2880, double altoTw = 1800);

// The preview: 120 right of the colour panel and 120 under the results
// panel (under the rotation panel where the results panel stands under the
// data panel), to 120 inside the screen's right edge, in the form's
// proportions; shrunk in the same proportions to end 120 above the
// screen's bottom.
RectTw ColocaMuestra(const RectTw& color, const RectTw& resultados, const RectTw& giro, double anchoPantallaTw,
                     double altoPantallaTw, double anchoFormTw, double altoFormTw);

}  // namespace zev::parquetry
