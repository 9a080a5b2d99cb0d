#pragma once

// The geometry of the menu's pages in twips, as pure functions of the
// screen size, so that the layout and the pictures drawn under it can be
// checked against one another.

#include "Disposicion.h"

#include <vector>

namespace zev {

// Page numbers as the form keeps them.
enum PaginaMenu { kPrincipal = 0, kDiagnostico = 1, kTratamiento = 2, kGrupo = 3, kCoordinacion = 4, kCaracteres = 5 };

struct EntradaPagina {
  RectTw zona;
  // Where the caption goes across: its left edge, its right edge, or the
  // point it is centred on; centred on the zone when none applies.
  enum class Ancla { Zona, Izquierda, Derecha, Centro } ancla = Ancla::Zona;
  double xLetrero = 0;
};

struct DisposicionPagina {
  double arribaEspere = 0;
  std::vector<EntradaPagina> entradas;  // by entry index
};

// W and H are the screen's width and height in twips; factorFila is the
// first-row factor of the group, characters and coordination pages.
DisposicionPagina DisponePaginaMenu(int pagina, double W, double H, double factorFila = 6.25);

// The main page's commands Icmd0(0..5), and the unit A = H / 12.
struct DisposicionPrincipal {
  double A = 0;
  std::vector<RectTw> comandos;
  RectTw escudo;  // the logo: width W / 4, its top at H / 20 (height follows the picture)
};
DisposicionPrincipal DisponePrincipal(double W, double H);

// The family logos: squares of side A in one column at left L.
std::vector<RectTw> DisponeLogos(double W, double H, int presentes);

}  // namespace zev
