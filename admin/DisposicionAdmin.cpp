/*
 * Computes positions and sizes in twips for the administrator's screens. Most functions only turn
 * screen measures into rectangles or tops; AjustaPanelLista also moves widgets, and
 * ProporcionesQueCaben measures their texts. Widget layouts start from the design geometry, not
 * the current one, so repeating a call does not add up its changes.
 */
#include "DisposicionAdmin.h"

#include "MarcosFondo.h"
#include "Numeros.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace zev {

DisposicionMenu DisponeComandosMenu(double W, double H) {
  const double a = RedondeaPar(H / 16);
  const double b = RedondeaPar(W / 12);
  DisposicionMenu d;
  double arriba = RedondeaPar(3.3 * a);
  for (RectTw& r : d.comandos) {
    // The width counts as 12 units of b: 3.75 on each side and 4.5 for the command, which centres
    // the column.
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
  // The margins keep their design size: a list 11760 wide in a 12000 panel becomes 14760 in one of
  // 15000. The height is the current one, so a height set before this call is kept.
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

Proporciones ProporcionesQueCaben(const std::vector<QWidget*>& paneles, double fx, double fy) {
  Proporciones p{fx, fy};
  const auto cabe = [&p](QWidget* w, const QString& texto, int holgura) {
    const RectTw d = DisenoTw(w);
    // Empty texts ask for no room, and a control without design size would mean dividing by zero.
    if (texto.isEmpty() || d.ancho <= 0 || d.alto <= 0) return;
    // A text of several lines is as wide as its widest line.
    const QSize tamano = w->fontMetrics().size(0, texto);
    // Proportions only rise, so the final pair suits the most demanding control of all the panels.
    p.fx = std::max(p.fx, ATwips(tamano.width() + holgura) / d.ancho);
    p.fy = std::max(p.fy, ATwips(tamano.height()) / d.alto);
  };
  for (QWidget* panel : paneles)
    for (QWidget* w : panel->findChildren<QWidget*>()) {
      if (const auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
        cabe(w, l->text(), 2 * l->margin() + 4);
      else if (const auto* b = qobject_cast<QAbstractButton*>(w))
        cabe(w, b->text(), 16);
    }
  return p;
}

// At the design height the formula gives a tenth of it, so the title does not jump where the two
// cases meet.
double ArribaTitulo(double H, double arribaDiseno) {
  if (H <= kAltoDisenoTw) return arribaDiseno;
  return kBandaTitulo * H - (kBandaTitulo * kAltoDisenoTw - kAltoDisenoTw / 10);
}

double ArribaEnBanda(double arribaBanda, double abajoBanda, double alto, double arribaBandaDiseno,
                     double abajoBandaDiseno, double arribaDiseno) {
  const double libreDiseno = abajoBandaDiseno - arribaBandaDiseno - alto;
  // A panel 200 high at 200 in a design band of 0 to 1000 has a quarter of the free 800 above it;
  // in a band of 0 to 1800 it goes to 400. Without free room in the design the panel is centred,
  // and one taller than the real band starts at its top.
  const double parte = libreDiseno > 0 ? (arribaDiseno - arribaBandaDiseno) / libreDiseno : 0.5;
  return RedondeaPar(arribaBanda + std::max(0.0, abajoBanda - arribaBanda - alto) * parte);
}

std::vector<double> ArribasLogos(double H, int numeroInstaladas) {
  std::vector<double> arribas;
  // Five logos starting at 6/30 would put the last top at 26/30 of the height; starting at 3/30
  // puts it at 23/30.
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
  // On a height of 12000, a logo of 9000 by 6000 that ends below 11760 becomes 6000 by 4000,
  // keeping its shape, and its top is computed again for the new height. The test for a height
  // above 0 protects the division.
  if (r.Abajo() > H - 240 && altoNatural > 0) {
    r.alto = H / 3;
    r.ancho = anchoNatural * r.alto / altoNatural;
    r.arriba = B + Centrado(H - B, r.alto);
  }
  r.izquierda = Centrado(W, r.ancho);
  return r;
}

}  // namespace zev
