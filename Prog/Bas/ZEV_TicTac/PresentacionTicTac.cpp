/*
 * Builds one trial from the pattern cursor, the settings and a random source. The cursor is moved
 * first, then the shown cells are chosen by mode, and only then are the symbol count and the
 * target number taken from those cells. The caller keeps the cursor between calls, since it
 * carries the place in the table and the standard mode's pass.
 */
#include "PresentacionTicTac.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::tictac {
namespace {

int Cuenta(const Celdas& c) { return static_cast<int>(std::count(c.begin(), c.end(), true)); }

int Dibuja(const std::function<double()>& azar, int n) {
  // The clamp keeps a draw of exactly 1.0 in range: with n = 6 it would give 6 and becomes 5.
  return std::clamp(static_cast<int>(Int(n * azar())), 0, n - 1);
}

// The pattern at the cursor; a table that holds none (never read) gives
// the built-in one's.
std::array<int, 4> Patron(const Patrones& p, int indice) {
  const QStringList& tabla = p.tabla.isEmpty() ? PatronesIncorporados().tabla : p.tabla;
  const int k = std::clamp(indice, 1, static_cast<int>(tabla.size())) - 1;
  return CeldasPatron(tabla[k]).value_or(std::array<int, 4>{1, 2, 3, 4});
}

// Cells drawn until one is free (never the centre unless allowed). A
// generator that keeps giving taken cells ends on the first free one in
// reading order, so the draw ends whatever the generator does.
int CeldaLibre(const Celdas& mostradas, bool centro, const std::function<double()>& azar) {
  const auto libre = [&](int c) { return !mostradas[c - 1] && (centro || c != 5); };
  for (int intento = 0; intento < 1000; ++intento) {
    const int celda = Dibuja(azar, kCeldas) + 1;
    if (libre(celda)) return celda;
  }
  for (int c = 1; c <= kCeldas; ++c)
    if (libre(c)) return c;
  return 1;
}

}  // namespace

Celdas CeldasSecuencia(const std::array<int, 4>& patron, int k) {
  Celdas c{};
  // Up to four symbols come from the end of the pattern: 1258 with k = 2 shows 8 and 5. Above
  // four, cells are hidden from its start instead: k = 6 hides 1, 2 and 5 and shows the other six.
  if (k <= 4) {
    for (int i = 0; i < std::max(k, 0); ++i) c[patron[3 - i] - 1] = true;
    return c;
  }
  c.fill(true);
  for (int i = 0; i < std::max(9 - k, 0); ++i) c[patron[i] - 1] = false;
  return c;
}

Presentacion NuevaPresentacion(CursorPatrones& cursor, const Patrones& patrones, const AjustesPresentacion& a,
                               const std::function<double()>& azar) {
  Presentacion p;
  ++cursor.indice;
  const int n = patrones.tabla.isEmpty() ? PatronesIncorporados().tabla.size() : patrones.tabla.size();
  if (a.modo == ModoEjercicio::Estandar) {
    const int m = std::clamp(patrones.tabla.isEmpty() ? PatronesIncorporados().estandar : patrones.estandar, 1, n);
    // With m = 8 the trial after pattern 8 returns to pattern 1 and moves to the next pass.
    if (cursor.indice > m) {
      cursor.indice = 1;
      cursor.pasada = (cursor.pasada + 1) % 3;
    }
    static constexpr std::array<int, 3> kVariante = {0, 4, 5};
    // Rounding 4 * azar() gives 0 to 4, so operation 5 is not drawn, and 0 and 4 come up about
    // half as often as the values between.
    const int extra = static_cast<int>(RedondeaPar(4 * azar()));
    for (int celda : Patron(patrones, cursor.indice))
      p.mostradas[Transforma(Transforma(celda, kVariante[cursor.pasada]), std::clamp(extra, 0, 4)) - 1] = true;
  } else {
    if (cursor.indice > n) cursor.indice = 1;
    int k = a.simbolos != 0 ? a.simbolos : static_cast<int>(Int(4 * azar() + 1)) + 2;
    if (a.modo == ModoEjercicio::Azar) {
      const int libres = a.centro ? kCeldas : kCeldas - 1;
      k = std::clamp(k, 1, libres);
      for (int s = 0; s < k; ++s) {
        p.mostradas[CeldaLibre(p.mostradas, a.centro, azar) - 1] = true;
      }
    } else {
      p.mostradas = CeldasSecuencia(Patron(patrones, cursor.indice), std::max(k, 1));
    }
  }
  p.simbolos = Cuenta(p.mostradas);
  p.operacion = a.opcionGiro >= kOpcionAzar || a.opcionGiro < 0 ? Dibuja(azar, kOperaciones) : a.opcionGiro;
  p.objetivo = Objetivo(p.mostradas);
  return p;
}

}  // namespace zev::tictac
