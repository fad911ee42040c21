#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>

#include "es.h"

// The C runtime's descriptors in text mode, as Windows gives the standard
// streams: CR LF comes in as a line feed, a byte 0x1A ends the input, and a
// line feed goes out as CR LF.

namespace {

unsigned int limite(std::size_t n) { return n < INT_MAX ? static_cast<unsigned int>(n) : INT_MAX; }

}  // namespace

bool e_terminal(int fd) {
  DWORD modo = 0;
  auto *const h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modo) != FALSE;
}

long le_uma_vez(int fd, char *destino, std::size_t n) {
  const int lidos = _read(fd, destino, limite(n));
  return lidos >= 0 ? lidos : -errno;
}

long escreve_uma_vez(int fd, const char *origem, std::size_t n) {
  const int escritos = _write(fd, origem, limite(n));
  return escritos >= 0 ? escritos : -errno;
}

// The C runtime's descriptors block: one that would not has nothing to wait
// with, and its failure stands.
int espera_pronto(int /*fd*/, bool /*para_escrever*/) { return EAGAIN; }
