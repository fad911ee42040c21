#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "dialogo.h"
#include "opcoes.h"

namespace {

// The answer to -h or -V, on standard output.
int mostra(const char *texto) {
  if (std::fputs(texto, stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "confere_digitos: nao foi possivel escrever a saida: %s\n",
                 std::strerror(errno));
    return status_erro_saida;
  }
  return status_ok;
}

}  // namespace

int main(int argc, char *argv[]) {
  const char *errado = nullptr;
  switch (le_opcoes(argc, argv, &errado)) {
    case pedido::ajuda:
      return mostra(texto_ajuda);
    case pedido::versao:
      return mostra(texto_versao);
    case pedido::invalido:
      std::fprintf(stderr,
                   "confere_digitos: argumento desconhecido: %s (veja confere_digitos --help)\n",
                   errado);
      return status_uso;
    case pedido::dialogo:
      break;
  }

  const status s = dialogo(0, 1);
  if (s != status_ok) return s;
  // A job killed or stopped during the wait never gets past it: the shell
  // starts its own line then.
  const int erro = espera_tecla();
  if (erro != 0)
    std::fprintf(stderr, "%sconfere_digitos: erro no terminal: %s\n", inicio_de_aviso(),
                 descreve_erro(erro));
  termina_linha(1, erro != 0);
  return s;
}
