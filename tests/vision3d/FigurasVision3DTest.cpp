// The picture sets: the set a caller letter chooses, the pair's names and
// CuentaFiguras on folders of names.

#include "FigurasVision3D.h"

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

TEST(FigurasVision3D, ConjuntoPorLetraExacta) {
  struct Caso {
    const char* letra;
    const char* carpeta;
    const char* extension;
  };
  // The letter is matched by exact case: "S" picks ZEV-stereoSV, while "s", an unlisted letter and
  // an empty one all give ZEV-stereo.
  for (const Caso& c : {Caso{"S", "ZEV-stereoSV", ".jpg"}, Caso{"N", "ZEV-stereoGabor", ""},
                        Caso{"s", "ZEV-stereo", ".jpg"}, Caso{"A", "ZEV-stereo", ".jpg"},
                        Caso{"", "ZEV-stereo", ".jpg"}}) {
    SCOPED_TRACE(c.letra);
    const ConjuntoFiguras k = ConjuntoDeLetra(QString::fromLatin1(c.letra));
    EXPECT_EQ(k.carpeta, QLatin1String(c.carpeta));
    EXPECT_EQ(k.extension, QLatin1String(c.extension));
  }
  // Level and figure are padded to two digits, and a 0 comes out as 01 in either place.
  EXPECT_EQ(NombrePareja(1, 2, false, ".jpg"), QStringLiteral("01-02i.jpg"));
  EXPECT_EQ(NombrePareja(0, 0, true, ""), QStringLiteral("01-01d"));
}

TEST(FigurasVision3D, CuentaNivelesYFiguras) {
  const ConteoFiguras c = CuentaFiguras(
      {"01-01d.jpg", "01-01i.jpg", "01-03d.jpg", "02-02i.jpg", "Leeme.txt", "Thumbs.db"});
  EXPECT_FALSE(c.error);
  EXPECT_EQ(c.nivelMaximo, 2);
  // The count is the highest figure number, not the number of files: level 1 gives 3 although
  // figure 2 is absent.
  EXPECT_EQ(c.figuras[1], 3);
  // A left picture without its right one still counts.
  EXPECT_EQ(c.figuras[2], 2);
  EXPECT_EQ(c.figuras[3], 0);

  // The level is read up to the "-": level 12 counts as 12, not 1.
  const ConteoFiguras alto = CuentaFiguras({"01-01i", "012-04d", "0100-01i"});
  // The name with level 100 does not raise the maximum.
  EXPECT_EQ(alto.nivelMaximo, 12);
  EXPECT_EQ(alto.figuras[12], 4);

  const ConteoFiguras vacio = CuentaFiguras({});
  EXPECT_EQ(vacio.nivelMaximo, 0);
  EXPECT_FALSE(vacio.error);
}

TEST(FigurasVision3D, UnNombreSinCifrasParaLaCuenta) {
  // Each bad name starts with 0, unlike Leeme.txt above, which is passed over without error.
  for (const QStringList& nombres : {QStringList{"01-01i.jpg", "0a-01i.jpg"}, QStringList{"01-01i.jpg", "0copia.jpg"},
                                     QStringList{"01-01i.jpg", "01-xxi.jpg"}}) {
    SCOPED_TRACE(nombres.join(u' ').toStdString());
    const ConteoFiguras c = CuentaFiguras(nombres);
    EXPECT_TRUE(c.error);
    // The valid 01-01i.jpg before it would give level 1, but the error leaves 0.
    EXPECT_EQ(c.nivelMaximo, 0);
  }
}

}  // namespace
}  // namespace zev::vision3d
