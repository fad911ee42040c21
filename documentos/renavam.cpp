// The RENAVAM, a vehicle's registration: eleven digits, the last the check
// digit of the ten before it. Numbers were of nine digits until 2013, and
// are read as the eleven they became, with two zeros before them.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_renavam = 11;
constexpr int base_renavam = 10;
constexpr int antigos = 9;  // the older numbers' digits

// Weighted 3, 2, 9, ..., 2 from the left (2 to 9 from the right, then 2,
// 3 again); 11 - (sum mod 11), 10 and 11 giving 0.
//   0063988496 -> 284, remainder 9 -> 2
int digito_renavam(const int *renavam) {
  static constexpr int pesos[base_renavam] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int k = 0; k < base_renavam; ++k) soma += renavam[k] * pesos[k];
  return digito_modulo_11(soma);
}

constexpr std::uint64_t bases_renavam = 10000000000ULL;
constexpr MisturaChaves mistura_renavam{
    {0x61D809CCFB21A991ULL, 0x487CAC605DEC8032ULL, 0xEF845D5DE98575B1ULL, 0xDC262302EB651B88ULL},
    0xC2B2AE3D27D4EB4FULL};

}  // namespace

namespace regras {

int diagnostica_renavam(const char *texto) {
  int renavam[digitos_renavam];
  const int contados = contados_e_diferentes(texto, false, renavam, antigos, digitos_renavam);
  if (contados != CONFERE_VALIDO) return contados;
  return digito_renavam(renavam) == renavam[base_renavam] ? CONFERE_VALIDO
                                                          : CONFERE_PRIMEIRO_DIGITO;
}

// The diagnosis's answer, valid or not, without its reasons: eleven digits
// in one pass, an older number through the diagnosis.
int confere_renavam(const char *texto) {
  int renavam[digitos_renavam + 1];
  const int n = junta_digitos_de_uma_vez(texto, renavam, digitos_renavam);
  if (n != digitos_renavam) return diagnostica_renavam(texto) == CONFERE_VALIDO ? 1 : 0;
  if (todos_iguais(renavam, digitos_renavam)) return 0;
  return digito_renavam(renavam) == renavam[base_renavam] ? 1 : 0;
}

// The base of ten digits (of eight, an older number's, with zeros before).
int calcula_digitos_renavam(const char *base, char *digitos) {
  int renavam[base_renavam];
  const int n = junta_valores(ou_vazio(base), false, renavam, base_renavam);
  if (n < antigos - 1 || n > base_renavam) {
    digitos[0] = '\0';
    return 0;
  }
  const int zeros = base_renavam - n;
  for (int k = n - 1; k >= 0; --k) renavam[k + zeros] = renavam[k];
  for (int k = 0; k < zeros; ++k) renavam[k] = 0;
  digitos[0] = caractere(digito_renavam(renavam));
  digitos[1] = '\0';
  return 1;
}

int gera_renavam(unsigned long semente, char *saida) {
  caminha(semente, bases_renavam, 17, mistura_renavam, [&](std::uint64_t base) {
    int renavam[digitos_renavam];
    digitos_de(base, renavam, base_renavam);
    renavam[base_renavam] = digito_renavam(renavam);
    if (todos_iguais(renavam, digitos_renavam)) return false;
    escreve_valores(renavam, digitos_renavam, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
