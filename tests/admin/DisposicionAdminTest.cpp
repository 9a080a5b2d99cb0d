#include "DisposicionAdmin.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(DisposicionAdmin, ComandosDelMenuEnUnaPantallaDe1024x768) {
  // 1024 x 768 pixels at 15 twips per pixel.
  const DisposicionMenu d = DisponeComandosMenu(15360, 11520);
  EXPECT_DOUBLE_EQ(d.comandos[0].izquierda, 4800);
  EXPECT_DOUBLE_EQ(d.comandos[0].arriba, 2376);
  EXPECT_DOUBLE_EQ(d.comandos[0].ancho, 5760);
  EXPECT_DOUBLE_EQ(d.comandos[0].alto, 864);
  EXPECT_DOUBLE_EQ(d.comandos[1].arriba, 3658);
  EXPECT_DOUBLE_EQ(d.fecha.izquierda, 15360 - 4.2 * 720);
}

TEST(DisposicionAdmin, LogosDeLasFamiliasInstaladas) {
  const double H = 11520;
  EXPECT_EQ(ArribasLogos(H, 2), (std::vector<double>{H * 6 / 30, H * 11 / 30}));
  const auto cinco = ArribasLogos(H, 5);
  ASSERT_EQ(cinco.size(), 5u);
  EXPECT_DOUBLE_EQ(cinco[0], H * 3 / 30);
  EXPECT_DOUBLE_EQ(cinco[4] - cinco[3], H * 5 / 30);
}

TEST(DisposicionAdmin, LogoAltoSeEstiraAUnTercio) {
  const RectTw natural = DisponeLogo(15360, 11520, 6000, 3000, 1500);
  EXPECT_DOUBLE_EQ(natural.alto, 1500);
  EXPECT_DOUBLE_EQ(natural.arriba, 6000 + (11520 - 6000 - 1500) / 2);
  EXPECT_DOUBLE_EQ(natural.izquierda, (15360 - 3000) / 2);
  const RectTw alto = DisponeLogo(15360, 11520, 6000, 3000, 5400);
  EXPECT_DOUBLE_EQ(alto.alto, 11520.0 / 3);
  EXPECT_DOUBLE_EQ(alto.ancho, 3000 * (11520.0 / 3) / 5400);
}

}  // namespace
}  // namespace zev
