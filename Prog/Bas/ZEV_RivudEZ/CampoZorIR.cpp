/*
 * Computes where the boxes, frame and messages of the exercise go, for the full field and for a
 * small preview. Both functions work only from the sizes, parameters and letter metrics passed in
 * and return a fresh layout, so they can be called again after any change of size. The central
 * boxes come first in the arrays and the corner boxes start at index 5.
 */
#include "CampoZorIR.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::zorir {
namespace {

// The corners run clockwise from the top left. The right and bottom ones subtract their own size
// too, so all four keep the same margins.
void ColocaEsquinas(DisposicionZorIR& d, double W, double H, double dx, double dy, double ancho, double alto) {
  d.cajas[5] = {dx, dy, ancho, alto};
  d.cajas[6] = {W - dx - ancho, dy, ancho, alto};
  d.cajas[7] = {W - dx - ancho, H - dy - alto, ancho, alto};
  d.cajas[8] = {dx, H - dy - alto, ancho, alto};
}

}  // namespace

DisposicionZorIR DisponeCampo(double W, double H, const ParametrosCampo& p, const MetricaLetras& m) {
  DisposicionZorIR d;
  // At least one central box is shown, and never more than the arrays provide for.
  const int n = std::clamp(p.n, 1, kCentrales);
  const double ancho = p.centroNumeros ? m.ancho5 * 1.5 + p.espacioTwips : m.anchoW * 1.2 + p.espacioTwips;
  const double alto = p.centroNumeros ? m.alto5 : m.altoJ;
  // Centres the row: with W 12000 and three boxes of 1000 it starts at 4500.
  const double izquierda = (W - n * ancho) / 2;
  const double arriba = H / 2 - alto / 2;
  for (int i = 0; i < kCentrales; ++i) {
    d.visible[i] = i < n;
    // The boxes not shown stand out of the way at the right edge.
    d.cajas[i] = i < n ? QRectF(izquierda + i * ancho, arriba, ancho, alto) : QRectF(W - 10, arriba, ancho, alto);
  }
  // The frame leaves 150 on every side, hence 300 more in width and height.
  d.marco = {izquierda - 150, arriba - 150, n * ancho + 300, alto + 300};
  // The distance is a percentage of half the field: 50 on a width of 12000 gives a margin of 3000,
  // a quarter of it.
  const double dx = RedondeaPar(p.distanciaH * W / 200);
  const double dy = RedondeaPar(p.distanciaV * H / 200);
  const double anchoEsquina = m.anchoMEsquina + p.espacioTwips;
  ColocaEsquinas(d, W, H, dx, dy, anchoEsquina, m.altoJEsquina);
  for (int b = 5; b < kCajas; ++b) d.visible[b] = true;
  d.listo = {W / 2 - 1500, H / 2 - 2000};
  d.esperaArriba = 0.8 * H;
  d.salidaX = RedondeaPar(W / 15);
  d.salidaY = RedondeaPar(H / 15);
  return d;
}

DisposicionZorIR DisponeMuestra(double W, double H, double anchoVentana, const ParametrosCampo& p,
                                const MetricaLetras& m) {
  DisposicionZorIR d;
  const int n = std::clamp(p.n, 1, kCentrales);
  // The preview's cell follows the corners' content, as it always did.
  const double ancho = p.periferiaNumeros ? m.ancho5 * 1.5 + p.espacioTwips : m.anchoM + p.espacioTwips;
  const double alto = p.periferiaNumeros ? m.alto5 * 1.2 + p.espacioTwips : m.altoJ + p.espacioTwips;
  const double arriba = H / 2 - alto / 2;
  for (int j = 0; j < kCentrales; ++j) {
    d.visible[j] = j < n;
    d.cajas[j] = {300 + j * ancho, arriba, ancho, alto};
  }
  d.marco = {150, arriba - 150, ancho * n + 300, alto + 300};
  // The horizontal margin is scaled by the window's width, not the preview's, while the vertical
  // one uses the preview's own height.
  const double dx = RedondeaPar(p.distanciaH * anchoVentana / 200);
  const double dy = RedondeaPar(p.distanciaV * H / 200);
  const double anchoEsquina = m.anchoMEsquina + p.espacioTwips;
  // Only the two right-hand corners are placed. Here 7 is the top right and 8 the bottom right,
  // unlike in DisponeCampo, where they are the bottom right and bottom left.
  d.cajas[7] = {W - dx - anchoEsquina, dy, anchoEsquina, m.altoJEsquina};
  d.cajas[8] = {W - dx - anchoEsquina, H - dy - m.altoJEsquina, anchoEsquina, m.altoJEsquina};
  d.visible[7] = d.visible[8] = true;
  d.salidaX = RedondeaPar(W / 15);
  d.salidaY = RedondeaPar(H / 15);
  return d;
}

}  // namespace zev::zorir
