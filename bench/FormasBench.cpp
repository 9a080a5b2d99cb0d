// The size and shape exercise at 1920 x 1080: the largest figure a trial
// draws, with its fill, for every shape and the thinnest and thickest pen;
// and one step of the comparison slide (the field cleared, two outlines).
// The goal is at most 5 ms each.

#include "DibujoForma.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace zev::formas;

constexpr double kTwipsPorPixel = 15;
constexpr double kW = 1920 * kTwipsPorPixel;
constexpr double kH = 1080 * kTwipsPorPixel;

// The largest half-sizes a trial draws: 6 / 60 of the field.
Figura Mayor(double x, double y) {
  return {x, y, 6 * kW / 60, 6 * kH / 60, QColor(0, 204, 102), QColor(255, 255, 102)};
}

void DibujaFormaMayor(benchmark::State& estado) {
  QImage campo(1920, 1080, QImage::Format_RGB32);
  const int codigo = static_cast<int>(estado.range(0));
  const int grosor = static_cast<int>(estado.range(1));
  for (auto _ : estado) {
    campo.fill(QColor(180, 10, 40));
    DibujaForma(campo, kTwipsPorPixel, Mayor(0.25 * kW, 0.25 * kH), codigo, {true, true, grosor});
    benchmark::DoNotOptimize(campo.constBits());
  }
}

void PasoComparacion(benchmark::State& estado) {
  QImage campo(1920, 1080, QImage::Format_RGB32);
  const int codigo = static_cast<int>(estado.range(0));
  for (auto _ : estado) {
    campo.fill(QColor(180, 10, 40));
    DibujaForma(campo, kTwipsPorPixel, Mayor(0.5 * kW, 0.5 * kH), codigo, {false, true, 20});
    DibujaForma(campo, kTwipsPorPixel, Mayor(0.75 * kW, 0.75 * kH), codigo, {false, true, 20});
    benchmark::DoNotOptimize(campo.constBits());
  }
}

}  // namespace

BENCHMARK(DibujaFormaMayor)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kFormas - 1, 1), {1, 50}})
    ->ArgNames({"forma", "grosor"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PasoComparacion)->DenseRange(0, kFormas - 1, 1)->ArgName("forma")->Unit(benchmark::kMillisecond);
