// The maze and the path at 1920 x 1080: a 41 x 31 board of four exits
// generated and drawn (goal: a mean of at most 30 ms), and the pace of the
// way drawn cell by cell on the blocking wait, each cell shown on a board
// on screen (goal: a mean lateness of at most 1 ms a cell against
// 8 / (rows x columns) s; counters media_ms and mayor_ms).

#include "DibujoLaberinto.h"
#include "GeneradorLaberinto.h"
#include "MedidasTablero.h"

#include "TableroPixel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace zev::laberinto;

const ColoresTablero kColores = {QColor(0, 0, 200), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0),
                                 QColor(128, 128, 255), QColor(255, 255, 255), QColor(128, 128, 255)};

Generacion Genera(TipoTablero tipo, unsigned semilla) {
  std::mt19937 motor(semilla);
  std::uniform_real_distribution<double> u(0, 1);
  const Azar01 azar = [&] { return u(motor); };
  return tipo == TipoTablero::Laberinto ? GeneraLaberinto(41, 31, 4, 0, azar) : GeneraCamino(41, 31, 4, azar);
}

void GeneraYDibuja(benchmark::State& estado, TipoTablero tipo) {
  zev::TableroPixel t;
  t.resize(1920, 1080);
  unsigned semilla = 1;
  for (auto _ : estado) {
    const Generacion g = Genera(tipo, semilla++);
    if (tipo == TipoTablero::Laberinto) DibujaLaberinto(t, g.tablero, AnchoLineaLaberinto(41, 31), kColores);
    else DibujaCamino(t, g.tablero, AnchoCamino(41, 31, 100), kColores);
    benchmark::DoNotOptimize(t.Imagen().constBits());
  }
}

// The way of one board after another, at the pace of a 41 x 31 grid; the
// board is on show and repainted after each cell, as the program does.
void PasoDelCamino(benchmark::State& estado) {
  zev::TableroPixel t;
  t.resize(1920, 1080);
  t.show();
  QApplication::processEvents();
  const int64_t periodoNs = static_cast<int64_t>(8e9 / (41 * 31));
  double suma = 0, mayor = 0;
  int64_t celdas = 0;
  unsigned semilla = 1;
  for (auto _ : estado) {
    estado.PauseTiming();
    const Generacion g = Genera(TipoTablero::Laberinto, semilla++);
    const DibujoTablero d = DibujaLaberinto(t, g.tablero, 4, kColores);
    const auto tramos = RecorridoSolucion(g.tablero, 41);
    SolucionLaberinto banda(d, g.tablero.filaEntrada, kColores.camino);
    t.Refresca();
    QRect zona;
    estado.ResumeTiming();
    const auto tardanzas = DibujaAlPaso(
        static_cast<int>(tramos.size()), periodoNs,
        [&](int k) {
          zona = ZonaTramo(t, d, tramos[k]);
          banda.Tramo(t, tramos[k]);
        },
        [&] { t.repaint(zona); });
    for (int64_t ns : tardanzas) {
      suma += ns / 1e6;
      mayor = std::max(mayor, ns / 1e6);
    }
    celdas += static_cast<int64_t>(tardanzas.size());
  }
  estado.counters["media_ms"] = celdas > 0 ? suma / celdas : 0;
  estado.counters["mayor_ms"] = mayor;
  estado.counters["celdas"] = static_cast<double>(celdas);
}

}  // namespace

BENCHMARK_CAPTURE(GeneraYDibuja, laberinto, TipoTablero::Laberinto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GeneraYDibuja, camino, TipoTablero::Camino)->Unit(benchmark::kMillisecond);
BENCHMARK(PasoDelCamino)->Unit(benchmark::kMillisecond)->Iterations(5);
