// Ending a program: an end asked for during start-up, before the event loop
// runs, must still end the process.

#include "Aplicacion.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(Aplicacion, UnFinPedidoAntesDelBucleTerminaElPrograma) {
  TerminaAplicacion();
  // Without the queued end the loop would run until this guard.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
}  // namespace zev
