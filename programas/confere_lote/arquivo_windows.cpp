#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "arquivo.h"

// Binary mode: a file's bytes come in as they are, CR LF and 0x1A included,
// and the records' rules drop the carriage returns.
int abre_arquivo(const char *nome) {
  const int fd = _open(nome, _O_RDONLY | _O_BINARY);
  return fd >= 0 ? fd : -errno;
}

void fecha_arquivo(int fd) { _close(fd); }

// No progress line on Windows: its console is not drawn on as a terminal is.
long long tamanho_arquivo(int /*fd*/) { return -1; }

bool progresso_em(int /*fd*/) { return false; }
