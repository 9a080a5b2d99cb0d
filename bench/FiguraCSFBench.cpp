// Drawing the grating patch on a 1920 x 1080 screen 52 cm wide at 300 cm:
// the default 100 mm patch and one as high as the screen, in each
// orientation. The goal is at most 5 ms a draw.

#include "FiguraCSF.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void DibujaFiguraCSF(benchmark::State& estado) {
  using namespace zev::csf;
  const double mmPorPixel = 520.0 / 1920;
  const int lado = estado.range(0) == 0 ? static_cast<int>(100 / mmPorPixel) : 1080;
  const auto o = static_cast<Orientacion>(estado.range(1));
  QImage img(lado, lado, QImage::Format_RGB32);
  Figura f;
  f.orientacion = o;
  f.ciclosPorPixel = CiclosPorPixel(6, mmPorPixel, MmPorGrado(300), 1);
  for (auto _ : estado) {
    DibujaFigura(img, f);
    benchmark::DoNotOptimize(img.constBits());
  }
}

}  // namespace

BENCHMARK(DibujaFiguraCSF)
    ->ArgsProduct({{0, 1}, {1, 2, 3}})
    ->ArgNames({"alto_pantalla", "orientacion"})
    ->Unit(benchmark::kMillisecond);
