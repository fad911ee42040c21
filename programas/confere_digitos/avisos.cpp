#include "avisos.h"

#include "comum.h"
#include "es.h"

namespace {

void escreve_aviso(const char *inicio, aviso a, const char *detalhe) {
  switch (a) {
    case aviso::nenhum:
      return;
    case aviso::argumento:
      diz(inicio, nome_programa,
          {"argumento desconhecido: ", detalhe, " (veja ", nome_programa, " --help)"});
      return;
    case aviso::escrita:
      diz_sem_saida(inicio, nome_programa, detalhe);
      return;
    case aviso::leitura:
      diz(inicio, nome_programa, {"nao foi possivel ler a entrada: ", detalhe});
      return;
    case aviso::terminal:
      diz(inicio, nome_programa, {"erro no terminal: ", detalhe});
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
