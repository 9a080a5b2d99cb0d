#include "EsperaReloj.h"

#include "Reloj.h"

#include <QThread>

namespace zev {

int64_t EsperaOcupada(int ms) {
  const int64_t inicio = Reloj::Actual().MonotonicoMs();
  int64_t pasado = 0;
  while ((pasado = Reloj::Actual().MonotonicoMs() - inicio) < ms) QThread::msleep(1);
  return pasado;
}

}  // namespace zev
