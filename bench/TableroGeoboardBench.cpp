// One drag step of the geoboard at 1920 x 1080: the whole board redrawn
// with the probe, as each pointer move of a drag does, on the largest
// board (41 x 31 pegs) with the model and 20 bands of 49 vertices each.
// The goals are a mean of at most 5 ms and a 99th percentile of at most
// 12 ms (counter p99_ms).

#include "DibujoGeoboard.h"
#include "PrefeGeoboard.h"

#include "TableroPixel.h"

#include "Twips.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace zev::geoboard;

void PasoDeArrastre(benchmark::State& estado) {
  const double W = 1920 * 15.0, H = 1080 * 15.0;
  Trazo t;
  t.columnas = 41;
  t.filas = 31;
  t.paso = CalculaPaso(W, H, 100, t.columnas, t.filas);
  t.radio = 100;
  t.grosor = 3;
  const LugarTablero l = ColocaTablero(W, H, t.paso, t.columnas, t.filas);
  zev::TableroPixel tablero;
  tablero.resize(zev::APixeles(static_cast<double>(l.ancho)), zev::APixeles(static_cast<double>(l.alto)));
  const ColoresTablero c = DerivaColores(ColoresDefecto());
  Poligono modelo;
  modelo.vertices = ColocaModelo(Figura{{{-6, -5}, {7, -5}, {7, 6}, {0, 9}, {-6, 6}}}, t.paso, t.columnas, t.filas);
  modelo.linea = c.lados;
  modelo.vertice = c.vertices;
  // Twenty bands, each a ring of 49 pegs round a centre of its own.
  std::vector<Poligono> gomas(20);
  for (int k = 0; k < 20; ++k) {
    const int cx = 6 + (k % 5) * 8, cy = 6 + (k / 5) * 7;
    for (int v = 0; v < 49; ++v) {
      const double a = 2 * M_PI * v / 49;
      const int col = std::clamp(cx + static_cast<int>(std::lround(5 * std::cos(a))), 1, t.columnas);
      const int fila = std::clamp(cy + static_cast<int>(std::lround(5 * std::sin(a))), 1, t.filas);
      gomas[k].vertices.emplace_back(static_cast<int>(t.paso * col), static_cast<int>(t.paso * fila));
    }
    gomas[k].linea = QColor(0, 192, 2 + k);
    gomas[k].vertice = QColor(2 + k, 192, 0);
  }
  std::vector<double> tiempos;
  int paso = 0;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    // The selected band's vertex follows the pointer.
    const QPoint puntero(static_cast<int>(t.paso * (3 + paso % 35)), static_cast<int>(t.paso * (3 + paso % 25)));
    gomas[19].vertices[7] = puntero;
    ++paso;
    const int indice = DibujaTablero(tablero, t, c, modelo, gomas, 20, QPointF(puntero));
    benchmark::DoNotOptimize(indice);
    benchmark::DoNotOptimize(tablero.Imagen().constBits());
    tiempos.push_back(reloj.nsecsElapsed() / 1e6);
  }
  if (!tiempos.empty()) {
    std::sort(tiempos.begin(), tiempos.end());
    estado.counters["p99_ms"] = tiempos[std::min(tiempos.size() - 1, static_cast<size_t>(0.99 * tiempos.size()))];
    estado.counters["mayor_ms"] = tiempos.back();
  }
}

}  // namespace

BENCHMARK(PasoDeArrastre)->Unit(benchmark::kMillisecond);
