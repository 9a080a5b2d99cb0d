// The peripheral vision exercise with the installed Fotos folder: what its
// start-up adds before the settings screen (the folder listed, every
// picture's header checked, the icons read; goal with the whole start-up
// at most 1.5 s, which bench_primera_pantalla times), and a photo change
// during a run: a photo decoded ahead painted stretched over a
// 1920 x 1080 field (goal: at most 16 ms).

#include "FotosVisPeri.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace zev::visperi;

const QString kFotos = QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/Fotos");

void CargaFotos(benchmark::State& estado) {
  for (auto _ : estado) {
    FotosVisPeri fotos;
    const bool bien = fotos.Carga(ListaFotos(kFotos));
    if (!bien) estado.SkipWithError("the installed Fotos folder does not read");
    benchmark::DoNotOptimize(fotos.numeroFotos());
  }
}

void CambiaFoto(benchmark::State& estado) {
  FotosVisPeri fotos;
  if (!fotos.Carga(ListaFotos(kFotos))) {
    estado.SkipWithError("the installed Fotos folder does not read");
    return;
  }
  fotos.AnticipaGrupo(3);
  for (int j = 0; j < 10; ++j) benchmark::DoNotOptimize(fotos.Foto(3, j).width());
  QImage campo(1920, 1080, QImage::Format_RGB32);
  int j = 0;
  for (auto _ : estado) {
    j = j >= 9 ? 0 : j + 1;
    const QPixmap foto = fotos.Foto(3, j);
    QPainter p(&campo);
    p.drawPixmap(QRectF(0, 0, 1920, 1080), foto, QRectF(foto.rect()));
    p.end();
    benchmark::DoNotOptimize(campo.constBits());
  }
}

}  // namespace

BENCHMARK(CargaFotos)->Unit(benchmark::kMillisecond);
BENCHMARK(CambiaFoto)->Unit(benchmark::kMillisecond);
