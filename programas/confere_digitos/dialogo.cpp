#include "dialogo.h"

#include <cstdio>
#include <cstring>

#include "confere_digitos/cpf.h"
#include "es.h"
#include "textos.h"

const char *inicio_de_aviso() { return e_terminal(1) && e_terminal(2) ? "\n" : ""; }

status dialogo(int fd_entrada, int fd_saida) {
  // Static, not on the stack: the buffers are large, and the program must
  // run under a small stack. The dialogue is not reentrant, nor need it be.
  static saida s;
  static entrada e;
  abre_saida(s, fd_saida);
  abre_entrada(e, fd_entrada, &s);

  alignas(bloco) char cpf[max_linha + 1];
  int ok = 0;
  do {
    escreve(s, pergunta);
    const linha l = le_linha(e, cpf);
    if (l == linha::fim) break;
    ok = l == linha::curta ? confere_digitos(cpf) : 0;
    if (ok != 0)
      escreve(s, cpf_ok);
    else
      escreve(s, cpf_invalido);
  } while (ok == 0);

  if (!descarrega(s)) {
    std::fprintf(stderr, "%sconfere_digitos: nao foi possivel escrever a saida: %s\n",
                 inicio_de_aviso(), std::strerror(s.erro));
    return status_erro_saida;
  }
  if (ok != 0) return status_ok;
  if (e.erro != 0)
    std::fprintf(stderr, "%sconfere_digitos: nao foi possivel ler a entrada: %s\n",
                 inicio_de_aviso(), std::strerror(e.erro));
  termina_linha(fd_saida, e.erro != 0);
  return status_sem_cpf;
}

void termina_linha(int fd_saida, bool avisou) {
  // On the same terminal a message has ended the line already.
  if (avisou && e_terminal(2)) return;
  if (e_terminal(fd_saida)) escreve_bruto(fd_saida, "\n", 1);
}
