// The four figures of a game and its summary lines.

#include "PuntuacionPingPong.h"

#include <gtest/gtest.h>

namespace zev::pingpong {
namespace {

TEST(PuntuacionPingPong, LasCuatroFiguras) {
  struct Caso {
    int64_t puntos;
    double segundos;
    const char* tiempo;
    int64_t porMinuto;
  };
  // 230 points in 75 s is 230 / 1.25 = 184 a minute. 25 points in two minutes is 12.5 and gives
  // 12. A time of zero or less gives "0:00" and 0 a minute, whatever the points, so nothing is
  // divided by zero.
  for (Caso c : {Caso{230, 75, "1:15", 184}, Caso{0, 59.6, "0:60", 0}, Caso{50, 0, "0:00", 0},
                 Caso{30, 120, "2:00", 15}, Caso{25, 120, "2:00", 12}, Caso{10, -3, "0:00", 0}}) {
    const Figuras f = CalculaFiguras(c.puntos, c.segundos, 4);
    EXPECT_EQ(f.tiempo, QString::fromLatin1(c.tiempo)) << c.segundos;
    EXPECT_EQ(f.porMinuto, c.porMinuto) << c.puntos << " " << c.segundos;
    EXPECT_EQ(f.perdidas, 4);
  }
  // The minutes keep their fraction: 75 / 60 = 1.25.
  EXPECT_DOUBLE_EQ(CalculaFiguras(230, 75, 0).minutos, 1.25);
}

TEST(PuntuacionPingPong, LasLineasDelResumen) {
  const PalabrasResumen p{QStringLiteral("PingPong"), QStringLiteral("Color anaglifo"), QStringLiteral("Tiempo"),
                          QStringLiteral("m:s"), QStringLiteral("Puntos"), QStringLiteral("Puntos por minuto")};
  // The 2 lost balls appear in neither line.
  const auto l = LineasResumen(CalculaFiguras(230, 75, 2), p);
  EXPECT_EQ(l[0], QStringLiteral("PingPong. Color anaglifo"));
  EXPECT_EQ(l[1], QStringLiteral("Tiempo = 1:15 (m:s). 230 Puntos. 184 Puntos por minuto"));
}

}  // namespace
}  // namespace zev::pingpong
