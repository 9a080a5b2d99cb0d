// The data generator's 41 pictures of the stereo acuity test: the forty
// random-dot stimuli and the calibration preview drawn and written as the
// generator writes them. The goal is under 5 s for the 41.

#include "EstereogramasEstereo.h"
#include "GeometriaEstereo.h"
#include "PaginaAyuda.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void GeneraImagenesEstereo(benchmark::State& estado) {
  using namespace zev::estereo;
  QTemporaryDir dir;
  for (auto _ : estado) {
    bool bien = static_cast<bool>(zev::GrabaImagen(dir.filePath(NombreMuestra()), DibujaMuestraEstereo(), "PNG"));
    for (int nivel = 0; nivel < kNiveles; ++nivel)
      for (int figura = 1; figura <= kFiguras; ++figura)
        bien = bien && zev::GrabaImagen(dir.filePath(NombreImagen(nivel, figura)), DibujaEstimulo(nivel, figura), "PNG");
    if (!bien) estado.SkipWithError("a picture could not be written");
  }
}

BENCHMARK(GeneraImagenesEstereo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
