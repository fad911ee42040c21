#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "es.h"

bool e_terminal(int fd) { return isatty(fd) == 1; }

long le_uma_vez(int fd, char *destino, std::size_t n) {
  const ssize_t lidos = read(fd, destino, n);
  return lidos >= 0 ? static_cast<long>(lidos) : -errno;
}

long escreve_uma_vez(int fd, const char *origem, std::size_t n) {
  const ssize_t escritos = write(fd, origem, n);
  return escritos >= 0 ? static_cast<long>(escritos) : -errno;
}

int espera_pronto(int fd, bool para_escrever) {
  pollfd p{fd, static_cast<short>(para_escrever ? POLLOUT : POLLIN), 0};
  while (poll(&p, 1, -1) < 0)
    if (errno != EINTR) return errno;
  return 0;
}
