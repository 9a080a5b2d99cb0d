#include "DisposicionAdmin.h"

#include "Numeros.h"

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
  // The date box lies across in the unit a of a 16:9 screen of that width
  // (540), so that it keeps to its frame at every aspect ratio; on
  // 1920 x 1080 that unit is a itself.
  EXPECT_DOUBLE_EQ(d.fecha.izquierda, 15360 - 4.2 * 540);
  EXPECT_DOUBLE_EQ(d.fecha.arriba, 2 * 720);
  const DisposicionMenu hd = DisponeComandosMenu(28800, 16200);
  EXPECT_DOUBLE_EQ(hd.fecha.izquierda, 28800 - 4.2 * 1012);
  EXPECT_DOUBLE_EQ(hd.fecha.ancho, 3.8 * 1012);
}

TEST(DisposicionAdmin, PanelEnLaBandaComoEnElDiseno) {
  // On the design band the design top comes back; on a shorter band the
  // free room is split in the same proportion.
  EXPECT_DOUBLE_EQ(ArribaEnBanda(7659, 14256, 4200, 7659, 14256, 8505), 8505);
  EXPECT_DOUBLE_EQ(ArribaEnBanda(5450, 10137, 4200, 7659, 14256, 8505), 5450 + RedondeaPar(487 * 846.0 / 2397));
  EXPECT_DOUBLE_EQ(ArribaEnBanda(5450, 9000, 4200, 7659, 14256, 8505), 5450);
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
