#include <cstdio>

#include "console.h"
#include "dialogo.h"

int main() {
  const status s = dialogo(stdin, stdout);
  if (s != status_ok) return s;
  if (const int erro = espera_tecla(); erro != 0) {
    // On a terminal the cursor is still after "CPF OK!", which has no line end.
    const char *quebra = e_terminal(stdout) && e_terminal(stderr) ? "\n" : "";
    std::fprintf(stderr, "%sconfere_digitos: erro no terminal: %s\n", quebra, descreve_erro(erro));
  }
  return s;
}
