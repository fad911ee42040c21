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

int contados_e_diferentes(const char *texto, bool alfanumerico, int *valores, int minimo,
                          int tamanho) {
  const int n = junta_valores(ou_vazio(texto), alfanumerico, valores, tamanho);
  if (n < minimo) return CONFERE_POUCOS_DIGITOS;
  if (n > tamanho) return CONFERE_MUITOS_DIGITOS;
  const int zeros = tamanho - n;
  for (int k = n - 1; k >= 0; --k) valores[k + zeros] = valores[k];
  for (int k = 0; k < zeros; ++k) valores[k] = 0;
  // The repetition of the number it is read as, so that its bare form is
  // judged as it is: 111111111 is 00111111111, refused by its digit.
  return todos_iguais(valores, tamanho) ? CONFERE_DIGITOS_IGUAIS : CONFERE_VALIDO;
}

int soma_ponderada(const int *valores, const int *pesos, int n) {
  int soma = 0;
  for (int k = 0; k < n; ++k) soma += valores[k] * pesos[k];
  return soma;
}

bool junta_base(const char *base, bool alfanumerico, int *valores, int n, char *digitos) {
  if (junta_valores(ou_vazio(base), alfanumerico, valores, n) == n) return true;
  digitos[0] = '\0';
  return false;
}
