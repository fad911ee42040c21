#include "programa.h"

#include <cstring>

#include "avisos.h"
#include "comum.h"
#include "console.h"
#include "dialogo.h"
#include "es.h"
#include "opcoes.h"

namespace {

constexpr int fd_entrada = 0;
constexpr tela padrao{1, 2};

}  // namespace

int confere(int argc, const char *const argv[], const memoria &m) {
  const char *errado = nullptr;
  switch (le_opcoes(argc, argv, &errado)) {
    case pedido::ajuda:
      return responde(nome_programa, texto_ajuda);
    case pedido::versao:
      return responde_versao(nome_programa);
    case pedido::invalido:
      avisa(aviso::argumento, errado);
      return status_uso;
    case pedido::dialogo:
      break;
  }

  saida s{};
  entrada e{};
  abre_saida(s, padrao.saida, m.saida, m.tamanho_saida);
  abre_entrada(e, fd_entrada, m.entrada, m.tamanho_entrada, &s);
  switch (dialogo(e, s)) {
    case desfecho::saida_falhou:
      fecha(padrao, aviso::escrita, std::strerror(s.erro));
      return status_erro_saida;
    case desfecho::sem_cpf:
      if (e.erro != 0)
        fecha(padrao, aviso::leitura, std::strerror(e.erro));
      else
        fecha(padrao, aviso::nenhum, "");
      return status_sem_cpf;
    case desfecho::cpf_valido:
      break;
  }

  // A job killed or stopped during the wait never gets past it: the shell
  // starts its own line then.
  const int erro = espera_tecla();
  if (erro != 0)
    fecha(padrao, aviso::terminal, descreve_erro(erro));
  else
    fecha(padrao, aviso::nenhum, "");
  return status_ok;
}
