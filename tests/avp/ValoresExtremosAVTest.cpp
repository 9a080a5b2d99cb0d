// Numbers from a damaged or hostile file that do not fit where they go:
// each lands at the nearer end of its range, and nothing wraps.

#include "CurvaAV.h"
#include "GeometriaAV.h"
#include "PrefeAV.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace zev::av {
namespace {

TEST(ValoresExtremosAV, PreferenciasFueraDeRangoQuedanEnSusLimites) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("PrefeAVP"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"A1\",500,14.33,99999999999999999999,-99999999999999999999,#TRUE#,99999999999999999999,#TRUE#,"
            "-99999999999999999999,1,0\r\n");
  }
  const auto p = LeePrefeAV(ruta);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->filaAjuste, 12);
  EXPECT_EQ(p->contrastePorCien, 1);
  EXPECT_EQ(p->letraCurva, std::numeric_limits<int16_t>::max());
  EXPECT_EQ(p->filasAltura, std::numeric_limits<int16_t>::min());
}

TEST(ValoresExtremosAV, GeometriaDeUnaPantallaImposible) {
  // A screen of no height (log of 0) and one of negative size (NaN) give
  // one row of letter heights; a huge pixel density caps the pixel sizes.
  EXPECT_EQ(CalculaGeometria(28800, 16200, 50, 0, false, 500).filasAltura, 1);
  EXPECT_EQ(CalculaGeometria(28800, 16200, -50, -30, false, 500).filasAltura, 1);
  const TablaAltura t = CreaTablaPixeles(500, 1e300, 12, Vision::Normal);
  for (const FilaAltura& f : t.filas) EXPECT_GT(f.pixeles, 0);
}

TEST(ValoresExtremosAV, UnaPotenciaImposibleNoEstiraLaCurva) {
  SerieMedidas s;
  s.filas = {{-1e300, {0.9, 0, 0}}, {1e300, {1, 0, 0}}, {std::numeric_limits<double>::quiet_NaN(), {1, 0, 0}},
             {-0.5, {1, 0, 0}}};
  const RangoPotencias r = RangoDe(s);
  EXPECT_EQ(r.menor, -4);
  EXPECT_EQ(r.mayor, 1);
  EXPECT_EQ(RotulosDistancia(r, u'.').size(), 5u);
  EXPECT_GT(CalculaEscala(QSize(14000, 8000), r).m, 0);
}

}  // namespace
}  // namespace zev::av
