// Start-up of the marking exercise to its first interactive screen: from the
// start of the process to the moment its window shows, headless, beside a
// bare Qt window measured the same way. The programs report the moment on
// the "zev.arranque" logging category, which the benchmark switches on.

#include "InstalacionPrueba.h"

#include "Enlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

// Waits for the window line; the time in seconds, or a negative value when
// the program never showed its window.
double MideArranque(const QString& programa, const QString& carpeta) {
  QProcess proceso;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  entorno.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zev.arranque.info=true"));
  proceso.setProcessEnvironment(entorno);
  proceso.setWorkingDirectory(carpeta);
  proceso.setProcessChannelMode(QProcess::SeparateChannels);
  proceso.setReadChannel(QProcess::StandardError);
  QElapsedTimer reloj;
  reloj.start();
  proceso.start(programa, {});
  QByteArray salida;
  double segundos = -1;
  while (proceso.waitForReadyRead(10000)) {
    salida += proceso.readAllStandardError();
    if (salida.contains("ventana mostrada")) {
      segundos = reloj.nsecsElapsed() / 1e9;
      break;
    }
  }
  proceso.kill();
  proceso.waitForFinished();
  return segundos;
}

void Mide(benchmark::State& estado, const QString& programa, const QString& carpeta) {
  for (auto _ : estado) {
    const double s = MideArranque(programa, carpeta);
    if (s < 0) {
      estado.SkipWithError("the program did not show its window");
      return;
    }
    estado.SetIterationTime(s);
  }
}

// A copy of the built installation with the exercise in its Exe folder and
// a patient handed over, so that every start reads the same files.
zev::prueba::InstalacionPrueba& Instalacion() {
  static zev::prueba::InstalacionPrueba inst;
  static const bool hecha = [] {
    QFile::copy(QStringLiteral(ZEV_MARCA_EXE), inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Marca")));
    QFile::setPermissions(inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Marca")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    zev::GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("1234"), {}, false, QStringLiteral("V")});
    return true;
  }();
  (void)hecha;
  return inst;
}

void BM_ArranqueMarca(benchmark::State& estado) {
  auto& inst = Instalacion();
  Mide(estado, inst.Ruta(QStringLiteral("Prog/Exe/ZEV_Marca")), inst.Ruta(QStringLiteral("Prog/Exe")));
}

void BM_ArranqueVentanaVacia(benchmark::State& estado) {
  Mide(estado, QStringLiteral(ZEV_VENTANA_VACIA_EXE), QDir::tempPath());
}

BENCHMARK(BM_ArranqueVentanaVacia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ArranqueMarca)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
