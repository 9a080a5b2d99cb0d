// The parquetry's preferences file byte for byte: the defaults as written,
// line 2's own order, the option digits and the layout flags as read, and
// the files that must give way to the defaults.

#include "PrefeParquetry.h"

#include <gtest/gtest.h>

namespace zev::parquetry {
namespace {

const QByteArray kDefecto =
    "\"0\"\r\n"
    "5,100,0,3,1,1\r\n"
    "1,1,0,2,1,0,\"10\"\r\n"
    "11842740,11394815,0\r\n"
    "255,65280,16711680,65535\r\n"
    "150,0\r\n150,0\r\n150,1\r\n4,1\r\n10,1\r\n50,1\r\n";

TEST(PrefeParquetry, LosDefectosSeEscribenByteAByte) {
  EXPECT_EQ(BytesPrefeParquetry(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeParquetry(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

// The piece size stands before the presentation time on line 2, unlike
// the data panel; a presentation time of 2.5 s comes back as 2.5.
TEST(PrefeParquetry, CadaAjusteVaYVuelve) {
  PrefeParquetry p = PrefeDefecto();
  p.id = QStringLiteral("ana-2");
  p.tiempoTrabajo = 12;
  p.tamanoPiezas = 80;
  p.tiempoPresentacion = 2.5;
  p.grupo = 9;
  p.figura = 4;
  p.opcionGiro = 6;
  p.sonido = 0;
  p.ladoComandos = false;
  p.divisionHorizontal = true;
  p.numeroColores = 4;
  p.modeloPrimero = false;
  p.ojo = 2;
  p.modoSilueta = 0;
  p.juegoMesa = 1;
  p.colores.fondo = ValorRGB(1, 2, 3);
  p.colores.piezas[3] = ValorRGB(250, 250, 5);
  p.limites[5] = {7, 1};
  const QByteArray bytes = BytesPrefeParquetry(p);
  EXPECT_TRUE(bytes.startsWith("\"ana-2\"\r\n12,80,2.5,9,4,6\r\n0,0,1,4,0,2,\"01\"\r\n197121,"));
  const auto leido = LeePrefeParquetry(bytes);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, p);
  EXPECT_EQ(ValoresDatos(p), (std::array<double, kDatos>{12, 2.5, 80, 4, 9, 4}));
}

// Lines 2 and 3 as other writers may have left them.
TEST(PrefeParquetry, LasOpcionesYLosIndicadoresComoSeLeen) {
  const struct {
    const char* linea3;
    int silueta, mesa, sonido;
    bool lado, division, primero;
  } casos[] = {
      {"1,1,0,2,1,0,\"1\"", 1, 0, 1, true, false, true},
      {"1,1,0,2,1,0,\"01\"", 0, 1, 1, true, false, true},
      {"0,1,0,2,1,0,10", 1, 0, 0, true, false, true},
      {"2,2,1,2,0,0,\"11\"", 1, 1, 1, false, true, false},
      {"1,0,-1,2,3,0,\"00\"", 0, 0, 1, false, false, false},
  };
  for (const auto& c : casos) {
    QByteArray bytes = kDefecto;
    bytes.replace("1,1,0,2,1,0,\"10\"", c.linea3);
    const auto p = LeePrefeParquetry(bytes);
    ASSERT_TRUE(p) << c.linea3;
    EXPECT_EQ(p->modoSilueta, c.silueta) << c.linea3;
    EXPECT_EQ(p->juegoMesa, c.mesa) << c.linea3;
    EXPECT_EQ(p->sonido, c.sonido) << c.linea3;
    EXPECT_EQ(p->ladoComandos, c.lado) << c.linea3;
    EXPECT_EQ(p->divisionHorizontal, c.division) << c.linea3;
    EXPECT_EQ(p->modeloPrimero, c.primero) << c.linea3;
  }
}

TEST(PrefeParquetry, SinLimitesTomaLosPropios) {
  QByteArray bytes = kDefecto;
  bytes.truncate(bytes.indexOf("150,0"));
  bytes.replace("5,100,0,3,1,1", "5,100,0,3,7,1");
  const auto p = LeePrefeParquetry(bytes);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->figura, 7);
  EXPECT_EQ(p->limites, LimitesDefecto());
}

// A file that cannot be used whole gives the defaults.
TEST(PrefeParquetry, UnFicheroDanadoNoSeToma) {
  const struct {
    const char* de;
    const char* a;
  } casos[] = {
      {"255,65280,16711680,65535\r\n", "255,65280,16711680\r\n"},  // a piece colour short
      {"5,100,0,3,1,1", "5,100,0,3,1,7"},                          // no such transformation
      {"5,100,0,3,1,1", "5,100,0,0,1,1"},                          // group 0
      {"5,100,0,3,1,1", "5,100,0,3,0,1"},                          // figure 0
      {"5,100,0,3,1,1", "5,-100,0,3,1,1"},                         // no piece size
      {"5,100,0,3,1,1", "5,100,\"x\",3,1,1"},                      // a text for a number
      {"1,1,0,2,1,0,", "1,1,0,5,1,0,"},                            // five colours
      {"1,1,0,2,1,0,", "1,1,0,2,1,3,"},                            // no such eye
      {"\"10\"", "\"\""},                                          // no option digits
      {"\"10\"", "\"S1\""},
      {"11842740,", "16777216,"},                                  // no colour
      {"11842740,", "-1,"},
      {"10,1\r\n", "1,10\r\n"},                                    // inverted limits
      {"50,1\r\n", "50\r\n"},                                      // a limit short
  };
  for (const auto& c : casos) {
    QByteArray bytes = kDefecto;
    ASSERT_TRUE(bytes.contains(c.de)) << c.de;
    bytes.replace(c.de, c.a);
    EXPECT_FALSE(LeePrefeParquetry(bytes)) << c.a;
  }
  EXPECT_FALSE(LeePrefeParquetry(QByteArray()));
  EXPECT_FALSE(LeePrefeParquetry(kDefecto.left(kDefecto.indexOf("255,65280"))));
}

}  // namespace
}  // namespace zev::parquetry
