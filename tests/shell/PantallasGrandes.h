#pragma once

// Screens larger than the design's 1920 x 1080: a program's panels keep
// their design size and stand where 1920 x 1080 puts them in fractions of
// the screen, not crowded in its top left corner; a panel that grows with
// the screen (a chart, a drawing box) keeps all four edges at those
// fractions. A program's test names its panels, how each is placed, and
// what brings its view on show; the check lays the view out on 1920 x 1080
// and on each larger screen and compares the rectangles.

#include "PantallasEjercicio.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace zev::prueba {

// Which edges keep their fraction of the screen: a design-size panel
// placed from its left edge or from its right edge (both with its top), or
// a panel that grows with the screen.
enum class Ancla { Izquierda, Derecha, Crece };

struct PanelProporcion {
  QString nombre;
  const QWidget* panel = nullptr;
  Ancla ancla = Ancla::Izquierda;
};

template <typename Form>
using PanelesDe = std::function<std::vector<PanelProporcion>(Form&)>;

struct RectProporcion {
  QString nombre;
  QRect rect;
  Ancla ancla;
};

// The panels of the form started on screen `p`, after `paneles` has
// brought its view on show; every one must be shown.
template <typename Form>
std::vector<RectProporcion> RectsProporcion(const PantallaPrueba& p, const PanelesDe<Form>& paneles) {
  InstalacionPrueba inst;
  EscribeComunesPantalla(inst, p);
  ArranqueEjercicio<Form> a(inst, true, Pantalla(p));
  EXPECT_TRUE(a.form->arrancado()) << p.nombre;
  EXPECT_EQ(a.form->size(), QSize(p.ancho, p.alto)) << p.nombre;
  std::vector<RectProporcion> rects;
  for (const PanelProporcion& pp : paneles(*a.form)) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(pp.panel && pp.panel->isVisible()) << p.nombre << ": " << pp.nombre.toStdString() << " not shown";
    if (pp.panel) rects.push_back({pp.nombre, PiezaDe(pp.panel, a.form.get()).rect, pp.ancla});
  }
  return rects;
}

// On 2560 x 1440, 3840 x 2160 at a scale of 2 (laid out on 1920 x 1080
// logical pixels) and 3840 x 2160 the panels stand at their 1920 x 1080
// fractions within `toleranciaPx`, keep their design size unless they grow,
// stand wholly on the screen and do not overlap.
template <typename Form>
void CompruebaProporcionGrande(const PanelesDe<Form>& paneles, int toleranciaPx = 4) {
  const PantallaPrueba& diseno = kPantallasPrueba[3];
  const std::vector<RectProporcion> base = RectsProporcion<Form>(diseno, paneles);
  for (const int k : {4, 5, 6}) {
    const PantallaPrueba& p = kPantallasPrueba[k];
    const double sx = double(p.ancho) / diseno.ancho, sy = double(p.alto) / diseno.alto;
    const std::vector<RectProporcion> grande = RectsProporcion<Form>(p, paneles);
    ASSERT_EQ(grande.size(), base.size()) << p.nombre;
    std::vector<Pieza> piezas;
    for (size_t i = 0; i < base.size(); ++i) {
      const QRect& b = base[i].rect;
      const QRect& g = grande[i].rect;
      const std::string quien = std::string(p.nombre) + ": " + base[i].nombre.toStdString();
      const auto cerca = [&](double medido, double esperado, const char* borde) {
        EXPECT_LE(std::abs(medido - esperado), toleranciaPx)
            << quien << " " << borde << " at " << medido << ", at its design fraction " << esperado;
      };
      cerca(g.top(), b.top() * sy, "top");
      // Right edges are compared past the last pixel, where the fraction is taken.
      if (base[i].ancla != Ancla::Derecha) cerca(g.left(), b.left() * sx, "left");
      if (base[i].ancla != Ancla::Izquierda) cerca(g.left() + g.width(), (b.left() + b.width()) * sx, "right");
      if (base[i].ancla == Ancla::Crece) {
        cerca(g.top() + g.height(), (b.top() + b.height()) * sy, "bottom");
      } else {
        EXPECT_LE(std::abs(g.width() - b.width()), 1) << quien << " width " << g.width() << ", design " << b.width();
        EXPECT_LE(std::abs(g.height() - b.height()), 1)
            << quien << " height " << g.height() << ", design " << b.height();
      }
      EsperaDentro({QString::fromStdString(quien), g}, {QStringLiteral("screen"), QRect(0, 0, p.ancho, p.alto)});
      piezas.push_back({QString::fromStdString(quien), g.adjusted(0, 0, -1, -1)});
    }
    EsperaSinSolapes(piezas);
  }
}

}  // namespace zev::prueba
