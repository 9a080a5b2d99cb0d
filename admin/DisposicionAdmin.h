#pragma once

// The administrator's layouts as functions of the screen's width W and
// height H in twips, so that the numbers can be checked apart from widgets.

#include "Disposicion.h"

#include <array>
#include <vector>

namespace zev {

struct DisposicionMenu {
  std::array<RectTw, 7> comandos;  // CmdM0(0..6)
  RectTw fecha;                    // CmdM0(7)
};
DisposicionMenu DisponeComandosMenu(double W, double H);

// Tops of the logos of the installed families, in family order; a family
// not installed takes no room.
std::vector<double> ArribasLogos(double H, int numeroInstaladas);

// The cover's logo under the password boxes: natural size, or a third of the
// screen height when it would come within 240 twips of the bottom.
RectTw DisponeLogo(double W, double H, double abajoCajas, double anchoNatural, double altoNatural);

}  // namespace zev
