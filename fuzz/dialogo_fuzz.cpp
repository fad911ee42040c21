// The line reading and the dialogue loop on any byte stream: NULs, carriage
// returns, lines of any length, no final line feed, with buffers of 16 bytes
// so that every input crosses their edge. The output and how the dialogue
// ended must be, byte for byte, what the rules predict.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "confirma.h"
#include "dialogo.h"
#include "previsto.h"

namespace {

// A file in memory holding `n` bytes of `dados`, read from its start.
int arquivo(const void *dados, std::size_t n) {
  const int fd = memfd_create("dialogo_fuzz", MFD_CLOEXEC);
  confirma(fd >= 0);
  confirma(write(fd, dados, n) == static_cast<ssize_t>(n));
  confirma(lseek(fd, 0, SEEK_SET) == 0);
  return fd;
}

std::string conteudo(int fd) {
  std::string s;
  char bloco[4096];
  confirma(lseek(fd, 0, SEEK_SET) == 0);
  ssize_t n = 0;
  while ((n = read(fd, bloco, sizeof bloco)) > 0) s.append(bloco, static_cast<std::size_t>(n));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
  const int fd_entrada = arquivo(dados, tamanho);
  const int fd_saida = arquivo(nullptr, 0);
  char buf_entrada[16];
  char buf_saida[16];
  saida s{};
  entrada e{};
  abre_saida(s, fd_saida, buf_saida, sizeof buf_saida);
  abre_entrada(e, fd_entrada, buf_entrada, sizeof buf_entrada, &s);
  const desfecho d = dialogo(e, s);
  const std::string escrito = conteudo(fd_saida);
  close(fd_entrada);
  close(fd_saida);

  const previsto p =
      dialogo_previsto(std::string_view(reinterpret_cast<const char *>(dados), tamanho));
  confirma(escrito == p.saida);
  // The program's status 0 after a valid number, 1 when the input ran out.
  confirma(d == (p.status == 0 ? desfecho::cpf_valido : desfecho::sem_cpf));
  return 0;
}
