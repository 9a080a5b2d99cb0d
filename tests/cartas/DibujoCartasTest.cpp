// The 81 cards drawn offscreen and read back pixel by pixel.

#include "DibujoCartas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev::cartas {
namespace {

constexpr int kX = 150, kY = 150, kW = 64, kH = 96;

const ColoresTablero& Colores() {
  static const ColoresTablero c = [] {
    ColoresCartas tabla = ColoresDefecto();
    tabla[1][0] = ValorDeColor(QColor(236, 233, 216));  // a face colour of its own
    return ColoresDeModo(tabla, 1);
  }();
  return c;
}

QImage Dibuja(int carta, const ColoresTablero& colores) {
  QImage imagen(300, 300, QImage::Format_RGB32);
  imagen.fill(colores.fondo);
  DibujaCarta(imagen, carta, kX, kY, kW, kH, colores.figuras);
  return imagen;
}

QColor En(const QImage& i, int x, int y) { return QColor(i.pixel(x, y)); }

struct Figura {
  int forma = 0;
  QColor borde;
  QColor relleno;
};

// A figure read from its column: how far up it reaches, how wide it is just
// under its top, the colour of its top edge and of its centre.
Figura LeeFigura(const QImage& i, int xi, const QColor& cara) {
  int arriba = kY - kH + 2;
  while (arriba < kY && En(i, xi, arriba) == cara) ++arriba;
  // From the first to the last figure pixel within the figure's own
  // stretch, so an empty figure counts as wide as a filled one.
  int izquierda = xi, derecha = xi;
  for (int x = xi - 0.3 * kW; x <= xi + 0.3 * kW; ++x)
    if (En(i, x, arriba + 3) != cara) {
      izquierda = std::min(izquierda, x);
      derecha = std::max(derecha, x);
    }
  const int ancho = derecha - izquierda;
  Figura f;
  f.borde = En(i, xi, arriba);
  f.relleno = En(i, xi, kY);
  const int alto = kY - arriba;
  if (alto > 0.55 * kH) f.forma = 3;
  else if (ancho > 0.3 * kW) f.forma = 1;
  else f.forma = 2;
  return f;
}

TEST(DibujoCartas, EveryCardShowsItsCountShapeOutlineAndFill) {
  const ColoresTablero& c = Colores();
  for (int carta = 1; carta <= kCartas; ++carta) {
    const QImage i = Dibuja(carta, c);
    const int n = ValorAtributo(carta, Numero), color = ValorAtributo(carta, Color) - 1;
    const int relleno = ValorAtributo(carta, Relleno) - 1, forma = ValorAtributo(carta, Forma);
    // The face fills the card box and stops at its edge.
    EXPECT_EQ(En(i, kX - kW + 1, kY - kH + 1), c.cara) << carta;
    EXPECT_EQ(En(i, kX + kW + 3, kY), c.fondo) << carta;
    // Along the middle row: one run of figure pixels per figure (two for an
    // empty one), apart from each other.
    int tramos = 0;
    bool dentro = false;
    for (int x = kX - kW; x <= kX + kW; ++x) {
      const bool figura = En(i, x, kY) != c.cara;
      if (figura && !dentro) ++tramos;
      dentro = figura;
    }
    EXPECT_EQ(tramos, relleno == 2 ? 2 * n : n) << carta;
    std::vector<int> centros = {kX};
    if (n == 2) centros = {kX - 26, kX + 26};
    if (n == 3) centros = {kX - 38, kX, kX + 38};
    for (int xi : centros) {
      const Figura f = LeeFigura(i, xi, c.cara);
      EXPECT_EQ(f.forma, forma) << carta << " at " << xi;
      EXPECT_EQ(f.borde, c.figuras[0][color]) << carta;
      EXPECT_EQ(f.relleno, c.figuras[relleno][color]) << carta;
    }
    // Between neighbouring figures the face shows.
    for (size_t k = 1; k < centros.size(); ++k)
      EXPECT_EQ(En(i, (centros[k - 1] + centros[k]) / 2, kY), c.cara) << carta;
  }
}

TEST(DibujoCartas, FillsSpreadWhereColoursCoincide) {
  // A black background: the face's fill runs out of the black card box.
  ColoresTablero negro = Colores();
  negro.fondo = Qt::black;
  const QImage a = Dibuja(1, negro);
  EXPECT_EQ(En(a, 0, 0), negro.cara);
  // A dense colour equal to the face: the figure has no outline to hold
  // its light fill, which covers the face.
  ColoresTablero igual = Colores();
  igual.figuras[0][0] = igual.cara;
  const int claroRojo = 1 * 27 + 0 * 9 + 1 * 3 + 1;  // two red light bars
  const QImage b = Dibuja(claroRojo + 0, igual);
  ASSERT_EQ(ValorAtributo(claroRojo, Relleno), 2);
  EXPECT_EQ(En(b, kX - kW + 2, kY - kH + 2), igual.figuras[1][0]);
  EXPECT_EQ(En(b, kX + kW + 3, kY), igual.fondo);
}

TEST(DibujoCartas, DefaultFaceIsTheButtonColourOfThePalette) {
  const ColoresTablero c = ColoresDeModo(ColoresDefecto(), 1);
  EXPECT_EQ(c.cara, ColorDeValor(kCaraBoton));
  EXPECT_EQ(c.figuras[2][1], c.cara);
  EXPECT_EQ(ColoresDeModo(ColoresDefecto(), 2).fondo, QColor(0, 192, 0));
}

}  // namespace
}  // namespace zev::cartas
