#include <cstdio>

#include "console.h"
#include "dialogo.h"

int main() {
  const status s = dialogo(0, 1);
  if (s != status_ok) return s;
  if (const int erro = espera_tecla(); erro != 0)
    std::fprintf(stderr, "confere_digitos: erro no terminal: %s\n", descreve_erro(erro));
  return s;
}
