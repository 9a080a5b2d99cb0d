/*
 * Holds the fixed tables of the arrows exercise and the functions that look them up or map a press
 * or a key to a cell. Directions and cells share the keypad numbering, so a cell from CalculaCelda
 * or CeldaDeTecla can be compared directly with a TablaRespuestas result. No function here keeps
 * state between calls.
 */
#include "TablaFlechas.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::flechas {
namespace {

// Rows by direction 1..9 (index 0 unused), columns by operation: 0º, 90º,
// 180º, -90º, the exchange of the top and bottom rows, the exchange of
// the left and right columns.
constexpr std::array<std::array<int, kOperaciones>, 10> kTabla = {{
    {0, 0, 0, 0, 0, 0},
    {1, 7, 9, 3, 7, 3},
    {2, 4, 8, 6, 8, 2},
    {3, 1, 7, 9, 9, 1},
    {4, 8, 6, 2, 4, 6},
    {5, 5, 5, 5, 5, 5},
    {6, 2, 4, 8, 6, 4},
    {7, 9, 3, 1, 1, 9},
    {8, 6, 2, 4, 2, 8},
    {9, 3, 1, 7, 3, 7},
}};

}  // namespace

const std::vector<int>& DireccionesDe(int tipo) {
  static const std::vector<int> ortogonales{2, 4, 6, 8};
  static const std::vector<int> diagonales{1, 3, 7, 9};
  static const std::vector<int> todas{1, 2, 3, 4, 6, 7, 8, 9};
  // A type other than 0 or 1 gives all eight; the static vectors keep the returned reference valid
  // after the call.
  return tipo == 0 ? ortogonales : tipo == 1 ? diagonales : todas;
}

const std::vector<int>& SecuenciaMuestra(int tipo) {
  static const std::vector<int> ortogonales{2, 6, 8, 4};
  static const std::vector<int> diagonales{1, 3, 9, 7};
  static const std::vector<int> todas{1, 2, 3, 6, 9, 8, 7, 4};
  return tipo == 0 ? ortogonales : tipo == 1 ? diagonales : todas;
}

int TablaRespuestas(int direccion, int operacion) {
  // Both indexes are checked before the table is read; out of range gives the centre, 5, which no
  // real direction yields.
  if (direccion < 1 || direccion > 9 || operacion < 0 || operacion >= kOperaciones) return 5;
  return kTabla[direccion][operacion];
}

QString CaptionOperacion(int opcion, const QString& palabraGiro, const QString& captionAzar) {
  static const std::array<const char*, 4> angulos = {" 0º", " 90º", " 180º", " -90º"};
  if (opcion >= 0 && opcion < 4) return palabraGiro + QString::fromUtf8(angulos[opcion]);
  if (opcion == 4) return QStringLiteral("Reflex V");
  if (opcion == 5) return QStringLiteral("Reflex H");
  return captionAzar;
}

int CalculaCelda(double x, double y, double ancho, double alto) {
  if (!(ancho > 0) || !(alto > 0)) return 5;
  // The clamp keeps a press on the far edge, x equal to the width, in slice 5 instead of 6.
  const int tajada = std::clamp(static_cast<int>(std::floor(5 * x / ancho)) + 1, 1, 5);
  // 2/3, 4/3, 2, 8/3, 10/3: none is a tie.
  const int columna = static_cast<int>(RedondeaPar(tajada * 2.0 / 3.0));
  const int fila = std::clamp(static_cast<int>(std::floor(3 * y / alto)) + 1, 1, 3);
  // In a 100 by 90 box, a press at (50, 10) falls in slice 3, column 2, band 1, so the cell is 2 -
  // 3 + 9 = 8.
  return columna - 3 * fila + 9;
}

std::optional<int> CeldaDeTecla(int codigo) {
  // The main row's 5 (code 53) is left out here, but the keypad's 5 (code 101) passes the next
  // test and gives cell 5.
  if (codigo >= 49 && codigo <= 57 && codigo != 53) return codigo - 48;
  if (codigo >= 97 && codigo <= 105) return codigo - 96;
  switch (codigo) {
    case 37: return 4;
    case 38: return 8;
    case 39: return 6;
    case 40: return 2;
    default: return std::nullopt;
  }
}

}  // namespace zev::flechas
