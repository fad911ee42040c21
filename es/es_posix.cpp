#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "es.h"

namespace {

// A descriptor left non-blocking (by a slow producer, or by a program that
// crashed on the terminal) is slow, not broken: wait until it is ready.
// Returns 0, or the cause of a failure.
int espera_pronto(int fd, short evento) {
  pollfd p{fd, evento, 0};
  while (poll(&p, 1, -1) < 0)
    if (errno != EINTR) return errno;
  return 0;
}

// Makes `chamada` until it moves a byte, meets the end or really fails.
template <typename Chamada>
long repete(int fd, short evento, Chamada chamada) {
  for (;;) {
    const ssize_t n = chamada();
    if (n >= 0) return static_cast<long>(n);
    const int erro = errno;
    if (erro == EINTR) continue;
    if (erro != EAGAIN && erro != EWOULDBLOCK) return -erro;
    if (const int falha = espera_pronto(fd, evento); falha != 0) return -falha;
  }
}

}  // namespace

bool e_terminal(int fd) { return isatty(fd) == 1; }

long le_bruto(int fd, char *destino, std::size_t n) {
  return repete(fd, POLLIN, [&] { return read(fd, destino, n); });
}

long escreve_bruto(int fd, const char *origem, std::size_t n) {
  return repete(fd, POLLOUT, [&] { return write(fd, origem, n); });
}
