// One presentation of the stereo acuity test at 1920 x 1080 on a screen
// 53 cm wide at 500 cm: the field placed, a figure drawn, never the one
// before, at its natural size times the figure scale, one picture pixel on
// whole device pixels. The pictures are decoded on their first show, as
// in a test; the goal is under 16 ms a presentation. The exercise starts
// on a copy of the built installation in a temporary folder.

#include "FormEstereo.h"

#include "EjercicioInstalado.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

zev::FormEstereo* g_form = nullptr;

void PresentaFiguraEstereo(benchmark::State& estado) {
  for (auto _ : estado) {
    g_form->PresentaFigura();
    benchmark::DoNotOptimize(g_form->rectoImagen());
  }
}

BENCHMARK(PresentaFiguraEstereo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  zev::FormEstereo form(zev::bench::InstalacionCopiada(dir));
  if (!zev::bench::Arranca(form)) return 1;
  if (!form.imagenesQueFaltan().isEmpty()) return 1;
  form.IniciaPrueba();
  if (!form.corriendo()) return 1;
  g_form = &form;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
