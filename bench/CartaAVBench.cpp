// Drawing one full page of the acuity chart at 1920 x 1080, in black and in
// a contrast grey, for letters and the tumbling E.

#include "DibujoAV.h"
#include "GeometriaAV.h"

#include "Azar.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void DibujaPaginaCompleta(benchmark::State& estado) {
  using namespace zev::av;
  const double tpp = 15;
  const Optotipo o = estado.range(0) == 0 ? Optotipo::Letras : Optotipo::E;
  // The second argument is a percentage: 50 gives a contrast of 0.5.
  const double contraste = estado.range(1) / 100.0;
  const GeometriaPantalla g = CalculaGeometria(1920 * tpp, 1080 * tpp, 34.5, 19.4, false, 400);
  // Dividing twips per millimetre by twips per pixel gives pixels per millimetre.
  const TablaAltura pixeles = CreaTablaPixeles(400, g.twipsPorMmV / tpp, g.filasAltura, Vision::Normal);
  OpcionesTabla op;
  op.distanciaCm = 400;
  op.twipsPorMmH = g.twipsPorMmH;
  op.anchoVentanaTw = 1920 * tpp;
  op.altoVentanaTw = 1080 * tpp;
  op.optotipo = o;
  // Only the address is stored, so the local table must outlive each use of op.
  op.pixeles = &pixeles;
  const TablaAV t = CreaTablaAV(op, [tpp](double puntos) { return MideLetraE(puntos, tpp); });
  EstadoCarta e;
  e.optotipo = o;
  e.contraste = contraste;
  e.distanciaCm = 400;
  e.twipsPorMmH = g.twipsPorMmH;
  QImage img(1920, 1080, QImage::Format_RGB32);
  zev::Azar azar;
  PintorAV pintor(img, tpp, nullptr, azar);
  // The page count itself is passed as the page number: with three pages it is 3, not 2.
  const int ultima = static_cast<int>(t.paginas.size());
  // Geometry, tables and painter are made before the loop, so only the drawing is timed, over the
  // same image each time.
  for (auto _ : estado) benchmark::DoNotOptimize(pintor.DibujaPagina(t, ultima, e));
}
BENCHMARK(DibujaPaginaCompleta)->Args({0, 100})->Args({0, 50})->Args({1, 100})->Args({1, 50})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which chooses its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
