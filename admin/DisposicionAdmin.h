#pragma once

// The administrator's layouts as functions of the screen's width W and
// height H in twips, so that the numbers can be checked apart from widgets.

#include "Disposicion.h"

#include <array>
#include <initializer_list>
#include <vector>

class QWidget;

namespace zev {

struct DisposicionMenu {
  std::array<RectTw, 7> comandos;  // CmdM0(0..6)
  RectTw fecha;                    // CmdM0(7)
};
DisposicionMenu DisponeComandosMenu(double W, double H);

// The width a screen of height H has at the design's aspect ratio: where a
// layout derives a height from the width, it is taken from this one, so
// that 4:3 and 5:4 screens keep the design's vertical arrangement.
inline double AnchoDeAlto(double H) { return H * kAnchoDisenoTw / kAltoDisenoTw; }

inline constexpr double kAnchoListaPacientesTw = 12000;
inline constexpr double kAnchoListaDoctoresTw = 9000;

// A list panel of `ancho` twips whose design width is `anchoDiseno`: the
// list fills it between margins of 120, the print command keeps its place
// from the right end, and the title and count labels take the panel's
// proportion to its design. The column heads keep their design places, over
// the fixed-pitch columns of the lines.
void AjustaPanelLista(double ancho, double anchoDiseno, QWidget* lista, std::initializer_list<QWidget*> rotulos,
                      QWidget* imprime);

// Proportions for a design-size panel placed beside controls that follow
// the screen: at least `fx` across and `fy` down, raised where a label's or
// a button's text would not fit its control taken in that proportion (the
// text keeps its point size).
struct Proporciones {
  double fx = 1;
  double fy = 1;
};
Proporciones ProporcionesQueCaben(const std::vector<QWidget*>& paneles, double fx, double fy);

// The top of a panel of height `alto` in the band from `arribaBanda` to
// `abajoBanda`, splitting the free room as a design top `arribaDiseno` in
// the design band does.
double ArribaEnBanda(double arribaBanda, double abajoBanda, double alto, double arribaBandaDiseno,
                     double abajoBandaDiseno, double arribaDiseno);

// The top of a screen title the design places at H / 10 (`arribaDiseno`,
// that or that rounded), which on 1920 x 1080 puts it 162 twips above the
// title band's drawn line of the background picture, its capitals meeting
// the line. On a taller screen the line moves down with the stretched
// picture while the title keeps its point size, so the title keeps that
// distance from the line instead of its fraction of the screen, which would
// lay the line across its letters.
double ArribaTitulo(double H, double arribaDiseno);

// Tops of the logos of the installed families, in family order; a family
// not installed takes no room.
std::vector<double> ArribasLogos(double H, int numeroInstaladas);

// The cover's logo under the password boxes: natural size, or a third of the
// screen height when it would come within 240 twips of the bottom.
RectTw DisponeLogo(double W, double H, double abajoCajas, double anchoNatural, double altoNatural);

}  // namespace zev
