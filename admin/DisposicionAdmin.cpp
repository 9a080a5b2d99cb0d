#include "DisposicionAdmin.h"

#include "Numeros.h"

namespace zev {

DisposicionMenu DisponeComandosMenu(double W, double H) {
  const double a = RedondeaPar(H / 16);
  const double b = RedondeaPar(W / 12);
  DisposicionMenu d;
  double arriba = RedondeaPar(3.3 * a);
  for (RectTw& r : d.comandos) {
    r = {3.75 * b, arriba, 4.5 * b, 1.2 * a};
    arriba = RedondeaPar(arriba + 1.78 * a);
  }
  d.fecha = {W - 4.2 * a, 2 * a, 3.8 * a, 1.1 * a};
  return d;
}

std::vector<double> ArribasLogos(double H, int numeroInstaladas) {
  std::vector<double> arribas;
  double arriba = RedondeaPar(numeroInstaladas > 4 ? H * 3 / 30 : H * 6 / 30);
  for (int i = 0; i < numeroInstaladas; ++i) {
    arribas.push_back(arriba);
    arriba += RedondeaPar(H * 5 / 30);
  }
  return arribas;
}

RectTw DisponeLogo(double W, double H, double abajoCajas, double anchoNatural, double altoNatural) {
  const double B = RedondeaPar(abajoCajas);
  RectTw r{0, 0, anchoNatural, altoNatural};
  r.arriba = B + Centrado(H - B, r.alto);
  if (r.Abajo() > H - 240 && altoNatural > 0) {
    r.alto = H / 3;
    r.ancho = anchoNatural * r.alto / altoNatural;
    r.arriba = B + Centrado(H - B, r.alto);
  }
  r.izquierda = Centrado(W, r.ancho);
  return r;
}

}  // namespace zev
