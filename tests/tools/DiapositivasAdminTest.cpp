// The administrator's help slides are help pages: under the title of every
// slide, in both languages, several lines of text, none cut at the edge.

#include "Diapositivas.h"
#include "PaginaAyuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Bands of rows with dark ink between the title and the page number, and
// the rightmost column any of them reaches.
struct TintaLineas {
  int bandas = 0;
  int derecha = 0;
};

TintaLineas MideLineas(const QImage& imagen) {
  TintaLineas t;
  bool enBanda = false;
  for (int y = 200; y < kAltoPaginaAyuda - 80; ++y) {
    bool tinta = false;
    for (int x = 0; x < imagen.width(); ++x)
      if (qGray(imagen.pixel(x, y)) < 110) {
        tinta = true;
        t.derecha = std::max(t.derecha, x);
      }
    if (tinta && !enBanda) ++t.bandas;
    enBanda = tinta;
  }
  return t;
}

TEST(DiapositivasAdmin, CadaPaginaExplicaSuPantalla) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasAdmin; ++j) {
      const TintaLineas t = MideLineas(DibujaDiapositivaAdmin(j, idioma));
      EXPECT_GE(t.bandas, 4) << "slide " << j + 1 << " language " << idioma;
      EXPECT_LT(t.derecha, kAnchoPaginaAyuda - 72) << "slide " << j + 1 << " language " << idioma;
    }
}

}  // namespace
}  // namespace zev
