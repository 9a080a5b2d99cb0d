/*
 * Computes where the frames and character boxes of the field go, without touching any widget.
 * PosicionesDe turns a set's number into a list of positions, and DisponeCampo lays out all the
 * frames but makes boxes just for the listed ones.
 */
#include "CampoZedU.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::zedu {

// The first cuenta entries are the valid ones. Set 0 is top left, top right and bottom middle.
std::optional<ListaPosiciones> PosicionesDe(int conjunto) {
  static const std::array<std::vector<int>, 6> kConjuntos = {{{0, 2, 5},
                                                              {1, 4, 6},
                                                              {0, 2, 4, 6},
                                                              {0, 1, 2, 4, 5, 6},
                                                              {0, 2, 3, 4, 6, 7},
                                                              {0, 1, 2, 3, 4, 5, 6, 7}}};
  if (conjunto < 0 || conjunto > 5) return std::nullopt;
  ListaPosiciones l;
  const auto& c = kConjuntos[conjunto];
  l.cuenta = static_cast<int>(c.size());
  std::copy(c.begin(), c.end(), l.posiciones.begin());
  return l;
}

DisposicionCampo DisponeCampo(double W, double H, int n, const CeldaCaracter& celda, double margenH,
                              double margenV, const ListaPosiciones& lista) {
  const double c = celda.ancho;
  const double h = celda.alto;
  const double lh = RedondeaPar(margenH * W / 100);
  const double lv = RedondeaPar(margenV * H / 100);
  // The left frames begin at the margin; the right ones end 100 twips
  // nearer the edge than it; top and bottom are symmetric.
  const std::array<double, 3> x = {lh, RedondeaPar((W - n * c - 100) / 2), RedondeaPar(W - lh - n * c - 100)};
  const double y1 = lv - 100;
  // With H = 9000, lv = 900 and h = 800 this gives 7200; the frame, h + 200 high, ends at 8200, as
  // far from the edge as y1 = 800.
  const double y3 = RedondeaPar(H - lv - h - 100);
  const std::array<double, 3> y = {y1, RedondeaPar((y1 + y3) / 2), y3};
  // Column and row of each position, clockwise from the top left.
  constexpr std::array<int, kPosiciones> kColumna = {0, 1, 2, 2, 2, 1, 0, 0};
  constexpr std::array<int, kPosiciones> kFila = {0, 0, 0, 1, 2, 2, 2, 1};
  DisposicionCampo d;
  for (int p = 0; p < kPosiciones; ++p) d.marcos[p] = QRectF(x[kColumna[p]], y[kFila[p]], n * c + 200, h + 200);
  // Boxes follow the list's order, n in a row for each position.
  for (int i = 0; i < lista.cuenta; ++i) {
    const QRectF& marco = d.marcos[lista.posiciones[i]];
    for (int j = 0; j < n; ++j)
      d.cajas.emplace_back(marco.left() + 100 + j * c, marco.top() + 0.05 * h, c - 40, 0.7 * h);
  }
  // Index of the last box: 3 characters at 3 positions give 8, an empty list -1.
  d.ultimaCaja = n * lista.cuenta - 1;
  d.listo = QPointF(RedondeaPar((W - 3000) / 2), RedondeaPar(0.8 * (H / 2)));
  return d;
}

}  // namespace zev::zedu
