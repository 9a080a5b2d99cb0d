#pragma once

// The grid of a visual memory run, in twips of the window: n × n square
// cells centred on the screen, the frame width, the corner zones that end
// the run and repeat the screen, and the cell under a point. And the
// drawing of a screen's items: N different cells, the items of the test,
// the three slots asked for in Posición.

#include <array>
#include <optional>
#include <vector>

namespace zev {
class Azar;
}

namespace zev::memoria {

struct Celda {
  int columna = 1;  // 1..n
  int fila = 1;
  bool operator==(const Celda&) const = default;
};

struct RectCelda {
  double izquierda = 0, arriba = 0, lado = 0;
};

struct Cuadricula {
  int n = 3;
  double ancho = 0, alto = 0;  // the window
  double s = 0;                // cell size
  double x0 = 0, y0 = 0;       // the grid's top left
  int marco = 3;               // frame width

  // The cell's shape: 0.88 s square at the cell's top left.
  RectCelda Forma(const Celda& c) const;
  // The cell under a point; none outside the grid.
  std::optional<Celda> CeldaEn(double x, double y) const;
  bool EnFin(double x, double y) const;
  bool EnRepite(double x, double y) const;
};

Cuadricula CalculaCuadricula(double anchoTw, double altoTw, int n);

// A screen's items: for each slot (index slot - 1) its cell and item (1..T),
// and in Posición the three slots asked for.
struct ItemsPantalla {
  std::vector<Celda> celdas;
  std::vector<int> items;
  std::array<int, 3> objetivos{};
};

// The most items a screen of each test holds, and whether N items fit a
// grid of n (Posición needs three to ask for).
inline constexpr std::array<int, 3> kMaximoItems = {9, 9, 10};
bool CabenItems(int prueba, int N, int n, int totalContenido);

// Draws a screen: N different cells; Escala slot i holds item i; Posición
// N different items of the T and three different slots asked for; Parejas
// slots 2j - 1 and 2j one item, different from the earlier pairs'.
// Call only where CabenItems holds.
ItemsPantalla SorteaPantalla(int prueba, int N, int n, int T, Azar& azar);

}  // namespace zev::memoria
