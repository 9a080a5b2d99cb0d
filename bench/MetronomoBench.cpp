// 500 ticks of the shell's metronome at 60 and at 200 beats a minute in a
// real event loop: each tick's dispatch (the moment its sound is asked
// for, on the monotonic clock) against its place in the schedule, the
// largest and the mean, and how far the last tick lies from start + 500
// intervals. Sound onsets are not measured here: this build has no sink
// position to read. Prints one line per rate.

#include "Metronomo.h"

#include "Reloj.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const int tics = argc > 1 ? std::max(2, std::atoi(argv[1])) : 500;
  for (const double ritmo : {60.0, 200.0}) {
    zev::Metronomo m;
    m.FijaPrecarga({});
    std::vector<int64_t> momentos;
    QEventLoop bucle;
    m.FijaReproductor([&](const QString&) {
      momentos.push_back(zev::Reloj::Actual().MonotonicoNs());
      if (static_cast<int>(momentos.size()) == tics) {
        m.Para();
        bucle.quit();
      }
    });
    m.Configura(ritmo, 1, QStringLiteral("a"), QStringLiteral("b"));
    const int64_t inicio = zev::Reloj::Actual().MonotonicoNs();
    m.ConmutaSinEtiqueta();
    bucle.exec();
    const int64_t periodo = m.periodoNs();
    int64_t mayor = 0;
    double suma = 0;
    for (size_t k = 0; k < momentos.size(); ++k) {
      const int64_t d = momentos[k] - (inicio + static_cast<int64_t>(k + 1) * periodo);
      mayor = std::max(mayor, std::abs(d));
      suma += static_cast<double>(std::abs(d));
    }
    const int64_t deriva = momentos.back() - (inicio + static_cast<int64_t>(momentos.size()) * periodo);
    std::printf("%g a minute, %d ticks: dispatch largest %.3f ms, mean %.3f ms; last tick %+.3f ms from its place\n",
                ritmo, tics, mayor / 1e6, suma / momentos.size() / 1e6, deriva / 1e6);
  }
  return 0;
}
