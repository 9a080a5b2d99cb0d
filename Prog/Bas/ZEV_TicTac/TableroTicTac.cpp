/*
 * Does the board's arithmetic: keys to digits, digits to cells, cells through the six operations,
 * and twips to cells and corner zones. The functions keep no changing state. CalculaTablero
 * produces the measures that CeldaEn and EsquinaEn test a press against, so hits agree with a
 * drawing only if both use the same geometry.
 */
#include "TableroTicTac.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::tictac {
namespace {

// [code][target cell − 1] → source cell.
constexpr std::array<std::array<int, kCeldas>, kOperaciones> kMapas = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {7, 4, 1, 8, 5, 2, 9, 6, 3},
    {9, 8, 7, 6, 5, 4, 3, 2, 1},
    {3, 6, 9, 2, 5, 8, 1, 4, 7},
    {7, 8, 9, 4, 5, 6, 1, 2, 3},
    {3, 2, 1, 6, 5, 4, 9, 8, 7},
}};

constexpr std::array<int, kCeldas> kTeclado = {7, 8, 9, 4, 5, 6, 1, 2, 3};

// Out-of-range codes and cells are pulled to the nearest valid one, so the table lookups stay in
// bounds.
int Codigo(int codigo) { return std::clamp(codigo, 0, kOperaciones - 1); }
int Celda(int celda) { return std::clamp(celda, 1, kCeldas); }

}  // namespace

std::optional<int> TablaTeclado(int digito) {
  if (digito < 1 || digito > 9) return std::nullopt;
  return kTeclado[digito - 1];
}

std::optional<int> DigitoDeTecla(int codigo) {
  if (codigo >= 49 && codigo <= 57) return codigo - 48;
  if (codigo >= 97 && codigo <= 105) return codigo - 96;
  switch (codigo) {
    case 33: return 9;
    case 34: return 3;
    case 35: return 1;
    case 36: return 7;
    case 37: return 4;
    case 38: return 8;
    case 39: return 6;
    case 40: return 2;
    default: return std::nullopt;
  }
}

int TablaOperaciones(int celda, int codigo) { return kMapas[Codigo(codigo)][Celda(celda) - 1]; }

int Transforma(int celda, int codigo) {
  const auto& mapa = kMapas[Codigo(codigo)];
  // Searches the map backwards: for code 1, source 1 stands at index 2, so cell 1 goes to cell 3.
  // Each row holds all nine cells once, so the search finds its value.
  const auto it = std::find(mapa.begin(), mapa.end(), Celda(celda));
  return static_cast<int>(it - mapa.begin()) + 1;
}

const QString& EtiquetaCorta(int codigo) {
  static const std::array<QString, kOperaciones> k = {
      QStringLiteral("0º"), QStringLiteral("+90º"), QStringLiteral("180º"),
      QStringLiteral("-90º"), QStringLiteral("R-V"), QStringLiteral("R-H")};
  return k[Codigo(codigo)];
}

const QString& EtiquetaEstandar(int codigo) {
  static const std::array<QString, kOperaciones> k = {
      QStringLiteral("   0º"), QStringLiteral("  90º"), QStringLiteral(" 180º"),
      QStringLiteral(" -90º"), QStringLiteral(" RefV"), QStringLiteral(" RefH")};
  return k[Codigo(codigo)];
}

int Objetivo(const Celdas& celdas) {
  int n = 0;
  // All nine cells give 123456789, which fits an int.
  for (int i = 0; i < kCeldas; ++i)
    if (celdas[i]) n = 10 * n + (i + 1);
  return n;
}

std::optional<std::array<int, 4>> CeldasPatron(const QString& patron) {
  if (patron.size() != 4) return std::nullopt;
  std::array<int, 4> celdas{};
  Celdas vistas{};
  for (int k = 0; k < 4; ++k) {
    const QChar c = patron.at(k);
    if (c < u'1' || c > u'9') return std::nullopt;
    const int celda = c.unicode() - u'0';
    if (vistas[celda - 1]) return std::nullopt;
    vistas[celda - 1] = true;
    celdas[k] = celda;
  }
  return celdas;
}

GeometriaTablero CalculaTablero(double anchoTwips, double altoTwips, double tamanoPorCiento, bool soloMuestra) {
  GeometriaTablero g;
  g.ancho = RedondeaPar(anchoTwips);
  g.alto = RedondeaPar(altoTwips);
  g.zonaAncho = RedondeaPar(g.ancho / 15);
  g.zonaAlto = RedondeaPar(g.alto / 15);
  const double l = tamanoPorCiento / 100;
  // For a field of 12000 by 9000 at 80 %, l is 0.8, the cell 2300, the pitch 2500 and x0 2400.
  // Neighbouring cells lie 200 twips apart, and the values in x fall 100 before each cell edge:
  // 2300, 4800, 7300 and, past the last cell, 9800.
  g.celda = l * g.alto / 3 - 100;
  g.paso = RedondeaPar(g.celda + 200);
  g.x0 = (g.ancho - l * g.alto) / 2;
  g.y0 = g.alto * (1 - l) / 2;
  for (int k = 0; k < 4; ++k) {
    g.x[k] = g.x0 + k * g.paso - 100;
    g.y[k] = g.y0 + k * g.paso - 100;
  }
  const double linea = Int(20 * l) + 2;
  // At 80 % the stroke is 18 pixels, or 7.5 rounded to 8 for a sample.
  g.anchoLineaXPixeles = static_cast<int>(RedondeaPar(soloMuestra ? linea / 2.4 : linea));
  return g;
}

std::optional<int> CeldaEn(const GeometriaTablero& g, double xTw, double yTw) {
  if (xTw < g.x[0] || xTw > g.x[3] || yTw < g.y[0] || yTw > g.y[3] || g.paso <= 0) return std::nullopt;
  const int columna = std::min(static_cast<int>(Int((xTw - g.x[0]) / g.paso)) + 1, 3);
  const int fila = std::min(static_cast<int>(Int((yTw - g.y[0]) / g.paso)) + 1, 3);
  // Turns column and row into a keypad digit: column 2 of row 3 gives 2, which is cell 8.
  return TablaTeclado(columna - 3 * fila + 9);
}

Esquina EsquinaEn(const GeometriaTablero& g, double xTw, double yTw) {
  if (xTw > RedondeaPar(g.ancho - g.ancho / 15) && yTw > RedondeaPar(g.alto - g.alto / 15)) return Esquina::Repite;
  if (xTw <= g.zonaAncho && yTw <= g.zonaAlto) return Esquina::Termina;
  return Esquina::Ninguna;
}

}  // namespace zev::tictac
