// The stereo viewer's redraw on every move of the size slider: the filters
// of each anaglyph mode and the composition of the largest installed pair
// onto a 1920 x 1080 window (goal: under 33 ms, balance on).

#include "ComposicionAnaglifo.h"
#include "FiltrosAnaglifo.h"
#include "ParesEstereo.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void FiltraYCompone(benchmark::State& estado) {
  using namespace zev::vision3d;
  const int modo = static_cast<int>(estado.range(0));
  // The landscape set holds the largest pictures.
  const QImage izquierda = zev::DibujaPar(zev::SetEstereo::Fotos, 4, 2, false);
  const QImage derecha = zev::DibujaPar(zev::SetEstereo::Fotos, 4, 2, true);
  QImage ventana(1920, 1080, QImage::Format_RGB32);
  int paso = 192;
  for (auto _ : estado) {
    const Filtradas f = AplicaFiltros(izquierda, derecha, modo, true, true);
    const GeometriaAnaglifo g = ComponeAnaglifo(ventana, f, modo, paso, 7, -3);
    benchmark::DoNotOptimize(g.porcentaje);
    paso = paso == 192 ? 200 : 192;
  }
}

BENCHMARK(FiltraYCompone)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
