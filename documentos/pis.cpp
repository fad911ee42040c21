// The PIS (and PASEP, NIT, NIS, numbered alike): eleven digits, the last
// the check digit of the ten before it.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_pis = 11;
constexpr int base_pis = 10;

// Weighted 3, 2, 9, ..., 2 from the left; of the sum's remainder modulo
// 11, 0 or 1 gives 0 and r gives 11 - r.
//   1234567891 -> 233, remainder 2 -> 9
int digito_pis(const int *pis) {
  static constexpr int pesos[base_pis] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int k = 0; k < base_pis; ++k) soma += pis[k] * pesos[k];
  return digito_modulo_11(soma);
}

// Whether the eleven are all the same, in the check's own loop.
bool iguais(const int *pis) {
  int diferentes = 0;
  for (int k = 1; k < digitos_pis; ++k) diferentes |= pis[k] ^ pis[0];
  return diferentes == 0;
}

// 10^10 bases, permuted over 2^34.
constexpr std::uint64_t bases_pis = 10000000000ULL;
constexpr MisturaChaves mistura_pis{
    {0x452821E638D01377ULL, 0xBE5466CF34E90C6CULL, 0xC0AC29B7C97C50DDULL, 0x3F84D5B5B5470917ULL},
    0x9E3779B97F4A7C15ULL};

}  // namespace

namespace regras {

int diagnostica_pis(const char *texto) {
  int pis[digitos_pis];
  const int contados = contados_e_diferentes(texto, false, pis, digitos_pis, digitos_pis);
  if (contados != CONFERE_VALIDO) return contados;
  return digito_pis(pis) == pis[base_pis] ? CONFERE_VALIDO : CONFERE_PRIMEIRO_DIGITO;
}

// The diagnosis's answer, valid or not, without its reasons.
int confere_pis(const char *texto) {
  int pis[digitos_pis + 1];
  if (junta_digitos_de_uma_vez(texto, pis, digitos_pis) != digitos_pis || iguais(pis)) return 0;
  return digito_pis(pis) == pis[base_pis] ? 1 : 0;
}

int calcula_digitos_pis(const char *base, char *digitos) {
  int pis[base_pis];
  if (!junta_base(base, false, pis, base_pis, digitos)) return 0;
  digitos[0] = caractere(digito_pis(pis));
  digitos[1] = '\0';
  return 1;
}

// A base of ten digits, its check digit after it; none whose eleven are
// all the same (0000000000 0).
int gera_pis(unsigned long semente, char *saida) {
  caminha(semente, bases_pis, 17, mistura_pis, [&](std::uint64_t base) {
    int pis[digitos_pis];
    digitos_de(base, pis, base_pis);
    pis[base_pis] = digito_pis(pis);
    if (todos_iguais(pis, digitos_pis)) return false;
    escreve_valores(pis, digitos_pis, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
