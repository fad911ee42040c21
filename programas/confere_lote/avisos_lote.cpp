#include "avisos_lote.h"

#include <cstring>

#include "comum.h"

void avisa_uso(const char *erro, const char *argumento) {
  diz("", nome_lote, {erro, ": ", argumento, " (veja ", nome_lote, " --help)"});
}

void avisa_arquivo(const char *arquivo, falha_arquivo falha, int erro) {
  diz("", nome_lote,
      {arquivo, ": nao foi possivel ", falha == falha_arquivo::abrir ? "abrir" : "ler", ": ",
       std::strerror(erro)});
}

void avisa_zeros(unsigned long long n, bool cnpj) {
  diz("", nome_lote,
      n == 1 ? "%llu registro invalido seria um %s valido com os zeros a esquerda que "
               "perdeu: leia com --zeros"
             : "%llu registros invalidos seriam %ss validos com os zeros a esquerda que "
               "perderam: leia com --zeros",
      n, cnpj ? "CNPJ" : "CPF");
}

void avisa_saida(int erro) { diz_sem_saida("", nome_lote, std::strerror(erro)); }
