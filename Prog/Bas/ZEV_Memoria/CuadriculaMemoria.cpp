/*
 * Works out the geometry of a square grid and draws random screens for it. CalculaCuadricula fixes
 * the measures that Forma, CeldaEn and the corner tests then read, so drawing and hit testing
 * agree. SorteaPantalla redraws until a value is new, which ends only within the limits CabenItems
 * checks.
 */
#include "CuadriculaMemoria.h"

#include "Azar.h"
#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::memoria {
namespace {

// floor(k × r) + 1 for a new r in [0, 1).
int Sortea(int k, Azar& azar) { return static_cast<int>(std::floor(k * azar.Siguiente())) + 1; }

}  // namespace

Cuadricula CalculaCuadricula(double anchoTw, double altoTw, int n) {
  Cuadricula c;
  c.n = std::max(1, n);
  c.ancho = anchoTw;
  c.alto = altoTw;
  // For a height of 9000 and n = 3 a cell is 2700, and with y0 = 540 the grid ends at 8640. The
  // minimum of 1 for n keeps this division valid.
  c.s = 0.9 * altoTw / c.n;
  c.x0 = anchoTw / 2 - 0.4 * altoTw;
  c.y0 = 0.06 * altoTw;
  // The frame thins as cells shrink: 20 at n = 3, and the floor of 3 from n = 16 on.
  c.marco = std::max(3, static_cast<int>(RedondeaPar(24 - 1.3 * c.n)));
  return c;
}

RectCelda Cuadricula::Forma(const Celda& c) const {
  return {x0 + (c.columna - 1) * s, y0 + (c.fila - 1) * s, 0.88 * s};
}

std::optional<Celda> Cuadricula::CeldaEn(double x, double y) const {
  // floor, not a plain cast: a point just left of the grid gives -1 + 1 = 0 and is refused, where
  // truncation would make it column 1. The gap beside a shape counts as its cell.
  const int columna = static_cast<int>(std::floor((x - x0) / s)) + 1;
  const int fila = static_cast<int>(std::floor((y - y0) / s)) + 1;
  if (columna < 1 || columna > n || fila < 1 || fila > n) return std::nullopt;
  return Celda{columna, fila};
}

bool Cuadricula::EnFin(double x, double y) const {
  return x < RedondeaPar(ancho / 8) && y < RedondeaPar(alto / 15);
}

bool Cuadricula::EnRepite(double x, double y) const {
  return x > ancho - RedondeaPar(ancho / 8) && y > alto - RedondeaPar(alto / 15);
}

bool CabenItems(int prueba, int N, int n, int totalContenido) {
  // The test's range is checked first because it indexes kMaximoItems.
  if (prueba < 0 || prueba > 2 || N < 1 || N > kMaximoItems[prueba] || n < 3) return false;
  if (N > n * n) return false;
  if (prueba == 0) return N <= totalContenido;
  if (prueba == 1) return N >= 3 && N <= totalContenido;
  return N % 2 == 0 && N / 2 <= totalContenido;
}

ItemsPantalla SorteaPantalla(int prueba, int N, int n, int T, Azar& azar) {
  ItemsPantalla p;
  for (int i = 0; i < N; ++i) {
    Celda c;
    do {
      // The braces fix the order of the draws, column before row.
      c = {Sortea(n, azar), Sortea(n, azar)};
    } while (std::find(p.celdas.begin(), p.celdas.end(), c) != p.celdas.end());
    p.celdas.push_back(c);
  }
  const auto nuevo = [&](const std::vector<int>& usados) {
    int item;
    do {
      item = Sortea(T, azar);
    } while (std::find(usados.begin(), usados.end(), item) != usados.end());
    return item;
  };
  if (prueba == 0) {
    for (int i = 1; i <= N; ++i) p.items.push_back(i);
  } else if (prueba == 1) {
    for (int i = 0; i < N; ++i) p.items.push_back(nuevo(p.items));
    p.objetivos[0] = Sortea(N, azar);
    do p.objetivos[1] = Sortea(N, azar);
    while (p.objetivos[1] == p.objetivos[0]);
    do p.objetivos[2] = Sortea(N, azar);
    while (p.objetivos[2] == p.objetivos[0] || p.objetivos[2] == p.objetivos[1]);
  } else {
    // Six slots may hold 4 4 7 7 2 2; the pairs still lie scattered, since their cells were drawn
    // at random above.
    for (int i = 0; i + 1 < N; i += 2) {
      const int item = nuevo(p.items);
      p.items.push_back(item);
      p.items.push_back(item);
    }
  }
  return p;
}

}  // namespace zev::memoria
