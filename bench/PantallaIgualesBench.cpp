// One screen of 100 groups of the equal groups exercise at 1920 x 1080:
// the field cleared and every group drawn with its frame. The goal is
// under 16 ms a screen. The exercise starts on a copy of the built
// installation in a temporary folder.

#include "FormIguales.h"

#include "PanelDatos.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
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
  QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/."), dir.path()});
  // A screen 53 cm wide: 5 mm letters, frames on, 100 groups of 3.
  QFile comunes(dir.path() + QStringLiteral("/Pref/Comunes"));
  if (comunes.open(QIODevice::WriteOnly))
    comunes.write("\"53\",\"29.8\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  comunes.close();
  zev::Entorno entorno;
  entorno.carpeta = dir.path() + QStringLiteral("/Prog/Exe");
  entorno.avisaError = [](QWidget*, const QString&) {};
  zev::FormIguales form(entorno);
  form.resize(1920, 1080);
  form.Form_Load();
  QDeadlineTimer limite(30000);
  while (!form.arrancado() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  form.resize(1920, 1080);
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
