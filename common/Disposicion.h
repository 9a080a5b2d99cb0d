#pragma once

// Placing controls in twips, the unit the screens were designed in. A
// control's twips geometry is kept beside its pixels, so that layouts that
// read a control's left, top, width or height get back the twips they set.

#include <QRect>

class QWidget;

namespace zev {

// The screens were designed on 1920 x 1080 pixels (28800 x 16200 twips).
// Controls that stand beside controls placed from the screen's size take
// their design twips in the screen's proportion to that screen, so that the
// arrangement of 1920 x 1080 holds on every screen.
inline constexpr double kAnchoDisenoTw = 28800;
inline constexpr double kAltoDisenoTw = 16200;
inline double ProporcionAncho(double W) { return W / kAnchoDisenoTw; }
inline double ProporcionAlto(double H) { return H / kAltoDisenoTw; }

struct RectTw {
  double izquierda = 0;
  double arriba = 0;
  double ancho = 0;
  double alto = 0;
  double Derecha() const { return izquierda + ancho; }
  double Abajo() const { return arriba + alto; }
};

// "Centred": (total - size) rounded to a whole twip, then halved toward zero.
double Centrado(double total, double tamano);

void ColocaTw(QWidget* w, const RectTw& r);
void MueveTw(QWidget* w, double izquierda, double arriba);
void DimensionaTw(QWidget* w, double ancho, double alto);
RectTw GeometriaTw(const QWidget* w);

// The geometry a control had the first time it was asked for: its design
// place, from which a layout that runs again scales anew.
RectTw DisenoTw(QWidget* w);

// Gives a design-size panel and the controls in it, down through the plain
// containers it groups them in, their design geometry multiplied by fx
// across and fy down (their text keeps its size).
void EscalaDesdeDiseno(QWidget* panel, double fx, double fy);

// A label sized to its text (the programs' auto-sized labels).
void AjustaATexto(QWidget* w);

}  // namespace zev
