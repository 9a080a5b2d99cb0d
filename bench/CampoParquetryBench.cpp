// The parquetry at 1920 x 1080, where the model picture and the work field
// are 890 x 1080 pixels each beside the command strip: the work field
// drawn with 30 pieces (DibujaCampo, as every drag step and nudge redraws
// it), and one frame of the turn animation of a 30-piece model. The goal
// is a mean of at most 3 ms for each (counter mayor_ms: the largest).

#include "ConstruccionParquetry.h"
#include "ModeloParquetry.h"
#include "PintaParquetry.h"
#include "PrefeParquetry.h"
#include "TonosPiezas.h"

#include "TableroPixel.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace zev::parquetry;

const ColoresDibujo kColores = {QColor(180, 180, 180), QColor(255, 222, 173), QColor(0, 0, 0)};

// 30 pieces of every type in six rows of five, slightly apart.
template <class Anade>
void Treinta(Anade anade) {
  for (int i = 0; i < 30; ++i) anade(static_cast<TipoPieza>(i % 3), i % 4, (i % 5 - 2) * 2400, (i / 5 - 3) * 2400 + 1200);
}

void CampoConTreintaPiezas(benchmark::State& estado) {
  zev::TableroPixel t;
  t.resize(890, 1080);
  Construccion k;
  k.FijaCampo(t.Ancho(), t.Alto());
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  Treinta([&](TipoPieza tipo, int ranura, int x, int y) {
    k.Anade(tipo, ranura, tonos);
    k.MueveSeleccionadaA(x, y);
  });
  double mayor = 0;
  int paso = 0;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    // The last piece follows the pointer.
    k.MueveSeleccionadaA(-4000 + (paso % 100) * 80, 2000 + (paso % 37) * 40);
    ++paso;
    PintaCampo(t, k, kColores);
    benchmark::DoNotOptimize(t.Imagen().constBits());
    mayor = std::max(mayor, reloj.nsecsElapsed() / 1e6);
  }
  estado.counters["mayor_ms"] = mayor;
}

void FotogramaDeGiro(benchmark::State& estado) {
  zev::TableroPixel t;
  t.resize(890, 1080);
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  std::vector<PiezaFichero> f;
  const auto colores = ColoresDefecto().piezas;
  Treinta([&](TipoPieza tipo, int ranura, int x, int y) {
    f.push_back({AUnidadesFichero(x, 100), AUnidadesFichero(y, 100), 0, colores[ranura], static_cast<int>(tipo), ranura});
  });
  Modelo modelo = ModeloDeFichero(f, 100);
  const int cx = static_cast<int>(t.Ancho() / 2), cy = static_cast<int>(t.Alto() / 2);
  CalculaLimitesModelo(modelo, m, cx, cy);
  PintaModelo(t, modelo, m, kColores, false);
  std::vector<std::vector<Punto>> iniciales;
  for (const PiezaModelo& p : modelo) iniciales.push_back(p.vertices);
  double mayor = 0;
  int i = 0;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    i = i % 25 + 1;
    PintaFotogramaGiro(t, modelo, iniciales, i * (std::numbers::pi / 2) / 25, kColores, false, cx, cy);
    benchmark::DoNotOptimize(t.Imagen().constBits());
    mayor = std::max(mayor, reloj.nsecsElapsed() / 1e6);
  }
  estado.counters["mayor_ms"] = mayor;
}

}  // namespace

BENCHMARK(CampoConTreintaPiezas)->Unit(benchmark::kMillisecond);
BENCHMARK(FotogramaDeGiro)->Unit(benchmark::kMillisecond);
