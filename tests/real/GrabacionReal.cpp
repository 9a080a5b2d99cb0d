/*
 * Records through a parec process and measures the samples. Empieza returns once data arrives, and
 * Termina stops the process and turns its output into samples. The free functions work on that
 * vector: Tramos finds ranges of sound, which can then be passed to the other two.
 */
#include "GrabacionReal.h"

#include <QThread>

#include <cstdlib>
#include <cstring>

namespace zev::real {

bool Grabacion::Empieza() {
  m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--format=s16le"),
                                          QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                                          QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
  if (!m_parec.waitForStarted(5000)) return false;
  // The monitor gives silence from the moment the recording runs.
  if (!m_parec.waitForReadyRead(5000)) return false;
  QThread::msleep(200);
  return true;
}

std::vector<int16_t> Grabacion::Termina() {
  // Leaves time for the end of the last sound to reach the recording.
  QThread::msleep(300);
  m_parec.terminate();
  m_parec.waitForFinished(5000);
  const QByteArray datos = m_parec.readAllStandardOutput();
  // Two bytes make a sample; an odd last byte is dropped.
  std::vector<int16_t> muestras(static_cast<size_t>(datos.size() / 2));
  std::memcpy(muestras.data(), datos.constData(), muestras.size() * 2);
  return muestras;
}

std::vector<Tramo> Tramos(const std::vector<int16_t>& m, int umbral, double huecoMs) {
  const auto hueco = static_cast<size_t>(huecoMs * kMuestrasPorSegundo / 1000);
  std::vector<Tramo> tramos;
  for (size_t i = 0; i < m.size(); ++i) {
    if (std::abs(int{m[i]}) <= umbral) continue;
    // As fin is one past the last loud sample, the difference counts the quiet ones: loud at 10
    // and 14 gives 14 - 11 = 3.
    if (!tramos.empty() && i - tramos.back().fin <= hueco) tramos.back().fin = i + 1;
    else tramos.push_back({i, i + 1});
  }
  return tramos;
}

double FrecuenciaHz(const std::vector<int16_t>& m, size_t desde, size_t hasta) {
  int cruces = 0;
  size_t primero = 0, ultimo = 0;
  for (size_t i = desde + 1; i < hasta && i < m.size(); ++i)
    if ((m[i - 1] < 0) != (m[i] < 0)) {
      if (cruces++ == 0) primero = i;
      ultimo = i;
    }
  if (cruces < 3) return 0;
  // The crossings enclose one half period fewer than their number: 5 crossings over 200 samples
  // are 2 periods, 441 Hz.
  return (cruces - 1) / 2.0 * kMuestrasPorSegundo / static_cast<double>(ultimo - primero);
}

double MayorSilencioMs(const std::vector<int16_t>& m, size_t desde, size_t hasta, int umbral) {
  size_t mayor = 0, racha = 0;
  for (size_t i = desde; i < hasta && i < m.size(); ++i) {
    racha = std::abs(int{m[i]}) > umbral ? 0 : racha + 1;
    mayor = std::max(mayor, racha);
  }
  return mayor * 1000.0 / kMuestrasPorSegundo;
}

}  // namespace zev::real
