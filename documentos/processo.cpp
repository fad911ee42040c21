// The CNJ's single number of a lawsuit, NNNNNNN-DD.AAAA.J.TR.OOOO: twenty
// digits, the two check digits DD after the sequence's seven. Its base is
// the eighteen others in their order, NNNNNNN AAAA J TR OOOO.

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"
#include "regras.h"

namespace {

constexpr int digitos_processo = 20;
constexpr int base_processo = 18;
constexpr int sequencia = 7;  // the check digits' place

// ISO 7064's MOD 97-10: 98 - (the base, two zeros after it, mod 97), read
// nine digits at a time after the remainder so far, which 64 bits hold: two
// remainders taken where one for each digit was, the check's cost.
//   005896720168190000 00 -> remainder 21 -> 77
int digitos_processo_de(const int *base) {
  std::uint64_t resto = 0;
  for (int bloco = 0; bloco < base_processo; bloco += 9) {
    std::uint64_t n = resto;
    for (int k = bloco; k < bloco + 9; ++k) n = n * 10 + static_cast<std::uint64_t>(base[k]);
    resto = n % 97;
  }
  return 98 - static_cast<int>(resto * 100 % 97);
}

// The eighteen of the twenty, the check digits left out.
void base_de(const int *processo, int *base) {
  for (int k = 0; k < sequencia; ++k) base[k] = processo[k];
  for (int k = sequencia + 2; k < digitos_processo; ++k) base[k - 2] = processo[k];
}

// The courts of the CNJ's Resolution 65/2008, segment J and court TR as
// one number JTR: 00 a superior court, 90 a council, then the federal
// regions, the labour regions, the electoral courts of the states, the
// military circumscriptions, the states' courts, and the state military
// courts of MG, RS and SP. A made-up number names one that there is.
constexpr int tribunais[] = {
    100, 200, 300, 401, 402, 403, 404, 405, 406, 490, 500, 501, 502, 503, 504, 505, 506, 507,
    508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 523, 524, 590,
    600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617,
    618, 619, 620, 621, 622, 623, 624, 625, 626, 627, 700, 701, 702, 703, 704, 705, 706, 707,
    708, 709, 710, 711, 712, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813,
    814, 815, 816, 817, 818, 819, 820, 821, 822, 823, 824, 825, 826, 827, 913, 921, 926};

// Candidates: 10^7 sequences, the years 2010 to 2025, the courts and 10^4
// units, permuted over 2^48.
constexpr std::uint64_t sequencias = 10000000ULL;
constexpr std::uint64_t anos = 16;
constexpr std::uint64_t n_tribunais = sizeof tribunais / sizeof tribunais[0];
constexpr std::uint64_t unidades = 10000;
constexpr std::uint64_t candidatos_processo = sequencias * anos * n_tribunais * unidades;
constexpr MisturaChaves mistura_processo{
    {0xD08ED1D0AFC725E0ULL, 0x8E3C5B2F8E7594B7ULL, 0x8FF6E2FBF2122B64ULL, 0x8888B812900DF01CULL},
    0x9FB21C651E98DF25ULL};

}  // namespace

namespace regras {

int diagnostica_processo(const char *texto) {
  int processo[digitos_processo];
  const int contados =
      contados_e_diferentes(texto, false, processo, digitos_processo, digitos_processo);
  if (contados != CONFERE_VALIDO) return contados;
  int base[base_processo];
  base_de(processo, base);
  const int dd = digitos_processo_de(base);
  if (processo[sequencia] != dd / 10) return CONFERE_PRIMEIRO_DIGITO;
  return processo[sequencia + 1] == dd % 10 ? CONFERE_VALIDO : CONFERE_SEGUNDO_DIGITO;
}

// The diagnosis's answer, valid or not, without its reasons.
int confere_processo(const char *texto) {
  int processo[digitos_processo + 1];
  if (junta_digitos_de_uma_vez(texto, processo, digitos_processo) != digitos_processo ||
      todos_iguais(processo, digitos_processo))
    return 0;
  int base[base_processo];
  base_de(processo, base);
  const int dd = digitos_processo_de(base);
  return processo[sequencia] * 10 + processo[sequencia + 1] == dd ? 1 : 0;
}

int calcula_digitos_processo(const char *base, char *digitos) {
  int valores[base_processo];
  if (!junta_base(base, false, valores, base_processo, digitos)) return 0;
  const int dd = digitos_processo_de(valores);
  digitos[0] = caractere(dd / 10);
  digitos[1] = caractere(dd % 10);
  digitos[2] = '\0';
  return 1;
}

int gera_processo(unsigned long semente, char *saida) {
  caminha(semente, candidatos_processo, 24, mistura_processo, [&](std::uint64_t candidato) {
    int processo[digitos_processo];
    digitos_de(candidato % sequencias, processo, sequencia);
    candidato /= sequencias;
    digitos_de(2010 + candidato % anos, processo + 9, 4);
    candidato /= anos;
    digitos_de(static_cast<std::uint64_t>(tribunais[candidato % n_tribunais]), processo + 13, 3);
    digitos_de(candidato / n_tribunais, processo + 16, 4);
    int base[base_processo];
    base_de(processo, base);
    const int dd = digitos_processo_de(base);
    processo[sequencia] = dd / 10;
    processo[sequencia + 1] = dd % 10;
    escreve_valores(processo, digitos_processo, saida);
    return true;
  });
  return 1;
}

}  // namespace regras
