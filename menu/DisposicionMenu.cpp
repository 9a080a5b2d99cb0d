/*
 * Works out, in rounded steps from the screen size, where the menu's commands, logos and program
 * entries go. DisponePaginaMenu cuts the screen into twentieths and hands both units to the
 * builder of the page asked for, which appends the program zones first and the two arrows last.
 * The main page and the logos take a twelfth of the height as their unit instead. Callers tell
 * entries apart by their position in the vector, so the order of the push_back calls matters.
 */
#include "DisposicionMenu.h"

#include "Numeros.h"

namespace zev {
namespace {

double R(double x) { return RedondeaPar(x); }

// Rows of program zones: each row top rounded before the next step is added.
std::vector<double> Filas(double primera, double paso, int n) {
  std::vector<double> filas;
  double arriba = R(primera);
  for (int i = 0; i < n; ++i) {
    filas.push_back(arriba);
    arriba = R(arriba + paso);
  }
  return filas;
}

EntradaPagina Programa(const RectTw& zona) { return {zona}; }

// The back arrow on the left and the forward or exit arrow on the right.
void AnadeFlechas(DisposicionPagina& d, double uW, double uH, EntradaPagina::Ancla anclaDerecha, double xDerecha) {
  // Across, the left zone runs from 0.5 to 4.5 units and the right one from 15.5 to 19.5, half a
  // unit short of either edge of the 20.
  const RectTw izquierda{R(0.5 * uW), R(17.6 * uH), R(4 * uW), R(1.5 * uH)};
  const RectTw derecha{R(15.5 * uW), R(17.6 * uH), R(4 * uW), R(1.5 * uH)};
  EntradaPagina vuelta{izquierda, EntradaPagina::Ancla::Derecha, R(3.7 * uW)};
  EntradaPagina sigue{derecha, anclaDerecha, R(xDerecha * uW)};
  d.entradas.push_back(vuelta);
  d.entradas.push_back(sigue);
}

DisposicionPagina Diagnostico(double uW, double uH) {
  DisposicionPagina d{R(4.5 * uH), {}};
  const std::vector<double> filas = Filas(6.5 * uH, 2.26 * uH, 4);
  const double ancho = R(7.6 * uW);
  const double alto = R(1.66 * uH);
  // i / 2 picks the row and the parity picks the column, so entry 3 is row 1, right. The seventh
  // zone sits alone on the fourth row, which makes the arrows entries 7 and 8.
  for (int i = 0; i < 6; ++i)
    d.entradas.push_back(Programa({R((i % 2 ? 10.7 : 1.6) * uW), filas[i / 2], ancho, alto}));
  d.entradas.push_back(Programa({Centrado(20 * uW, ancho), filas[3], ancho, alto}));
  AnadeFlechas(d, uW, uH, EntradaPagina::Ancla::Izquierda, 16.3);
  return d;
}

DisposicionPagina Tratamiento(double uW, double uH) {
  DisposicionPagina d{R(3.5 * uH), {}};
  const std::vector<double> filas = Filas(5.6 * uH, 2.24 * uH, 5);
  for (int i = 0; i < 10; ++i) {
    const bool par = i % 2 == 0;
    d.entradas.push_back(
        Programa({R((par ? 1.5 : 10.7) * uW), filas[i / 2], R(7.6 * uW), R((par ? 1.7 : 1.66) * uH)}));
  }
  AnadeFlechas(d, uW, uH, EntradaPagina::Ancla::Centro, 17.3);
  return d;
}

// One centred column of n zones; the arrows follow as entries n and n + 1.
DisposicionPagina Columna(double uW, double uH, int n, double paso, double factorFila) {
  DisposicionPagina d{R(4.5 * uH), {}};
  const std::vector<double> filas = Filas(factorFila * uH, paso * uH, n);
  const double ancho = R(7.6 * uW);
  for (int i = 0; i < n; ++i)
    d.entradas.push_back(Programa({Centrado(20 * uW, ancho), filas[i], ancho, R(1.7 * uH)}));
  AnadeFlechas(d, uW, uH, EntradaPagina::Ancla::Centro, 17.5);
  return d;
}

}  // namespace

DisposicionPagina DisponePaginaMenu(int pagina, double W, double H, double factorFila) {
  const double uW = R(W / 20);
  const double uH = R(H / 20);
  switch (pagina) {
    case kDiagnostico: return Diagnostico(uW, uH);
    case kTratamiento: return Tratamiento(uW, uH);
    case kGrupo: return Columna(uW, uH, 3, 2.1, factorFila);
    case kCaracteres: return Columna(uW, uH, 4, 2.1, factorFila);
    case kCoordinacion: return Columna(uW, uH, 5, 2.14, factorFila);
    // The main page and unknown numbers end here with no entries, not even arrows.
    default: return {};
  }
}

DisposicionPrincipal DisponePrincipal(double W, double H) {
  DisposicionPrincipal d;
  const double A = R(H / 12);
  d.A = A;
  const double izquierda = Int(2 * W / 7);
  const double ancho = Int(3 * W / 7);
  double arriba = R(6.52 * A);
  for (int i = 0; i < 3; ++i) {
    d.comandos.push_back({izquierda, arriba, ancho, A});
    arriba = R(arriba + 1.32 * A);
  }
  // Across, the commands at the right edge take the unit A of a 16:9
  // screen of this width, as their buttons drawn in the stretched picture
  // do; on 16:9 screens that is A itself.
  const double aAncho = R(W * 9 / 16 / 12);
  // On a 4:3 screen of 19200 by 14400, A is 1200 and aAncho 900: this zone starts at 15330 and is
  // 3060 wide.
  d.comandos.push_back({R(W - 4.3 * aAncho), R(10.4 * A), R(3.4 * aAncho), R(0.9 * A)});
  d.comandos.push_back({R(W - 3.5 * aAncho), R(0.6 * A), R(1.63 * aAncho), R(1.2 * A)});
  d.comandos.push_back({R(W - 4.15 * aAncho), R(1.85 * A), R(2.8 * aAncho), A});
  d.escudo = {0, R(H / 20), Int(W / 4), 0};
  // Centring needs the width, so it comes after the rectangle is filled.
  d.escudo.izquierda = Centrado(W, d.escudo.ancho);
  return d;
}

std::vector<RectTw> DisponeLogos(double W, double H, int presentes) {
  const double A = R(H / 12);
  const double L = R(W / 18);
  std::vector<RectTw> logos;
  // With A = 1350 the tops are 7560 - 1350 = 6210, then 6210 + 1890 = 8100.
  double arriba = R(5.6 * A) - A;
  for (int i = 0; i < presentes; ++i) {
    logos.push_back({L, arriba, A, A});
    arriba = R(arriba + 1.4 * A);
  }
  return logos;
}

}  // namespace zev
