// The peripheral vision exercise's help slides show, under their text, a
// drawing of the field: the frame, the icon and its ring, the key, the
// photo sets.

#include "DiapositivasVisPeri.h"
#include "PaginaAyuda.h"
#include "PintadosAyuda.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DiapositivasVisPeri, CadaDiapositivaLlevaSuDibujo) {
  for (int idioma : {0, 1})
    for (int j = 0; j < kDiapositivasVisPeri; ++j) {
      const QImage imagen = DibujaDiapositivaVisPeri(j, idioma);
      ASSERT_EQ(imagen.size(), QSize(kAnchoPaginaAyuda, kAltoPaginaAyuda));
      EXPECT_GT(PintadosBajoElTexto(imagen), 4000) << idioma << " " << j;
    }
  // Each slide draws something of its own.
  for (int j = 1; j < kDiapositivasVisPeri; ++j) EXPECT_NE(DibujaDiapositivaVisPeri(j, 0), DibujaDiapositivaVisPeri(j - 1, 0));
  EXPECT_NE(DibujaDiapositivaVisPeri(0, 0), DibujaDiapositivaVisPeri(0, 1));
}

}  // namespace
}  // namespace zev
