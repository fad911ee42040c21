#include "programa_lote.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "lote.h"
#include "opcoes_lote.h"

namespace {

// The answer to -h or -V, on standard output.
int mostra(const char *texto) {
  if (std::fputs(texto, stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "confere_lote: nao foi possivel escrever a saida: %s\n",
                 std::strerror(errno));
    return lote_erro;
  }
  return lote_validos;
}

}  // namespace

int programa_lote(int argc, char *argv[], const memoria_lote &m) {
  opcoes_lote o;
  switch (le_opcoes_lote(argc, argv, o)) {
    case pedido_lote::ajuda:
      return mostra(ajuda_lote);
    case pedido_lote::versao:
      return mostra(versao_lote);
    case pedido_lote::invalido:
      std::fprintf(stderr, "confere_lote: %s: %s (veja confere_lote --help)\n", o.erro, o.errado);
      return lote_uso;
    case pedido_lote::confere:
      break;
  }
  return confere_lote(o, argv + 1, o.n_arquivos, m);
}
