/*
 * Gives the programs their clock: Actual hands out the installed clock, or the system one while
 * none is installed, through a single atomic pointer shared by all threads.
 */
#include "Reloj.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zev {
namespace {

class RelojSistema final : public Reloj {
 public:
  QDateTime Ahora() const override { return QDateTime::currentDateTime(); }
  int64_t MonotonicoMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  int64_t MonotonicoNs() const override {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

RelojSistema g_sistema;
std::atomic<Reloj*> g_instalado{nullptr};

}  // namespace

Reloj& Reloj::Actual() {
  Reloj* instalado = g_instalado.load();
  // Only the pointer is kept, so an installed clock must outlive every reference handed out here.
  return instalado ? *instalado : g_sistema;
}

void Reloj::Instala(Reloj* reloj) { g_instalado.store(reloj); }

void Reloj::Duerme(int64_t ns) const {
  // A zero or negative wait returns at once.
  if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

}  // namespace zev
