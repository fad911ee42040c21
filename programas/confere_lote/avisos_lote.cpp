#include "avisos_lote.h"

#include <cstring>
#include <string>

#include "comum.h"
#include "leitor.h"

void avisa_uso(const char *erro, const char *argumento) {
  diz("", nome_lote, {erro, ": ", argumento, " (veja ", nome_lote, " --help)"});
}

void avisa_arquivo(const char *arquivo, falha_arquivo falha, int erro) {
  diz("", nome_lote,
      {arquivo, ": nao foi possivel ", falha == falha_arquivo::abrir ? "abrir" : "ler", ": ",
       std::strerror(erro)});
}

void avisa_zeros(unsigned long long n, const regras_leitor &regras) {
  const std::string quantos = std::to_string(n);
  // The kinds' names as messages write them: "CPF", "CPF ou CNPJ"; plural.
  std::string tipo;
  for (int i = 0; i < regras.n_tipos; ++i) {
    if (i > 0) tipo += " ou ";
    tipo += regras.fichas[i]->sigla;
    if (n != 1) tipo += 's';
  }
  if (n == 1)
    diz("", nome_lote,
        {quantos, " registro invalido seria um ", tipo.c_str(),
         " valido com os zeros a esquerda que perdeu: leia com --zeros"});
  else
    diz("", nome_lote,
        {quantos, " registros invalidos seriam ", tipo.c_str(),
         " validos com os zeros a esquerda que perderam: leia com --zeros"});
}

void avisa_saida(int erro) { diz_sem_saida("", nome_lote, std::strerror(erro)); }
