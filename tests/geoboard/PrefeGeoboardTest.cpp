// PrefeGeoboard byte for byte both ways: the defaults as written, a file
// read and written back unchanged, a file without its limit lines, values
// out of range taking their defaults, and the files that must give way to
// the defaults.

#include "PrefeGeoboard.h"

#include <gtest/gtest.h>

namespace zev::geoboard {
namespace {

const QByteArray kColores =
    "224,224,224\r\n255,255,192\r\n0,0,0\r\n96,96,96\r\n42,255,255\r\n"
    "0,192,0\r\n255,128,0\r\n255,128,255\r\n192,0,192\r\n0,255,0\r\n"
    "192,64,0\r\n255,0,0\r\n192,192,0\r\n128,64,0\r\n128,0,0\r\n"
    "180,82,82\r\n70,140,140\r\n0,0,255\r\n0,192,192\r\n0,0,128\r\n";

const QByteArray kDefecto = "\"0\"\r\n"
                            "5,10,1,1,1,1\r\n"
                            "16,14,100,3,100,0,0\r\n"
                            "19\r\n" +
                            kColores +
                            "600,0\r\n60,0\r\n100,80\r\n100,1\r\n100,1\r\n31,1\r\n41,1\r\n4,1\r\n";

// Another patient's file: left side, figure 3, no sound, no help,
// phototherapy, the eye O.I., a coloured background and limits of its own.
const QByteArray kGuardado = "\"ana-7\"\r\n"
                             "12,45,0,3,0,0\r\n"
                             "21,11,60,5,90,1,2\r\n"
                             "19\r\n"
                             "10,20,30\r\n" +
                             kColores.mid(kColores.indexOf('\n') + 1) +
                             "300,20\r\n30,1\r\n100,90\r\n80,5\r\n10,1\r\n21,3\r\n31,5\r\n9,1\r\n";

TEST(PrefeGeoboard, LosDefectosSeEscribenByteAByte) {
  EXPECT_EQ(BytesPrefeGeoboard(PrefeDefecto()), kDefecto);
  const auto leido = LeePrefeGeoboard(kDefecto);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, PrefeDefecto());
}

TEST(PrefeGeoboard, UnFicheroSeLeeYSeReescribeIgual) {
  const auto p = LeePrefeGeoboard(kGuardado);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, "ana-7");
  EXPECT_EQ(ValoresDatos(*p), (std::array<double, kDatos>{45, 12, 90, 60, 5, 11, 21, 3}));
  EXPECT_EQ(p->lado, 0);
  EXPECT_EQ(p->sonido, 0);
  EXPECT_EQ(p->ayuda, 0);
  EXPECT_EQ(p->modoColor, 1);
  EXPECT_EQ(p->ojo, 2);
  EXPECT_EQ(ColorSlot(p->colores, 0), QColor(10, 20, 30));
  EXPECT_EQ(ColorSlot(p->colores, 19), QColor(0, 0, 128));
  EXPECT_EQ(p->limites[0], (Limites{300, 20}));
  EXPECT_EQ(p->limites[7], (Limites{9, 1}));
  EXPECT_EQ(BytesPrefeGeoboard(*p), kGuardado);
}

// A file that ends after its colours keeps the built-in limits; one whose
// colour count is lower keeps the default colours after its last slot.
TEST(PrefeGeoboard, SinLineasDeLimitesTomaLasIncorporadas) {
  const QByteArray sinLimites = kGuardado.left(kGuardado.indexOf("300,20"));
  const auto p = LeePrefeGeoboard(sinLimites);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->limites, LimitesDefecto());
  EXPECT_EQ(ColorSlot(p->colores, 0), QColor(10, 20, 30));

  QByteArray corto = "\"0\"\r\n5,10,1,1,1,1\r\n16,14,100,3,100,0,0\r\n1\r\n1,2,3\r\n4,5,6\r\n";
  const auto q = LeePrefeGeoboard(corto);
  ASSERT_TRUE(q);
  EXPECT_EQ(ColorSlot(q->colores, 1), QColor(4, 5, 6));
  EXPECT_EQ(ColorSlot(q->colores, 2), QColor(0, 0, 0));
  EXPECT_EQ(ColorSlot(q->colores, 19), QColor(0, 0, 128));
}

// A stored option, mode or eye out of range takes its default, and a limit
// pair that gives the slider no span takes the field's built-in pair; the
// rest of the file stands.
TEST(PrefeGeoboard, LosValoresFueraDeRangoTomanSuDefecto) {
  QByteArray fuera = kGuardado;
  fuera.replace("12,45,0,3,0,0", "12,45,7,3,-1,2");
  fuera.replace("21,11,60,5,90,1,2", "21,11,60,5,90,3,5");
  fuera.replace("100,90\r\n", "80,80\r\n");
  fuera.replace("9,1\r\n", "1,9\r\n");
  const auto p = LeePrefeGeoboard(fuera);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->lado, 1);
  EXPECT_EQ(p->sonido, 1);
  EXPECT_EQ(p->ayuda, 1);
  EXPECT_EQ(p->modoColor, 0);
  EXPECT_EQ(p->ojo, 0);
  EXPECT_EQ(p->limites[2], LimitesDefecto()[2]);
  EXPECT_EQ(p->limites[7], LimitesDefecto()[7]);
  EXPECT_EQ(p->limites[0], (Limites{300, 20}));
  EXPECT_EQ(p->columnas, 21);
}

TEST(PrefeGeoboard, LosFicherosDanadosDanPasoALosDefectos) {
  const struct {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"empty", QByteArray()},
      {"line 2 cut short", "\"0\"\r\n5,10,1\r\n"},
      {"no number", QByteArray(kDefecto).replace("16,14,100", "16,catorce,100")},
      {"colour count above 19", QByteArray(kDefecto).replace("\r\n19\r\n", "\r\n20\r\n")},
      {"colour count below 0", QByteArray(kDefecto).replace("\r\n19\r\n", "\r\n-1\r\n")},
      {"colour above 255", QByteArray(kDefecto).replace("42,255,255", "42,256,255")},
      {"colours cut short", kDefecto.left(kDefecto.indexOf("0,0,128"))},
      {"limits cut short", kDefecto.left(kDefecto.indexOf("41,1"))},
      {"integer beyond 16 bits", QByteArray(kDefecto).replace("16,14,100,3", "16,14,100,40000")},
  };
  for (const auto& c : casos) EXPECT_FALSE(LeePrefeGeoboard(c.bytes)) << c.que;
  // The point size is a 32-bit whole number.
  EXPECT_TRUE(LeePrefeGeoboard(QByteArray(kDefecto).replace("16,14,100,3", "16,14,40000,3")));
}

}  // namespace
}  // namespace zev::geoboard
