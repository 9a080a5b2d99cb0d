// The cards board redrawn with 18 cards (twelve on the edge, three extra,
// three selected) on a 96 % board of a 1920 x 1080 screen, as each step of
// a card move redraws it. The goal is at most 8 ms a redraw.

#include "DibujoCartas.h"

#include "Twips.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void DibujaTableroCartas(benchmark::State& estado) {
  using namespace zev::cartas;
  const int ancho = 1920 * 96 / 100, alto = 1080 * 96 / 100;
  Geometria g = CalculaGeometria(static_cast<int>(zev::ATwips(ancho)), static_cast<int>(zev::ATwips(alto)), 1000);
  for (int s = 1; s <= 18; ++s) {
    g.huecos[s].ocupado = true;
    g.huecos[s].carta = 4 * s + 1;
  }
  const ColoresTablero colores = ColoresDeModo(ColoresDefecto(), 1);
  QImage imagen(ancho, alto, QImage::Format_RGB32);
  for (auto _ : estado) {
    DibujaTablero(imagen, g, colores);
    benchmark::DoNotOptimize(imagen.constBits());
  }
}

}  // namespace

BENCHMARK(DibujaTableroCartas)->Unit(benchmark::kMillisecond);
