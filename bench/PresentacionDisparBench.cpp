// One presentation of the fixation disparity test at 1920 x 1080 on a
// screen 53 cm wide at 250 cm: the field cleared, the letter background
// with its clear disc, the cross and the arrow drawn. The goal is under
// 10 ms a presentation.

#include "GeometriaDispar.h"

#include "Azar.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void PresentaDispar(benchmark::State& estado) {
  using namespace zev::dispar;
  constexpr double kTwipsPorPixel = 15;
  const double W = 1920 * kTwipsPorPixel, H = 1080 * kTwipsPorPixel;
  const auto e = CalculaEscala(W, H, 53, 29.8, 250);
  const Figura f = CalculaFigura(50, 5, 40, 106, e->twipsPorMmX);
  QImage img(1920, 1080 + 16, QImage::Format_RGB32);
  zev::Azar azar;
  azar.Siembra(3);
  const Vista v{QColor(86, 86, 86), QColor(70, 140, 140), QColor(180, 82, 82), true, true, false};
  for (auto _ : estado) {
    const Posicion p = SorteaPosicion(azar, W, H + 240);
    img.fill(v.fondo);
    DibujaFondoTexto(img, kTwipsPorPixel, W, H + 240, {p.cx, p.cy}, FondoTexto{});
    DibujaEstimulo(img, kTwipsPorPixel, f, ColocaTrazos(f, {p.cx, p.cy}, p.ax, p.ay), v);
    benchmark::DoNotOptimize(img.constBits());
  }
}

BENCHMARK(PresentaDispar)->Unit(benchmark::kMillisecond);

}  // namespace

// The letters need a font database: a GUI application on the offscreen
// platform.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
