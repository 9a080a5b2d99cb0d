/*
 * Cuts the field into cells, groups them into divisions and draws the order in which targets
 * appear. MarcaDivisiones and CalculaCuadricula must be given the same side, since their results
 * are used together by PlanObjetivos and DivisionDeCelda. A grid with no rows or columns carries
 * zeros through: the plan is empty, points give cell (-1, -1) and cells give division 0.
 */
#include "CuadriculaIdentif.h"

#include "Azar.h"
#include "Numeros.h"

#include <algorithm>
#include <utility>

namespace zev::identif {
namespace {

// Gives 0 to n - 1 as long as Siguiente() stays at 0 or above and below 1.
int Sorteo(Azar& azar, int n) { return static_cast<int>(Int(n * azar.Siguiente())); }

Celda CeldaEnDivision(int d, const Cuadricula& q, const Divisiones& div, int a, int b) {
  return {ColumnaDivision(d, div.lado) * q.columnasDivision + a, FilaDivision(d, div.lado) * q.filasDivision + b};
}

}  // namespace

int Divisiones::NumeroActivas() const { return static_cast<int>(std::count(activa.begin(), activa.end(), true)); }

Divisiones MarcaDivisiones(int opcionCuadricula, const Mascara& mascara, int puntos) {
  Divisiones d;
  d.lado = opcionCuadricula == 1 ? 3 : 2;
  d.puntos = std::max(puntos, 0);
  if (d.lado == 3)
    for (int p = 1; p <= 9; ++p) d.mapa[p] = p;
  else
    d.mapa = {0, 1, 3, 7, 9, 0, 0, 0, 0, 0};
  // In the 2x2 grid position 3 reads flag 12 and sets division 7; in the 3x3 grid position and
  // division are the same number.
  for (int p = 1; p <= d.lado * d.lado; ++p) d.activa[d.mapa[p]] = mascara[d.lado == 3 ? p : p + 9];
  d.planeados = d.puntos * d.NumeroActivas();
  return d;
}

// In the 2x2 grid the halving folds columns 0 and 2 of the 3x3 numbering into 0 and 1: division 7
// is column 0, row 1.
int ColumnaDivision(int d, int lado) { return lado == 3 ? (d - 1) % 3 : ((d - 1) % 3) / 2; }
int FilaDivision(int d, int lado) { return lado == 3 ? (d - 1) / 3 : ((d - 1) / 3) / 2; }

// Rows and columns are cut down to multiples of the side so that divisions are equal, and the
// cells then stretch to fill the field. For 16000 x 9000 twips, side 3 and 10 rows asked: 9 rows,
// 15 columns, cells about 1067 x 1000.
Cuadricula CalculaCuadricula(double anchoTw, double altoTw, int lado, double divisionesVerticales) {
  Cuadricula q;
  q.lado = lado;
  q.filas = lado * static_cast<int>(Int(divisionesVerticales / lado));
  if (altoTw > 0) q.columnas = lado * static_cast<int>(Int((anchoTw / altoTw) * q.filas / lado));
  q.filasDivision = q.filas / lado;
  q.columnasDivision = q.columnas / lado;
  if (q.columnas > 0) q.anchoCeldaTw = anchoTw / q.columnas;
  if (q.filas > 0) q.altoCeldaTw = altoTw / q.filas;
  return q;
}

int DivisionDeCelda(const Celda& c, const Cuadricula& q, const Divisiones& d) {
  // Negative cells must go here: -1 / 3 truncates to 0 and would pass for the first division.
  if (q.columnasDivision <= 0 || q.filasDivision <= 0 || c.columna < 0 || c.fila < 0) return 0;
  const int columna = c.columna / q.columnasDivision;
  const int fila = c.fila / q.filasDivision;
  if (columna >= d.lado || fila >= d.lado) return 0;
  return d.mapa[1 + columna + d.lado * fila];
}

Celda CeldaEnPunto(double xTw, double yTw, const Cuadricula& q) {
  if (q.anchoCeldaTw <= 0 || q.altoCeldaTw <= 0) return {-1, -1};
  return {static_cast<int>(Int(xTw / q.anchoCeldaTw)), static_cast<int>(Int(yTw / q.altoCeldaTw))};
}

std::vector<Objetivo> PlanObjetivos(const Divisiones& d, const Cuadricula& q, Azar& azar) {
  std::vector<Objetivo> plan;
  std::vector<int> activas;
  for (int k = 1; k <= kDivisiones; ++k)
    if (d.activa[k]) activas.push_back(k);
  const int m = static_cast<int>(activas.size());
  if (m == 0 || d.puntos <= 0 || q.columnasDivision <= 0 || q.filasDivision <= 0) return plan;
  plan.reserve(static_cast<size_t>(d.puntos) * m);
  if (m == 1) {
    const int div = activas[0];
    // A division of one cell can only plan that cell, again and again.
    const bool unaCelda = q.columnasDivision * q.filasDivision == 1;
    int a0 = 0, b0 = 0;
    for (int k = 0; k < d.puntos; ++k) {
      int a = 0, b = 0;
      // Draws again while the cell repeats the previous one; without unaCelda a one-cell division
      // would loop forever.
      do {
        a = Sorteo(azar, q.columnasDivision);
        b = Sorteo(azar, q.filasDivision);
      } while (!unaCelda && a == a0 && b == b0);
      a0 = a;
      b0 = b;
      plan.push_back({CeldaEnDivision(div, q, d, a, b), div});
    }
    return plan;
  }
  int ultima = 0;
  for (int ronda = 0; ronda < d.puntos; ++ronda) {
    std::vector<int> lista = activas;
    // Two divisions are not shuffled, so they alternate, as in 1, 9, 1, 9.
    if (m > 2)
      for (int s = 0; s < 4; ++s) {
        const int i = Sorteo(azar, m);
        int j = i;
        while (j == i) j = Sorteo(azar, m);
        std::swap(lista[i], lista[j]);
      }
    // The entries differ, so any swap cures a repeat: after 7, the round {7, 1, 9} may become {9,
    // 1, 7}. No division is 0, so the first round passes untouched.
    if (lista.front() == ultima) std::swap(lista[0], lista[1 + Sorteo(azar, m - 1)]);
    for (int div : lista)
      plan.push_back({CeldaEnDivision(div, q, d, Sorteo(azar, q.columnasDivision), Sorteo(azar, q.filasDivision)), div});
    ultima = lista.back();
  }
  return plan;
}

// With side 2, 5 gives 4 and 7 gives 8. With conSuelo, 1 becomes 4 for side 2 and 3 for side 3,
// both multiples of the side; without it the result can be 0.
double AjustaFilas(double valor, int lado, bool conSuelo) {
  const double filas = lado * RedondeaPar(valor / lado);
  return conSuelo && filas < lado ? 6 - lado : filas;
}

}  // namespace zev::identif
