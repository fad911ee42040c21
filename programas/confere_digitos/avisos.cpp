#include "avisos.h"

#include <cstdio>

#include "es.h"

namespace {

void escreve_aviso(const char *inicio, aviso a, const char *detalhe) {
  constexpr char nome[] = "confere_digitos";
  switch (a) {
    case aviso::nenhum:
      return;
    case aviso::argumento:
      std::fprintf(stderr, "%s%s: argumento desconhecido: %s (veja %s --help)\n", inicio, nome,
                   detalhe, nome);
      return;
    case aviso::escrita:
      std::fprintf(stderr, "%s%s: nao foi possivel escrever a saida: %s\n", inicio, nome, detalhe);
      return;
    case aviso::leitura:
      std::fprintf(stderr, "%s%s: nao foi possivel ler a entrada: %s\n", inicio, nome, detalhe);
      return;
    case aviso::terminal:
      std::fprintf(stderr, "%s%s: erro no terminal: %s\n", inicio, nome, detalhe);
      return;
  }
}

}  // namespace

const char *inicio_de_aviso(const tela &t) {
  return e_terminal(t.saida) && e_terminal(t.erros) ? "\n" : "";
}

void avisa(aviso a, const char *detalhe) { escreve_aviso("", a, detalhe); }

void fecha(const tela &t, aviso a, const char *detalhe) {
  escreve_aviso(inicio_de_aviso(t), a, detalhe);
  if (a == aviso::escrita) return;
  // On the same terminal a message has ended the line already.
  if (a != aviso::nenhum && e_terminal(t.erros)) return;
  if (e_terminal(t.saida)) escreve_direto(t.saida, "\n", 1);
}
