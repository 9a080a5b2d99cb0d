#pragma once

// Runs a piece of a test in a child process whose files cannot grow past a
// given size, so that writes fail there as they do on a full disk: the size
// limit of the process (RLIMIT_FSIZE) with SIGXFSZ ignored makes a write
// past it fail with an error instead of killing the process. It needs no
// privileges and leaves the parent untouched.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace zev::prueba {

// The child's exit code: what cuerpo returned, or -1 when the child did not
// end normally.
inline int EnDiscoLleno(rlim_t bytesLibres, const std::function<int()>& cuerpo) {
  std::fflush(nullptr);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = bytesLibres;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(125);
    // _exit: the parent's objects (temporary folders, the application) are
    // the parent's to clean up.
    ::_exit(cuerpo());
  }
  if (hijo < 0) return -1;
  int estado = 0;
  if (::waitpid(hijo, &estado, 0) != hijo) return -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Inside the child: room is made, files may grow again up to the hard limit.
inline void HazSitio() {
  rlimit limite{};
  ::getrlimit(RLIMIT_FSIZE, &limite);
  limite.rlim_cur = limite.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limite);
}

}  // namespace zev::prueba
