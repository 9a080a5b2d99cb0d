// The one main() of the benchmarks written with Google Benchmark: the Qt
// application object their code needs, then the benchmarks asked for. A
// benchmark that shows windows is built with the widgets' application.

#if defined(ZEV_BENCH_VENTANAS)
#include <QApplication>
using AplicacionBench = QApplication;
#else
#include <QCoreApplication>
using AplicacionBench = QCoreApplication;
#endif

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  AplicacionBench app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
