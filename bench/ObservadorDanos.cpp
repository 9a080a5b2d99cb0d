// An observer outside the measured program: a second client of the X
// server that asks for the damage of one window (the DAMAGE extension, at
// the level of every rectangle drawn) and writes, for each damage event,
// the monotonic clock at its arrival and the rectangle, one line each, to
// a file. The server sends the event as it draws what the program sent,
// so these are the times the display received each frame.
//   bench_observador_danos WINDOW_ID FILE
// It prints "listo" once the damage is asked for, and ends when its
// standard input closes.

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

xcb_extension_t g_danos = {"DAMAGE", 0};

int64_t AhoraNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A request of the extension: the header's opcodes and length are set by
// libxcb.
unsigned int Pide(xcb_connection_t* c, uint8_t menor, void* cuerpo, size_t largo, bool sinRespuesta) {
  iovec partes[3];
  partes[2].iov_base = cuerpo;
  partes[2].iov_len = largo;
  xcb_protocol_request_t pedido{1, &g_danos, menor, sinRespuesta ? uint8_t{1} : uint8_t{0}};
  return xcb_send_request(c, 0, &partes[2], &pedido);
}

struct Aviso {  // DamageNotify as it arrives
  uint8_t tipo, nivel;
  uint16_t secuencia;
  uint32_t dibujable, dano, hora;
  int16_t x, y;
  uint16_t ancho, alto;
  int16_t gx, gy;
  uint16_t gancho, galto;
};
static_assert(sizeof(Aviso) == 32);

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_observador_danos WINDOW_ID FILE\n");
    return 2;
  }
  const auto ventana = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 0));
  FILE* salida = std::fopen(argv[2], "w");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!salida || xcb_connection_has_error(c)) {
    std::fprintf(stderr, "no display or no file\n");
    return 1;
  }
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &g_danos);
  if (!ext || !ext->present) {
    std::fprintf(stderr, "the server has no DAMAGE extension\n");
    return 1;
  }
  const uint8_t primerEvento = ext->first_event;
  struct {
    uint8_t mayor, menor;
    uint16_t largo;
    uint32_t versionMayor, versionMenor;
  } version{0, 0, 0, 1, 1};
  xcb_generic_error_t* error = nullptr;
  std::free(xcb_wait_for_reply(c, Pide(c, 0, &version, sizeof version, false), &error));
  if (error) {
    std::fprintf(stderr, "DAMAGE version refused\n");
    return 1;
  }
  struct {
    uint8_t mayor, menor;
    uint16_t largo;
    uint32_t dano, dibujable;
    uint8_t nivel, relleno[3];
  } crea{0, 0, 0, xcb_generate_id(c), ventana, 0 /* every rectangle */, {}};
  Pide(c, 1, &crea, sizeof crea, true);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::printf("listo\n");
  std::fflush(stdout);

  std::vector<pollfd> fds = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const int64_t t = AhoraNs();
      if ((e->response_type & 0x7f) == primerEvento) {
        const auto* a = reinterpret_cast<const Aviso*>(e);
        std::fprintf(salida, "%lld %d %d %u %u\n", static_cast<long long>(t), a->x, a->y, a->ancho, a->alto);
      }
      std::free(e);
    }
    if (xcb_connection_has_error(c)) break;
    if (poll(fds.data(), fds.size(), -1) < 0) continue;
    if (fds[1].revents) {
      char b[64];
      if (read(STDIN_FILENO, b, sizeof b) <= 0) break;
    }
  }
  std::fclose(salida);
  xcb_disconnect(c);
  return 0;
}
