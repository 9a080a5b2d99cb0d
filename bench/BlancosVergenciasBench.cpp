// One redraw of both vergence targets at 1920 x 1080 on a screen 53 cm
// wide at 300 cm, as the motion redraws them every 30 to 50 ms: the field
// cleared and the green and red targets OR-ed into it, for each target
// shape. The goal is under 5 ms a redraw.

#include "GeometriaVergencias.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void DibujaBlancosVergencias(benchmark::State& estado) {
  using namespace zev::vergencias;
  constexpr double kTwipsPorPixel = 15;
  const double W = 1920 * kTwipsPorPixel, H = 1080 * kTwipsPorPixel;
  const double k = *DioptriasTwip(53, false, W, 300);
  VistaBlancos v;
  v.fondo = QColor(30, 30, 30);
  v.rojo = QColor(140, 26, 26);
  v.verde = QColor(0, 80, 80);
  v.tipo = static_cast<TipoBlanco>(estado.range(0));
  v.s = MedioTamano(16, W);
  v.grosor = 5;
  const QPointF centro = CentroBlancos(W, H, v.s);
  QImage img(1920, 1080, QImage::Format_RGB32);
  double d = 0;
  for (auto _ : estado) {
    // Half a dioptre further each redraw, crossing and overlapping.
    d += 0.25 / k;
    if (d > 20 / k) d = -20 / k;
    DibujaBlancos(img, kTwipsPorPixel, ColocaBlancos(centro, d, 0), v);
    benchmark::DoNotOptimize(img.constBits());
  }
}

BENCHMARK(DibujaBlancosVergencias)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
