#include "dialogo.h"

#include "confere_digitos/cpf.h"
#include "textos.h"

desfecho dialogo(entrada &e, saida &s) {
  // On a 16-byte boundary: the check reads aligned blocks of 16, and a typed
  // number is then one.
  alignas(16) char linha[max_linha + 1];
  int ok = 0;
  do {
    escreve(s, pergunta);
    const lida l = le_linha(e, linha, max_linha);
    if (l == lida::fim) break;
    ok = l == lida::curta ? confere_digitos(linha) : 0;
    if (ok != 0)
      escreve(s, cpf_ok);
    else
      escreve(s, cpf_invalido);
  } while (ok == 0);

  if (!descarrega(s)) return desfecho::saida_falhou;
  return ok != 0 ? desfecho::cpf_valido : desfecho::sem_cpf;
}
