// One screen of 100 groups of the equal groups exercise at 1920 x 1080:
// the field cleared and every group drawn with its frame. The goal is
// under 16 ms a screen. The exercise starts on a copy of the built
// installation in a temporary folder.

#include "FormIguales.h"

#include "PanelDatos.h"

#include "EjercicioInstalado.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

zev::FormIguales* g_form = nullptr;

void PresentaCienGrupos(benchmark::State& estado) {
  for (auto _ : estado) {
    g_form->PintaPantalla();
    benchmark::DoNotOptimize(g_form->Campo());
  }
}

BENCHMARK(PresentaCienGrupos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  zev::FormIguales form(zev::bench::InstalacionCopiada(dir));
  if (!zev::bench::Arranca(form)) return 1;
  // 5 mm letters, frames on, 100 groups of 3.
  const std::array<const char*, 7> datos = {"0", "1", "100", "3", "5", "60", "60"};
  for (int k = 0; k < 7; ++k) form.FijaTextoDato(k, QString::fromLatin1(datos[k]));
  form.CmdMarcos_Click();
  form.CalculaDisposicion();
  if (!form.DisponePantalla()) return 1;
  form.GeneraGrupos();
  g_form = &form;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
