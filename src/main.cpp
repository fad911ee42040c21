/*
 * Runs the dialogue; only after success waits for a key, where a terminal error changes no status.
 */
#include <cstdio>

#include "console.h"
#include "dialogo.h"

int main() {
  const status s = dialogo(0, 1);
  if (s != status_ok) return s;
  if (const int erro = espera_tecla(); erro != 0)
    std::fprintf(stderr, "%sconfere_digitos: erro no terminal: %s\n", inicio_de_aviso(),
                 descreve_erro(erro));
  return s;
}
