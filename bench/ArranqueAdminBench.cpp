// The administrator's start-up, from the load event to the cover, on an
// installation with a given number of patients.

#include "FormAdmin.h"

#include "InstalacionPrueba.h"

#include "Pacientes.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void ArranqueHastaPortada(benchmark::State& estado) {
  const int numero = static_cast<int>(estado.range(0));
  zev::prueba::InstalacionPrueba inst;
  std::vector<zev::Paciente> pacientes;
  // Multiplying by 7919, which shares no factor with 100000, keeps the IDs distinct but out of
  // order: i = 1 gives P7919, i = 13 gives 102947 and so P2947.
  for (int i = 0; i < numero; ++i)
    pacientes.push_back({QStringLiteral("P%1").arg((i * 7919) % 100000), QStringLiteral("Paciente número %1").arg(i)});
  for (auto _ : estado) {
    // The list is written afresh with the clock stopped, so the time covers reading it, not
    // writing it.
    estado.PauseTiming();
    if (numero > 0)
      zev::GrabaPacientes(inst.Resultados("Pacientes"), pacientes);
    estado.ResumeTiming();
    zev::EntornoAdmin entorno;
    entorno.base = inst.Base();
    entorno.avisaError = [](QWidget*, const QString&) {};
    entorno.termina = [] {};
    // Built and destroyed inside the timed part, so the form's teardown counts too.
    zev::FormAdmin form(entorno);
    form.Form_Load();
    // Called directly because no event loop runs here to fire a timer.
    form.RelojInicio_Timer();
    if (form.pasoInicio() != 8) estado.SkipWithError("start-up did not reach the cover");
    benchmark::DoNotOptimize(form.pacientes().size());
  }
  estado.counters["pacientes"] = numero;
}
BENCHMARK(ArranqueHastaPortada)->Arg(0)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
