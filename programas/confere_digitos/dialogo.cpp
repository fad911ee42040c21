#include "dialogo.h"

#include <cstring>

#include "confere_digitos/cpf.h"
#include "documentos_interno.h"
#include "textos.h"

desfecho dialogo(entrada &e, saida &s) {
  // On a block's boundary: the check reads aligned blocks, and a typed number
  // laid out in one is read with one load.
  alignas(CONFERE_BLOCO) char linha[max_linha + 1];
  const char *const fim_do_buffer = e.buf + e.tamanho;
  // Most lines: shorter than a block, whose bytes (the line's and what
  // follows it in the buffer) are copied in one store, NULs past the line.
  const auto poe = [fim_do_buffer](const char *bytes, std::size_t n, char *destino) {
    if (n < CONFERE_BLOCO && static_cast<std::size_t>(fim_do_buffer - bytes) >= CONFERE_BLOCO) {
      copia_curta(bytes, n, destino);
    } else {
      std::memcpy(destino, bytes, n);
      destino[n] = '\0';
    }
  };
  int ok = 0;
  do {
    escreve(s, pergunta);
    const lida l = le_linha(e, linha, max_linha, poe);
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
