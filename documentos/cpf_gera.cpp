// gera_cpf: a valid number from a seed. The seed picks a base among all the
// allowed ones through a fixed permutation, so that neighbouring seeds give
// numbers far apart, and different seeds different numbers. Everything is
// done on unsigned long kept to 32 bits: the same answer on every platform.

#include <cstdint>

#include "comum.h"
#include "confere_digitos/cpf.h"
#include "cpf_formas.h"

namespace {

constexpr unsigned long mascara32 = 0xFFFFFFFFUL;

// The permutation's mixing: a multiply-xorshift hash of one half, with a
// key for each round, changed by `sal` so that each region has its own
// order.
unsigned long embaralha(unsigned long x, int meio, unsigned long sal) {
  return static_cast<unsigned long>(feistel(x, meio, [sal](std::uint64_t dir, int ronda) {
    static const unsigned long chaves[4] = {0x3C6EF372UL, 0xA54FF53AUL, 0x510E527FUL, 0x9B05688CUL};
    std::uint64_t f = ((dir ^ chaves[ronda] ^ sal) * 0x9E3779B1UL) & mascara32;
    f ^= f >> 15;
    f = (f * 0x85EBCA77UL) & mascara32;
    f ^= f >> 13;
    return f;
  }));
}

bool e_igual(const Faixa &faixa, unsigned long x) {
  for (int k = 0; k < faixa.n_iguais; ++k)
    if (faixa.iguais[k] == x) return true;
  return false;
}

}  // namespace

// The counts that callers take seeds modulo, as the ranges below give them.
static_assert(CONFERE_BASES_CPF == 1000000000UL - 10, "all nine-digit bases but ten");
static_assert(CONFERE_BASES_REGIAO == 100000000UL - 1, "eight free digits, but one");

// The seed's base: its place among the allowed bases, taken through the
// permutation, which walks on past whatever is not allowed (cycle walking:
// still a permutation of the allowed bases).
unsigned long escolhe(const Faixa &faixa, unsigned long semente) {
  unsigned long x = semente % (faixa.quantas - static_cast<unsigned long>(faixa.n_iguais));
  for (int k = 0; k < faixa.n_iguais; ++k)
    if (x >= faixa.iguais[k]) ++x;
  do {
    x = embaralha(x, faixa.meio, faixa.sal);
  } while (x >= faixa.quantas || e_igual(faixa, x));
  return x;
}

int gera_cpf(unsigned long semente, int regiao, char saida[12]) {
  if (regiao < 0 || regiao > 10) {
    saida[0] = '\0';
    return 0;
  }
  int cpf[digitos_cpf];
  if (regiao == 0) {
    // Nine free digits: 2^30 covers 10^9.
    const Faixa faixa = {1000000000UL,
                         15,
                         0UL,
                         {0UL, 111111111UL, 222222222UL, 333333333UL, 444444444UL, 555555555UL,
                          666666666UL, 777777777UL, 888888888UL, 999999999UL},
                         10};
    unsigned long base = escolhe(faixa, semente);
    for (int k = 8; k >= 0; --k, base /= 10) cpf[k] = static_cast<int>(base % 10);
  } else {
    // Eight free digits (2^28 covers 10^8) and the region's ninth.
    const int nono = regiao % 10;
    const Faixa faixa = {100000000UL,
                         14,
                         (static_cast<unsigned long>(regiao) * 0x61C88647UL) & mascara32,
                         {11111111UL * static_cast<unsigned long>(nono)},
                         1};
    unsigned long base = escolhe(faixa, semente);
    for (int k = 7; k >= 0; --k, base /= 10) cpf[k] = static_cast<int>(base % 10);
    cpf[8] = nono;
  }
  cpf[9] = digito_verificador(cpf, 9);
  cpf[10] = digito_verificador(cpf, 10);
  escreve_valores(cpf, digitos_cpf, saida);
  return 1;
}
