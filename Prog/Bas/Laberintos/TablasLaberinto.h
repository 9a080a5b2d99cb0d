#pragma once

// The grid model of the maze and the path: the directions and sides (1
// left, 2 down, 3 right, 4 up), the cell record, the exit rows, the road
// codes the path draws and the shape of a way through a cell.

#include <array>
#include <vector>

namespace zev::laberinto {

inline constexpr int kIzquierda = 1;
inline constexpr int kAbajo = 2;
inline constexpr int kDerecha = 3;
inline constexpr int kArriba = 4;

// Indexed by direction 1..4 (0 unused).
inline constexpr std::array<int, 5> DX = {0, -1, 0, 1, 0};
inline constexpr std::array<int, 5> DY = {0, 0, 1, 0, -1};
inline constexpr std::array<int, 5> Opuesto = {0, 3, 4, 1, 2};

// The largest grid and the ring of cells around it.
inline constexpr int kColumnasMaximas = 41;
inline constexpr int kFilasMaximas = 31;

struct CeldaLaberinto {
  bool visitada = false;
  std::array<bool, 5> pared{};  // by side 1..4
  std::array<bool, 5> borde{};
  bool salida = false;
  // The direction of the first walk's last forward step out of the cell; 3
  // at an exit cell a walk reached; 0 otherwise.
  int solucion = 0;
  int codigo = 0;  // road code 0..15
  int rastro = 0;
  bool operator==(const CeldaLaberinto&) const = default;
  // Open on side d: no wall there.
  bool Abierta(int d) const { return !pared[d]; }
};

// The C x R grid with its ring, x = 0..C + 1 and y = 0..R + 1.
class Rejilla {
 public:
  CeldaLaberinto& operator()(int x, int y) { return m_celdas[x][y]; }
  const CeldaLaberinto& operator()(int x, int y) const { return m_celdas[x][y]; }
  bool operator==(const Rejilla&) const = default;

 private:
  std::array<std::array<CeldaLaberinto, kFilasMaximas + 2>, kColumnasMaximas + 2> m_celdas{};
};

// FilaSalida(1..S) for R rows: index 0 unused.
std::vector<int> FilasSalida(int filas, int salidas);
// The number (1..S) of the exit in row y: Int((y - 1) / (R / S)) + 1, R / S
// as a single-precision real.
int NumeroSalida(int y, int filas, int salidas);
// The road code of a cell by the sides it is open on; 0 when it is open on
// none.
int CodigoCamino(const CeldaLaberinto& c);
// FormaCamino(entering, leaving), both directions of motion 1..4: the
// road code of the corridor a way takes through a cell, 0 where leaving
// reverses entering.
using TablaFormas = std::array<std::array<int, 5>, 5>;
TablaFormas CargaTablasCamino();

}  // namespace zev::laberinto
