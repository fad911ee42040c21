#include "comum.h"

#include "documentos_interno.h"

int junta_valores(const char *texto, bool alfanumerico, int *valores, int maximo) {
  int n = 0;
  for (const char *p = texto; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    const unsigned char ch = alfanumerico           ? caractere_alfanumerico(c)
                             : c >= '0' && c <= '9' ? c
                                                    : 0;
    if (ch == 0) continue;
    if (n == maximo) return n + 1;
    valores[n++] = ch - '0';
  }
  return n;
}

void escreve_valores(const int *valores, int n, char *saida) {
  for (int k = 0; k < n; ++k) saida[k] = caractere(valores[k]);
  saida[n] = '\0';
}

bool todos_iguais(const int *valores, int n) {
  for (int k = 1; k < n; ++k)
    if (valores[k] != valores[0]) return false;
  return true;
}
