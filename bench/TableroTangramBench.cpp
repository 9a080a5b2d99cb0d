// One drag step of the tangram at 1920 x 1080: the board cleared, the model
// outlined and filled from its seven seeds, the seven pieces outlined and
// filled in their colours, as each pointer move redraws it. The goals are
// a mean of at most 4 ms and a largest step of at most 12 ms (counter
// mayor_ms).

#include "DibujoTangram.h"
#include "FiguraTangram.h"
#include "PiezasTangram.h"

#include "TableroPixel.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace zev::tangram;

// The seven pieces as their square, on the quarter-unit grid (375 twips).
FicheroFigura Cuadrado() {
  FicheroFigura f;
  f.puntos = {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}};
  f.mover = {0, 0, 0, 0};
  const std::array<std::array<int, 3>, 7> piezas = {
      {{1, 6, 4}, {1, 3, 7}, {2, 4, 2}, {4, 2, 4}, {3, 7, 7}, {8, 7, 2}, {6, 4, 5}}};
  for (int k = 1; k <= kPiezas; ++k) {
    f.codigos[k] = piezas[k - 1][0];
    f.centros[k] = {piezas[k - 1][1] * 375, piezas[k - 1][2] * 375};
  }
  return f;
}

void PasoDeArrastre(benchmark::State& estado) {
  zev::TableroPixel t;
  t.resize(1920, 1080);
  const ColoresTablero c = {QColor(0, 0, 180), QColor(255, 18, 18), QColor(130, 255, 130), QColor(128, 128, 255),
                            QColor(255, 255, 0)};
  FiguraTangram f;
  f.fichero = Cuadrado();
  f.cargada = true;
  CentraFigura(f, t.Ancho(), t.Alto(), 100, false);
  CalculaRectasModelo(f);
  const MedidasPiezas m = CalculaMedidasPiezas(100, 100, 67);
  Piezas piezas{};
  const auto colores = ColoresPiezas(c.piezas);
  int sorteo = 0;
  ColocaInicio(piezas, t.Ancho(), t.Alto(), [&](int n) { return 1 + (sorteo++ % n); });
  for (int k = 1; k <= kPiezas; ++k) piezas[k].color = colores[k];
  double mayor = 0;
  int paso = 0;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    // The dragged piece follows the pointer across the board.
    piezas[3].centro = {4000 + (paso % 200) * 90, 3000 + (paso % 97) * 60};
    ++paso;
    RedibujaTablero(t, f, piezas, m, c, {true, false, false});
    benchmark::DoNotOptimize(t.Imagen().constBits());
    mayor = std::max(mayor, reloj.nsecsElapsed() / 1e6);
  }
  estado.counters["mayor_ms"] = mayor;
}

}  // namespace

BENCHMARK(PasoDeArrastre)->Unit(benchmark::kMillisecond);
