#include "DisposicionAdmin.h"

#include "Numeros.h"

#include <algorithm>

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
  // The date box lies across from W in the unit a of the design's aspect
  // ratio, so that it stays in its drawn frame on 4:3 and 5:4 screens.
  const double aAncho = RedondeaPar(W * kAltoDisenoTw / kAnchoDisenoTw / 16);
  d.fecha = {W - 4.2 * aAncho, 2 * a, 3.8 * aAncho, 1.1 * a};
  return d;
}

void AjustaPanelLista(double ancho, double anchoDiseno, QWidget* lista, std::initializer_list<QWidget*> rotulos,
                      QWidget* imprime) {
  const double f = ancho / anchoDiseno;
  const RectTw l = DisenoTw(lista);
  ColocaTw(lista, {l.izquierda, l.arriba, ancho - (anchoDiseno - l.ancho), GeometriaTw(lista).alto});
  for (QWidget* r : rotulos) {
    const RectTw d = DisenoTw(r);
    ColocaTw(r, {d.izquierda * f, d.arriba, d.ancho * f, d.alto});
  }
  if (imprime) {
    const RectTw d = DisenoTw(imprime);
    ColocaTw(imprime, {ancho - (anchoDiseno - d.izquierda), d.arriba, d.ancho, d.alto});
  }
}

double ArribaEnBanda(double arribaBanda, double abajoBanda, double alto, double arribaBandaDiseno,
                     double abajoBandaDiseno, double arribaDiseno) {
  const double libreDiseno = abajoBandaDiseno - arribaBandaDiseno - alto;
  const double parte = libreDiseno > 0 ? (arribaDiseno - arribaBandaDiseno) / libreDiseno : 0.5;
  return RedondeaPar(arribaBanda + std::max(0.0, abajoBanda - arribaBanda - alto) * parte);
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
