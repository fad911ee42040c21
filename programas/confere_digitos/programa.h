#pragma once

#include <cstddef>

// The program's exit statuses.
enum status : int {
  status_ok = 0,          // a valid number was typed
  status_sem_cpf = 1,     // the input ended, or failed, before a valid number
  status_erro_saida = 2,  // the dialogue could not be written
  status_uso = 64,        // an argument it does not know (EX_USAGE)
};

// The buffers of standard input and output, which the caller owns: static
// storage keeps them off the stack, which may be small.
struct memoria {
  char *entrada;
  std::size_t tamanho_entrada;
  char *saida;
  std::size_t tamanho_saida;
};

// The whole program, in order: the options, or else the dialogue on the
// standard streams and, after a valid number, the key wait; then what is to
// be said of a failure. Returns the exit status.
int confere(int argc, const char *const argv[], const memoria &m);
