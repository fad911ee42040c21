#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "arquivo.h"

int abre_arquivo(const char *nome) {
  for (;;) {
    const int fd = open(nome, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      // Read once from start to end: the kernel may read ahead further.
      posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
      return fd;
    }
    if (errno != EINTR) return -errno;
  }
}

void fecha_arquivo(int fd) { close(fd); }

long long tamanho_arquivo(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool progresso_em(int fd) { return isatty(fd) == 1; }
