// The identification chart rendered offscreen for fixture sets: one ring
// every 0.1 s up to the scale's limit, the limit rounded up to a tenth or
// fixed, and the polygon through the active divisions' mean times, the
// centre division never drawn; the symbols of the pool distinct on screen.

#include "FigurasIdentif.h"
#include "ResultadosIdentif.h"

#include "GraficoPolar.h"

#include "Glifos.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

namespace zev::identif {
namespace {

constexpr double kLado = 3000;  // twips
constexpr int kPixeles = 300;

EscalaPolar EscalaSegundos(double limite) {
  EscalaPolar e;
  e.limite = limite;
  e.margen = 0.2;
  e.paso = 0.1;
  e.prefijoTitulo.clear();
  e.fondo = Qt::white;
  e.radioInicio = 0;
  e.saltaCeros = true;
  return e;
}

QImage Dibuja(const ValoresPolar& v) {
  QImage imagen(kPixeles, kPixeles, QImage::Format_RGB32);
  QPainter p(&imagen);
  p.scale(kPixeles / kLado, kPixeles / kLado);
  DibujaGraficoPolar(p, kLado, v);
  return imagen;
}

// Grey crossings walking right from the centre along the horizontal axis,
// just under it: one per ring.
int AnillosEnImagen(const QImage& imagen) {
  int n = 0;
  bool dentro = false;
  const int y = kPixeles / 2 + 3;
  for (int x = kPixeles / 2 + 2; x < kPixeles; ++x) {
    const QColor c = imagen.pixelColor(x, y);
    const bool gris = c.red() < 200 && qAbs(c.red() - c.blue()) < 30;
    if (gris && !dentro) ++n;
    dentro = gris;
  }
  return n;
}

bool Azul(const QImage& imagen, PuntoPolar p) {
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const QColor c = imagen.pixelColor(static_cast<int>(p.x * kPixeles / kLado) + dx,
                                         static_cast<int>(p.y * kPixeles / kLado) + dy);
      if (c.blue() > 180 && c.red() < 120 && c.green() < 120) return true;
    }
  return false;
}

TEST(GraficoIdentif, AnillosEscalaYPoligono) {
  // Peak 1.23 s: a limit of 1.3 and 13 rings; a fixed scale of 2: 20 rings.
  const EscalaGrafico auto123 = CalculaEscala(1.23, 0, true);
  ASSERT_DOUBLE_EQ(auto123.limite, 1.3);
  EXPECT_EQ(AnillosPolar(EscalaSegundos(auto123.limite)), 13);
  EXPECT_EQ(AnillosPolar(EscalaSegundos(CalculaEscala(1.23, 2, false).limite)), 20);
  ValoresPolar v;
  v.escala = EscalaSegundos(1.3);
  v.conDatos = false;
  EXPECT_EQ(AnillosEnImagen(Dibuja(v)), 13);
  // The 2x2 grid: divisions 1, 3, 9, 7 (positions 0, 2, 4, 6) joined in
  // that order; the other directions stay empty beyond the rings.
  v.conDatos = true;
  v.activa = {true, false, true, false, true, false, true, false};
  v.valor = {1.2, 0, 0.6, 0, 1.0, 0, 0.8, 0};
  const QImage imagen = Dibuja(v);
  for (int p : {0, 2, 4, 6}) EXPECT_TRUE(Azul(imagen, PuntoEn(p, v.valor[p], kLado, v.escala))) << p;
  // Half-way between divisions 1 and 3 the edge of the polygon passes.
  const PuntoPolar a = PuntoEn(0, 1.2, kLado, v.escala), b = PuntoEn(2, 0.6, kLado, v.escala);
  EXPECT_TRUE(Azul(imagen, {(a.x + b.x) / 2, (a.y + b.y) / 2}));
  EXPECT_FALSE(Azul(imagen, PuntoEn(1, 1.0, kLado, v.escala)));
  // Without data: rings only, no polygon.
  v.conDatos = false;
  EXPECT_FALSE(Azul(Dibuja(v), PuntoEn(0, 1.2, kLado, v.escala)));
}

// The target symbol must never look like a distractor: the 24 symbols are
// 24 different characters on screen, and the result marks are two more.
TEST(GraficoIdentif, SimbolosDistintosEnPantalla) {
  std::set<char16_t> vistos;
  const QString w = QStringLiteral("Wingdings");
  for (int k = 1; k <= 24; ++k) {
    const QChar c = GlifoUnicode(w, QChar(CodigosSimbolos()[k]));
    EXPECT_NE(c, QChar(CodigosSimbolos()[k])) << k;
    vistos.insert(c.unicode());
  }
  EXPECT_EQ(vistos.size(), 24u);
  EXPECT_NE(GlifoUnicode(w, QChar(168)), GlifoUnicode(w, QChar(254)));
}

}  // namespace
}  // namespace zev::identif
