/*
 * Derives a board's drawing measures from its grid and the picture's size, keeping no state
 * between calls. The width functions test the largest grids first, so one long side is enough to
 * thin the lines. The geometry functions take the smaller of two candidate sides, so the grid fits
 * both ways, and halve the space left over to centre it.
 */
#include "MedidasTablero.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::laberinto {

int AnchoLineaLaberinto(int columnas, int filas) {
  if (columnas > 30 || filas > 25) return 4;
  if (columnas > 25 || filas > 18) return 6;
  if (columnas > 14 || filas > 10) return 8;
  return 10;
}

int AnchoCamino(int columnas, int filas, double porcentaje) {
  int ancho = 14;
  if (columnas > 30 || filas > 18) ancho = 8;
  else if (columnas > 25 || filas > 16) ancho = 10;
  else if (columnas > 20 || filas > 14) ancho = 12;
  // The division drops the fraction: a 16 x 10 path at 75 per cent gives 14 x 75 = 1050, then 10.
  return static_cast<int>(*DivEntera(RedondeaPar(ancho * porcentaje), 100));
}

GeometriaTablero GeometriaLaberinto(int anchoTw, int altoTw, int columnas, int filas) {
  GeometriaTablero g;
  g.lado = std::min(static_cast<float>(0.7 * anchoTw / columnas), static_cast<float>(0.8 * altoTw / filas));
  g.x0 = static_cast<float>((anchoTw - columnas * g.lado) / 2);
  g.y0 = static_cast<float>((altoTw - filas * g.lado) / 2);
  return g;
}

GeometriaTablero GeometriaCamino(int anchoTw, int altoTw, int columnas, int filas) {
  GeometriaTablero g;
  g.lado = std::min(RedondeaPar(0.8 * altoTw / filas), RedondeaPar(0.7 * anchoTw / columnas));
  g.x0 = (anchoTw - columnas * g.lado) / 2;
  g.y0 = (altoTw - filas * g.lado) / 2;
  return g;
}

CajasSalida CajasDe(TipoTablero tipo, int columnas) {
  const bool maze = tipo == TipoTablero::Laberinto;
  if (columnas > 35) return {0.8, maze ? 28 : 24, 18};
  if (columnas >= 32) return {0.9, maze ? 36 : 28, 20};
  return {1, maze ? 48 : 36, 26};
}

// The formula is its own inverse: with 3 exits, box 1 carries exit 3 and exit 3 sits in box 1.
int SalidaDeCaja(int caja, int salidas) { return salidas + 1 - caja; }

QString CaptionCaja(int caja, int salidas) {
  return u' ' + QString::number(SalidaDeCaja(caja, salidas)) + u' ';
}

}  // namespace zev::laberinto
