// The parquetry's silhouette check at 1920 x 1080, where the model picture
// and the work field are 890 x 1080 pixels each: the outline of a 12-piece
// model traced from its picture, and a construction of the same pieces
// drawn with the silhouette fill and followed along it, as "Hecho" does
// without the animation's waits. The goal is under 20 ms (counter
// mayor_ms: the largest).

#include "ConstruccionParquetry.h"
#include "ModeloParquetry.h"
#include "PintaParquetry.h"
#include "SiluetaParquetry.h"
#include "TonosPiezas.h"

#include "TableroPixel.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using namespace zev::parquetry;

const ColoresDibujo kColores = {QColor(180, 180, 180), QColor(255, 222, 173), QColor(0, 0, 0)};

// A staircase of 12 squares: three rows of five, four and three.
template <class Anade>
void Doce(Anade anade) {
  const int a = 1600;
  int i = 0;
  for (int fila = 0; fila < 3; ++fila)
    for (int k = 0; k < 5 - fila; ++k, ++i) anade(i % 4, (k - 2) * a + fila * a / 2, (fila - 1) * a);
}

void SiluetaDeDocePiezas(benchmark::State& estado) {
  zev::TableroPixel dibujo, campo;
  dibujo.resize(890, 1080);
  campo.resize(890, 1080);
  const MedidasPiezas m = CalculaMedidasPiezas(100);
  Modelo modelo;
  Doce([&](int ranura, int x, int y) {
    PiezaModelo p;
    p.x = p.xGuardado = x;
    p.y = p.yGuardado = y;
    p.color = ColoresDefecto().piezas[ranura];
    modelo.push_back(p);
  });
  Construccion k;
  k.FijaCampo(campo.Ancho(), campo.Alto());
  const TablaTonos tonos = PreparaTonosPiezas(ColoresDefecto());
  Doce([&](int ranura, int x, int y) {
    k.Anade(TipoPieza::Cuadrado, ranura, tonos);
    k.MueveSeleccionadaA(x, y);
  });
  const auto lee = [](const zev::TableroPixel& t) { return [&t](int x, int y) { return t.ColorEn(x, y); }; };
  double mayor = 0;
  bool correcto = true;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    PintaModelo(dibujo, modelo, m, kColores, true);
    EsquinasPiezas esquinasModelo;
    for (const PiezaModelo& p : modelo) esquinasModelo.emplace_back(p.vertices.begin(), p.vertices.begin() + 4);
    const auto contorno = TrazaContorno(esquinasModelo, lee(dibujo), kColores.fondo, m.lado);
    k.Centra();
    PintaConstruccion(campo, k, kColores, true);
    EsquinasPiezas esquinasCampo;
    for (const PiezaCampo& p : k.piezas()) esquinasCampo.emplace_back(p.puntos.begin(), p.puntos.begin() + 4);
    const Sondeo s = SondeaContorno(esquinasCampo, lee(campo), kColores.fondo, m.lado, contorno.value_or(Contorno{}));
    correcto = correcto && contorno && s.correcto;
    mayor = std::max(mayor, reloj.nsecsElapsed() / 1e6);
  }
  estado.counters["mayor_ms"] = mayor;
  if (!correcto) estado.SkipWithError("the construction was not judged right");
}

}  // namespace

BENCHMARK(SiluetaDeDocePiezas)->Unit(benchmark::kMillisecond);
