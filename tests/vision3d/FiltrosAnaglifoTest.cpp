// The channel balance, each filter on chosen pixels with and without gains,
// and AplicaFiltros for every mode in both arrangements, with the
// background colour each gives.

#include "FiltrosAnaglifo.h"

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

QImage Lisa(int w, int h, QRgb color) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(color);
  return im;
}

QRgb Filtrado(Filtro f, QRgb p, Ganancias g) {
  QImage im = Lisa(2, 2, p);
  Esquinas e;
  AplicaFiltro(f, im, g, e);
  return im.pixel(1, 1);
}

TEST(FiltrosAnaglifo, EquilibraCanales) {
  // A neutral grey: t = round(300 / 2.61) = 115, every gain 100 / 115.
  const Ganancias gris = EquilibraCanales(Lisa(4, 3, qRgb(100, 100, 100)), Lisa(4, 3, qRgb(100, 100, 100)));
  EXPECT_FLOAT_EQ(gris.r, 100.0F / 115.0F);
  EXPECT_FLOAT_EQ(gris.g, 100.0F / 115.0F);
  EXPECT_FLOAT_EQ(gris.b, 100.0F / 115.0F);
  EXPECT_NEAR(gris.r, 0.8696, 5e-5);

  // The red mean comes from the first picture only, each mean a sum \ count:
  // reds 10 and 13 give 11; t = round(261 / 2.61) = 100.
  QImage rojo = Lisa(2, 1, qRgb(10, 250, 250));
  rojo.setPixel(1, 0, qRgb(13, 250, 250));
  const Ganancias g = EquilibraCanales(rojo, Lisa(3, 3, qRgb(0, 50, 200)));
  EXPECT_FLOAT_EQ(g.r, 11.0F / 100.0F);
  EXPECT_FLOAT_EQ(g.g, 0.5F);
  EXPECT_FLOAT_EQ(g.b, 2.0F);

  // A mean equal to t gives exactly 1; an all-black pair keeps the gains at 1.
  EXPECT_EQ(EquilibraCanales(Lisa(2, 2, qRgb(100, 0, 0)), Lisa(2, 2, qRgb(0, 100, 61))).r, 1.0F);
  const Ganancias negro = EquilibraCanales(Lisa(2, 2, 0), Lisa(2, 2, 0));
  EXPECT_EQ(negro.r, 1.0F);
  EXPECT_EQ(negro.b, 1.0F);
}

TEST(FiltrosAnaglifo, CadaFiltroEnPixelesElegidos) {
  const Ganancias uno;
  const Ganancias fuertes{1.5F, 0.5F, 2.0F};
  const Ganancias medias{0.5F, 0.5F, 0.5F};
  struct Caso {
    Filtro f;
    QRgb pixel;
    Ganancias g;
    QRgb esperado;
  };
  // (200, 100, 50): Y = 124200. (5, 7, 9) with gains 0.5 ties on every
  // channel, which round half to even; so does 0.5 x (0.7 x 5 + 0.3 x 5).
  const Caso casos[] = {
      {Filtro::Rojo, qRgb(200, 100, 50), uno, qRgb(200, 0, 0)},
      {Filtro::Verde, qRgb(200, 100, 50), uno, qRgb(0, 100, 0)},
      {Filtro::Cian, qRgb(200, 100, 50), uno, qRgb(0, 100, 50)},
      {Filtro::CianGanancia, qRgb(200, 100, 50), uno, qRgb(0, 100, 50)},
      {Filtro::Ganancias, qRgb(200, 100, 50), uno, qRgb(200, 100, 50)},
      {Filtro::GrisRojo, qRgb(200, 100, 50), uno, qRgb(124, 0, 0)},
      {Filtro::GrisAzul, qRgb(200, 100, 50), uno, qRgb(0, 0, 124)},
      {Filtro::GrisCian, qRgb(200, 100, 50), uno, qRgb(0, 124, 124)},
      {Filtro::RojoOptimizado, qRgb(200, 100, 50), uno, qRgb(85, 0, 0)},
      {Filtro::Rojo, qRgb(200, 100, 50), fuertes, qRgb(255, 0, 0)},
      {Filtro::Verde, qRgb(200, 100, 50), fuertes, qRgb(0, 50, 0)},
      {Filtro::Cian, qRgb(200, 100, 50), fuertes, qRgb(0, 50, 100)},
      {Filtro::Ganancias, qRgb(200, 100, 50), fuertes, qRgb(255, 50, 100)},
      {Filtro::GrisRojo, qRgb(200, 100, 50), fuertes, qRgb(186, 0, 0)},
      {Filtro::GrisAzul, qRgb(200, 100, 50), fuertes, qRgb(0, 0, 248)},
      {Filtro::GrisCian, qRgb(200, 100, 50), fuertes, qRgb(0, 62, 248)},
      {Filtro::GrisAzul, qRgb(255, 255, 255), fuertes, qRgb(0, 0, 255)},
      {Filtro::RojoOptimizado, qRgb(0, 100, 50), fuertes, qRgb(128, 0, 0)},
      {Filtro::Ganancias, qRgb(5, 7, 9), medias, qRgb(2, 4, 4)},
      {Filtro::Rojo, qRgb(5, 7, 9), medias, qRgb(2, 0, 0)},
      {Filtro::GrisRojo, qRgb(3, 3, 4), medias, qRgb(1, 0, 0)},
      {Filtro::RojoOptimizado, qRgb(0, 5, 5), medias, qRgb(2, 0, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.f) << " " << std::hex << c.pixel << " g "
                                    << c.g.r << "," << c.g.g << "," << c.g.b);
    EXPECT_EQ(Filtrado(c.f, c.pixel, c.g) & 0xffffffU, c.esperado & 0xffffffU);
  }
}

TEST(FiltrosAnaglifo, ElCuartoByteNoCambiaYSeAnotaLaEsquina) {
  QImage im(2, 1, QImage::Format_ARGB32);
  im.setPixel(0, 0, qRgba(200, 100, 50, 17));
  im.setPixel(1, 0, qRgba(10, 20, 30, 200));
  Esquinas e;
  AplicaFiltro(Filtro::GrisCian, im, {}, e);
  EXPECT_EQ(qAlpha(im.pixel(0, 0)), 17);
  EXPECT_EQ(qAlpha(im.pixel(1, 0)), 200);
  EXPECT_EQ(e.verde, 124);
  EXPECT_EQ(e.azul, 124);
}

TEST(FiltrosAnaglifo, AplicaFiltrosPorModoYDisposicion) {
  const QRgb izq = qRgb(200, 100, 50);  // Y = 124200
  const QRgb der = qRgb(40, 80, 160);   // Y = 77160
  struct Caso {
    int modo;
    bool paralelo;
    QRgb izquierda, derecha, fondo;
  };
  const Caso casos[] = {
      {0, true, izq, der, izq},
      {0, false, izq, der, izq},
      {1, true, qRgb(0, 100, 50), qRgb(40, 0, 0), qRgb(40, 100, 50)},
      {1, false, qRgb(200, 0, 0), qRgb(0, 80, 160), qRgb(200, 80, 160)},
      {2, true, qRgb(0, 100, 0), qRgb(40, 0, 0), qRgb(40, 100, 0)},
      {2, false, qRgb(200, 0, 0), qRgb(0, 80, 0), qRgb(200, 80, 0)},
      {3, true, qRgb(0, 0, 124), qRgb(40, 0, 0), qRgb(40, 0, 124)},
      {3, false, qRgb(124, 0, 0), qRgb(0, 0, 77), qRgb(124, 0, 77)},
      {4, true, qRgb(0, 124, 124), qRgb(77, 0, 0), qRgb(77, 124, 124)},
      {4, false, qRgb(124, 0, 0), qRgb(0, 80, 160), qRgb(124, 80, 160)},
      {5, true, qRgb(0, 100, 50), qRgb(104, 0, 0), qRgb(104, 100, 50)},
      {5, false, qRgb(85, 0, 0), qRgb(0, 80, 160), qRgb(85, 80, 160)},
      {6, true, izq, der, 0},
      {7, false, izq, der, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "modo " << c.modo << (c.paralelo ? " paralelo" : " cruzado"));
    const Filtradas f = AplicaFiltros(Lisa(3, 2, izq), Lisa(3, 2, der), c.modo, false, c.paralelo);
    EXPECT_EQ(f.izquierda.pixel(2, 1) & 0xffffffU, c.izquierda & 0xffffffU);
    EXPECT_EQ(f.derecha.pixel(2, 1) & 0xffffffU, c.derecha & 0xffffffU);
    if (c.modo <= 5) {
      EXPECT_EQ(ColorFondo(f, c.modo) & 0xffffffU, c.fondo & 0xffffffU);
    }
  }
}

TEST(FiltrosAnaglifo, ElEquilibrioSeCalculaDesdeLaImagenQueLlevaElRojo) {
  // Right picture red 100, left picture grey 100: t = 115 from the right's
  // red and the left's green and blue.
  const Filtradas f = AplicaFiltros(Lisa(2, 2, qRgb(0, 100, 100)), Lisa(2, 2, qRgb(100, 0, 0)), 1, true, true);
  EXPECT_FLOAT_EQ(f.ganancias.r, 100.0F / 115.0F);
  EXPECT_EQ(f.derecha.pixel(0, 0) & 0xffffffU, qRgb(87, 0, 0) & 0xffffffU);
  EXPECT_EQ(f.izquierda.pixel(0, 0) & 0xffffffU, qRgb(0, 87, 87) & 0xffffffU);
  // Crossed: the left picture takes the red; its red and the right's green
  // and blue are all 0, so the gains stay 1.
  const Filtradas cruzado = AplicaFiltros(Lisa(2, 2, qRgb(0, 100, 100)), Lisa(2, 2, qRgb(100, 0, 0)), 1, true, false);
  EXPECT_EQ(cruzado.ganancias.r, 1.0F);
  EXPECT_EQ(cruzado.izquierda.pixel(0, 0) & 0xffffffU, 0U);
  // The working copies are fresh each time and as large as the left picture.
  const Filtradas otra = AplicaFiltros(Lisa(4, 3, qRgb(1, 2, 3)), Lisa(6, 5, qRgb(4, 5, 6)), 0, false, true);
  EXPECT_EQ(otra.derecha.size(), QSize(4, 3));
}

}  // namespace
}  // namespace zev::vision3d
