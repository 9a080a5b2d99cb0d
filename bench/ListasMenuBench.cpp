// What the menu reads for a click that shows a patient's tests or sessions,
// on the large installation: 50,000 results files of 2,000 patients over the
// thirty folders of the program table, untouched for an hour (the menu keeps
// the listings it has read while a folder's modification time stays). The
// goal is one frame, 16 ms, a click, the first click after a start included.

#include "FormVision.h"
#include "ListasSesiones.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kPacientes = 2000;
constexpr int kFicheros = 50000;

QString Resultados() {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    const timespec haceUnaHora{time(nullptr) - 3600, 0};
    const timespec tiempos[2] = {haceUnaHora, haceUnaHora};
    const int carpetas = zev::kUltimoPrograma + 1;
    for (int k = 0; k < kFicheros; ++k) {
      const QString carpeta = dir.path() + u'/' + QString::fromLatin1(zev::TablaProgramas()[k % carpetas].carpeta);
      if (k < carpetas) QDir().mkpath(carpeta);
      QFile f(carpeta + QStringLiteral("/P%1(2024-05-%2)10h30m").arg(k % kPacientes).arg(1 + k / kPacientes, 2, 10,
                                                                                          QChar(u'0')));
      f.open(QIODevice::WriteOnly);
    }
    for (int k = 0; k < carpetas; ++k)
      utimensat(AT_FDCWD,
                QFile::encodeName(dir.path() + u'/' + QString::fromLatin1(zev::TablaProgramas()[k].carpeta)).constData(),
                tiempos, 0);
    return true;
  }();
  (void)hecho;
  return dir.path();
}

// A click on a patient in the tests view, then one in the sessions view.
void ClicPaciente(benchmark::State& estado) {
  const QString resultados = Resultados();
  int i = 0;
  for (auto _ : estado) {
    const QString id = QStringLiteral("P%1").arg(i++ * 7 % kPacientes);
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, id));
    benchmark::DoNotOptimize(zev::BuscaFechasSesiones(resultados, id));
  }
}
BENCHMARK(ClicPaciente)->Unit(benchmark::kMillisecond);

// A click on one of the patient's tests, and on one of its dates.
void ClicPruebaYFecha(benchmark::State& estado) {
  const QString resultados = Resultados();
  const QStringList titulos;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(zev::BuscaSesionesPrueba(resultados, 7, QStringLiteral("P7")));
    benchmark::DoNotOptimize(
        zev::BuscaPruebasSesion(resultados, QStringLiteral("P7"), QStringLiteral("2024-05-01"), titulos, true));
  }
}
BENCHMARK(ClicPruebaYFecha)->Unit(benchmark::kMillisecond);

void OlvidaTodo(const QString& resultados) {
  for (int k = 0; k <= zev::kUltimoPrograma; ++k) zev::OlvidaListado(resultados, k);
}

// The first click after the menu's start: its listings were read on a
// worker after the first paint, and a person's click comes a good part of a
// second later.
void PrimerClicPaciente(benchmark::State& estado) {
  const QString resultados = Resultados();
  for (auto _ : estado) {
    estado.PauseTiming();
    OlvidaTodo(resultados);
    zev::AnticipaListados(resultados);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    estado.ResumeTiming();
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, QStringLiteral("P11")));
    benchmark::DoNotOptimize(zev::BuscaFechasSesiones(resultados, QStringLiteral("P11")));
  }
}
BENCHMARK(PrimerClicPaciente)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same click with nothing read ahead: every folder listed at the click.
void PrimerClicSinAnticipo(benchmark::State& estado) {
  const QString resultados = Resultados();
  for (auto _ : estado) {
    estado.PauseTiming();
    OlvidaTodo(resultados);
    estado.ResumeTiming();
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, QStringLiteral("P11")));
  }
}
BENCHMARK(PrimerClicSinAnticipo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

