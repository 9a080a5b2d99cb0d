// The acuity progress chart: its range, the eye boxes and the eye lines.

#include "ProgresoAV.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

std::vector<PuntoProgreso> Puntos() {
  return {{{0.5, 0.4, 0.6}, "a", true}, {{0.8, 0, 1.3}, "b", true}, {{0.05, 0.2, 0.3}, "c", false}, {{1.0, 0.9, 1.1}, "d", true}};
}

TEST(ProgresoAV, RangoDeLosPuntosElegidos) {
  const RangoProgreso r = CalculaRangoProgreso(Puntos());
  EXPECT_DOUBLE_EQ(r.menor, 0);    // the O.I. of "b" was not measured: 0
  EXPECT_DOUBLE_EQ(r.mayor, 1.3);
  std::vector<PuntoProgreso> altos = {{{0.5, 0.6, 0.7}, "x", true}, {{0.05, 0.6, 0.7}, "y", false}};
  const RangoProgreso r2 = CalculaRangoProgreso(altos);
  EXPECT_DOUBLE_EQ(r2.menor, 0.1);
  EXPECT_DOUBLE_EQ(r2.mayor, 1.2);
}

TEST(ProgresoAV, CasillasDeOjos) {
  const struct {
    std::array<bool, 3> antes;
    int pulsada;
    std::array<bool, 3> despues;
  } casos[] = {
      {{false, false, false}, 0, {false, true, false}},
      {{false, false, false}, 1, {true, false, false}},
      {{false, false, false}, 2, {true, false, false}},
      {{false, true, false}, 0, {false, true, false}},
  };
  for (const auto& c : casos) EXPECT_EQ(ChkProgreso_Click(c.antes, c.pulsada), c.despues) << c.pulsada;
}

TEST(ProgresoAV, LineasDeCadaOjo) {
  const QSizeF area(300, 130);
  const RangoProgreso r{0, 1.3};
  const std::vector<QPointF> od = LineaProgreso(Puntos(), 0, area, r);
  ASSERT_EQ(od.size(), 3u);
  EXPECT_EQ(od[0], QPointF(0, 80));
  EXPECT_EQ(od[1].x(), 150);
  EXPECT_EQ(od[2], QPointF(300, 30));
  EXPECT_EQ(LineaProgreso(Puntos(), 1, area, r).size(), 2u);  // the 0 is left out

  QImage img(300, 130, QImage::Format_RGB32);
  QPainter p(&img);
  DibujaProgresoAV(p, area, Puntos(), {false, false, true});
  p.end();
  EXPECT_EQ(QColor(img.pixel(5, 5)), kFondoProgreso);
  int verdes = 0, rojos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      verdes += QColor(img.pixel(x, y)) == kColoresProgreso[0];
      rojos += QColor(img.pixel(x, y)) == kColoresProgreso[2];
    }
  EXPECT_GT(rojos, 300);  // the A.O. line across the width
  EXPECT_EQ(verdes, 0);  // O.D. unticked
}

}  // namespace
}  // namespace zev::av
