#include "Espera.h"

#include "Reloj.h"

#if defined(__linux__)
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace zev {
namespace {

// A sleep can overrun by a scheduler slice (on a virtual machine by more,
// when its processor was given away while the program slept); the last
// stretch is spun.
constexpr int64_t kGiroNs = 4'000'000;
constexpr int64_t kSuenoNs = 1'000'000;

// Linux lets a sleeping thread wake up to 50 us late so that timers can be
// grouped; the thread that times exposures asks to be woken on time.
void PideDespertarPuntual() {
#if defined(__linux__)
  thread_local const bool hecho = (prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL), true);
  (void)hecho;
#endif
}

}  // namespace

int64_t EsperaHastaNs(int64_t objetivoNs) {
  PideDespertarPuntual();
  const Reloj& reloj = Reloj::Actual();
  int64_t ahora = reloj.MonotonicoNs();
  while (ahora < objetivoNs) {
    if (objetivoNs - ahora > kGiroNs) reloj.Duerme(kSuenoNs);
    else reloj.Gira();
    ahora = reloj.MonotonicoNs();
  }
  return ahora;
}

// Each thread's schedstat holds its time on a processor, its time waiting
// for one, and its count of turns; read straight from the system, with no
// allocation, as it is read between two sends to the display.
int64_t EsperaPorProcesadorNs() {
#if defined(__linux__)
  DIR* hilos = opendir("/proc/self/task");
  if (!hilos) return -1;
  int64_t total = 0;
  bool alguno = false;
  while (const dirent* h = readdir(hilos)) {
    if (h->d_name[0] < '0' || h->d_name[0] > '9') continue;
    char ruta[300];
    std::snprintf(ruta, sizeof ruta, "/proc/self/task/%s/schedstat", h->d_name);
    const int fd = open(ruta, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char texto[96];
    const ssize_t leidos = read(fd, texto, sizeof texto - 1);
    close(fd);
    if (leidos <= 0) continue;
    texto[leidos] = '\0';
    char* fin = nullptr;
    std::strtoll(texto, &fin, 10);
    const char* segundo = fin;
    const long long espera = std::strtoll(segundo, &fin, 10);
    if (fin == segundo || espera < 0) continue;
    total += espera;
    alguno = true;
  }
  closedir(hilos);
  return alguno ? total : -1;
#else
  return -1;
#endif
}

int64_t EsperaNs(int64_t ns) {
  const int64_t inicio = Reloj::Actual().MonotonicoNs();
  return EsperaHastaNs(inicio + ns) - inicio;
}

}  // namespace zev
