#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console.h"

namespace {

// Bytes that follow a key this closely are part of it (an escape sequence,
// a multi-byte character); a bare Esc is over once this much has passed.
constexpr int silencio_ms = 50;
// A held key repeats faster than that: bound the drain all the same.
constexpr int max_leituras = 16;

int liga_modo_cru(int fd, const termios &salvo) {
  termios cru = salvo;
  cru.c_lflag &= ~(ECHO        // the key is not shown
                   | ICANON    // it arrives at once, without Enter
                   | ISIG      // Ctrl+C, Ctrl+Z and Ctrl+\ are keys, not signals
                   | IEXTEN);  // nor are Ctrl+V and Ctrl+O taken by the driver
  cru.c_iflag &= ~IXON;        // Ctrl+S and Ctrl+Q are keys too
  cru.c_cc[VMIN] = 1;          // a read returns with the first byte
  cru.c_cc[VTIME] = 0;         // and waits for it as long as it takes
  // TCSAFLUSH drops keys typed ahead: the press must come after the verdict.
  return tcsetattr(fd, TCSAFLUSH, &cru);
}

// Reads the rest of what the key sent, so that nothing of it reaches the
// shell after the program ends.
void consome_resto(int fd) {
  pollfd p{fd, POLLIN, 0};
  unsigned char resto[64];
  for (int i = 0; i < max_leituras && poll(&p, 1, silencio_ms) > 0; ++i)
    if (read(fd, resto, sizeof resto) <= 0) break;
}

}  // namespace

int espera_tecla() {
  // The controlling terminal itself: standard input may be a file or a pipe.
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;  // no terminal (cron, CI, setsid): nobody to wait for

  termios salvo{};
  if (tcgetattr(fd, &salvo) != 0 || liga_modo_cru(fd, salvo) != 0) {
    const int erro = errno;
    close(fd);
    return erro;
  }

  int erro = 0;
  unsigned char tecla = 0;
  ssize_t n = 0;
  do n = read(fd, &tecla, 1);
  while (n < 0 && errno == EINTR);
  if (n < 0)
    erro = errno;
  else if (n == 1)
    consome_resto(fd);
  // n == 0: the terminal hung up, and there is no key left to wait for.

  // The settings as they were, not flags switched back on.
  if (tcsetattr(fd, TCSAFLUSH, &salvo) != 0 && erro == 0) erro = errno;
  close(fd);
  return erro;
}

const char *descreve_erro(int erro) { return std::strerror(erro); }
