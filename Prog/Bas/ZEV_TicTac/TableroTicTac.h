#pragma once

// The tic-tac board: nine cells in reading order (1 2 3 on the top row),
// the keypad's digits to cells, the six operations as maps from a target
// cell to the cell its symbol comes from, and the board's measures on the
// exercise field in twips.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev::tictac {

inline constexpr int kCeldas = 9;
inline constexpr int kOperaciones = 6;
// The rotation option that draws an operation for every trial.
inline constexpr int kOpcionAzar = 6;

// Nine flags, one a cell; index 0 is cell 1.
using Celdas = std::array<bool, kCeldas>;

// The cell a keypad digit 1..9 stands for (7 8 9 is the top row); nullopt
// for any other digit.
std::optional<int> TablaTeclado(int digito);
// The keypad digit a key stands for (virtual-key codes): the digit keys
// and the keypad's digits 1 to 9, and the keypad's navigation keys as the
// digits they share (Home 7, Up 8, Page Up 9, Left 4, Right 6, End 1, Down
// 2, Page Down 3); nullopt for any other key, 0 included.
std::optional<int> DigitoDeTecla(int codigoTecla);
// Target cell t (1..9) after operation `codigo` (0..5): the cell whose
// symbol lies on t.
int TablaOperaciones(int celda, int codigo);
// Forward: the cell that cell c goes to under the operation.
int Transforma(int celda, int codigo);
// The short labels of the report ("0º", "+90º", ...) and the five-character
// labels of the standard line ("   0º", "  90º", ...).
const QString& EtiquetaCorta(int codigo);
const QString& EtiquetaEstandar(int codigo);

// The digits of a set of cells in ascending order read as a number: cells
// 7, 2, 5 give 257; no cell gives 0.
int Objetivo(const Celdas& celdas);
// The cells of a pattern text ("1258"); nullopt unless it is four distinct
// digits 1 to 9.
std::optional<std::array<int, 4>> CeldasPatron(const QString& patron);

// The board's measures on a field of W × H twips at board size S % (the
// geometry every drawing and hit test uses).
struct GeometriaTablero {
  double ancho = 0, alto = 0;     // W, H rounded to whole twips
  double zonaAncho = 0, zonaAlto = 0;  // W/15, H/15 rounded
  double celda = 0;               // c, the side of a symbol
  double paso = 0;                // p, the pitch
  double x0 = 0, y0 = 0;          // the top left cell's corner
  std::array<double, 4> x{};      // X1..X4
  std::array<double, 4> y{};      // Y1..Y4
  int anchoLineaXPixeles = 0;     // the width of an X's strokes
  // Corner of the cell in column i and row j (0..2).
  double Izquierda(int columna) const { return x0 + columna * paso; }
  double Arriba(int fila) const { return y0 + fila * paso; }
};
GeometriaTablero CalculaTablero(double anchoTwips, double altoTwips, double tamanoPorCiento, bool soloMuestra);

// The cell under a press (twips of the field), nullopt outside the board;
// a press on the right or bottom grid line lies in the last column or row.
std::optional<int> CeldaEn(const GeometriaTablero& g, double xTw, double yTw);

// The corner zones: bottom right repeats the trial, top left ends the run.
enum class Esquina { Ninguna, Repite, Termina };
Esquina EsquinaEn(const GeometriaTablero& g, double xTw, double yTw);

}  // namespace zev::tictac
