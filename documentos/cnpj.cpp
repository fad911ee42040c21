// The CNPJ: its characters gathered and weighted as the rules state them,
// one function per step, and the header's functions made of those steps.

#include "confere_digitos/cnpj.h"

#include <cstdint>

#include "comum.h"
#include "documentos_interno.h"

namespace {

// Twelve characters, then their two check digits.
constexpr int caracteres_cnpj = CONFERE_CARACTERES_CNPJ;
constexpr int base_cnpj = 12;

// A character's worth: its ASCII code less 48, so '0' to '9' are 0 to 9 and
// 'A' to 'Z' 17 to 42, lowercase as uppercase; nenhum for a byte that is no
// character of the number. A table, since every byte of a text is looked up.
constexpr unsigned char nenhum = 0xFF;
struct Valores {
  unsigned char v[256];
};
constexpr Valores faz_valores() {
  Valores t{};
  for (int c = 0; c < 256; ++c) {
    const unsigned char ch = caractere_alfanumerico(static_cast<unsigned char>(c));
    t.v[c] = ch == 0 ? nenhum : static_cast<unsigned char>(ch - '0');
  }
  return t;
}
constexpr Valores valores = faz_valores();

// The check digit that follows the first `n` values, weighted from the right
// 2, 3, ..., 9 and again from 2.
//   12ABC34501DE  -> 459, remainder 8 -> 3
//   12ABC34501DE3 -> 424, remainder 6 -> 5
int digito_cnpj(const int (&cnpj)[caracteres_cnpj], int n) {
  int soma = 0;
  for (int k = 0; k < n; ++k) soma += cnpj[k] * (2 + (n - 1 - k) % 8);
  return digito_modulo_11(soma);
}

// The refusals after the count, in the rules' order, given the fourteen
// values and the two weighted sums.
int depois_da_contagem(const int *cnpj, int soma_primeiro, int soma_segundo) {
  if (todos_iguais(cnpj, caracteres_cnpj)) return CONFERE_DIGITOS_IGUAIS;
  if (cnpj[12] > 9 || cnpj[13] > 9) return CONFERE_LETRA_NO_VERIFICADOR;
  if (digito_modulo_11(soma_primeiro) != cnpj[12]) return CONFERE_PRIMEIRO_DIGITO;
  // The second sum took the first check digit as typed, right by now.
  if (digito_modulo_11(soma_segundo) != cnpj[13]) return CONFERE_SEGUNDO_DIGITO;
  return CONFERE_VALIDO;
}

// The weights by position from the left: the rule's, counted from the right,
// of twelve and then thirteen characters.
constexpr int pesos_primeiro[caracteres_cnpj] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0};
constexpr int pesos_segundo[caracteres_cnpj] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0};

// The verdict's steps in the order the rules give them, each refusal named:
// the count, the repetition, a letter where a digit must be, the check
// digits in turn. The sums are gathered as the characters are met.
//   12ABC34501DE35 -> sums 459 and 424 + 3 * 2, digits 3 and 5: valid
int passos_cnpj(const char *texto) {
  int cnpj[caracteres_cnpj];
  int n = 0;
  int soma_primeiro = 0;
  int soma_segundo = 0;
  for (const char *p = texto; *p != '\0'; ++p) {
    const unsigned char v = valores.v[static_cast<unsigned char>(*p)];
    if (v == nenhum) continue;
    if (n == caracteres_cnpj) return CONFERE_MUITOS_DIGITOS;
    soma_primeiro += v * pesos_primeiro[n];
    soma_segundo += v * pesos_segundo[n];
    cnpj[n++] = v;
  }
  if (n < caracteres_cnpj) return CONFERE_POUCOS_DIGITOS;
  return depois_da_contagem(cnpj, soma_primeiro, soma_segundo);
}

// The values of `texto` into `cnpj`; whether there are exactly `n`. When
// there are not, `saida` is made the empty string. The text is read whole
// before `saida` is touched, so that the output may be the text's array.
bool junta_exatos(const char *texto, int (&cnpj)[caracteres_cnpj], int n, char *saida) {
  if (junta_valores(ou_vazio(texto), true, cnpj, caracteres_cnpj) == n) return true;
  saida[0] = '\0';
  return false;
}

// The fourteen characters from a root's eight and the branch 0001, with
// their check digits.
void completa(int (&cnpj)[caracteres_cnpj], char saida[15]) {
  cnpj[8] = 0;
  cnpj[9] = 0;
  cnpj[10] = 0;
  cnpj[11] = 1;
  cnpj[12] = digito_cnpj(cnpj, base_cnpj);
  cnpj[13] = digito_cnpj(cnpj, base_cnpj + 1);
  escreve_valores(cnpj, caracteres_cnpj, saida);
}

// The permutation's mixing, meio at most 32: a multiply-xorshift hash of
// one half with a key for each round, in fixed-width arithmetic, so that
// the order is the same everywhere.
std::uint64_t embaralha(std::uint64_t x, int meio) {
  return feistel(x, meio, [](std::uint64_t dir, int ronda) {
    static const std::uint64_t chaves[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL,
                                            0xA4093822299F31D0ULL, 0x082EFA98EC4E6C89ULL};
    std::uint64_t f = (dir ^ chaves[ronda]) * 0x9E3779B97F4A7C15ULL;
    f ^= f >> 29;
    f *= 0xBF58476D1CE4E5B9ULL;
    f ^= f >> 32;
    return f;
  });
}

// 36^8 roots of letters and digits, 10^8 of digits alone.
constexpr std::uint64_t raizes_alfanumericas = 2821109907456ULL;
constexpr std::uint64_t raizes_numericas = CONFERE_RAIZES_CNPJ;

bool tem_letra(std::uint64_t raiz) {
  for (int k = 0; k < 8; ++k, raiz /= 36)
    if (raiz % 36 >= 10) return true;
  return false;
}

}  // namespace

int confere_cnpj(const char *cnpjaux) {
  return passos_cnpj(ou_vazio(cnpjaux)) == CONFERE_VALIDO ? 1 : 0;
}

int diagnostica_cnpj(const char *cnpjaux) { return passos_cnpj(ou_vazio(cnpjaux)); }

int calcula_digitos_cnpj(const char *base, char digitos[3]) {
  int cnpj[caracteres_cnpj];
  if (!junta_exatos(base, cnpj, base_cnpj, digitos)) return 0;
  // The second check digit weighs the first as well.
  cnpj[12] = digito_cnpj(cnpj, base_cnpj);
  digitos[0] = caractere(cnpj[12]);
  digitos[1] = caractere(digito_cnpj(cnpj, base_cnpj + 1));
  digitos[2] = '\0';
  return 1;
}

int compacta_cnpj(const char *cnpjaux, char saida[15]) {
  int cnpj[caracteres_cnpj];
  if (!junta_exatos(cnpjaux, cnpj, caracteres_cnpj, saida)) return 0;
  escreve_valores(cnpj, caracteres_cnpj, saida);
  return 1;
}

//   12ABC34501DE35 -> 12.ABC.345/01DE-35
int formata_cnpj(const char *cnpjaux, char saida[19]) {
  int cnpj[caracteres_cnpj];
  if (!junta_exatos(cnpjaux, cnpj, caracteres_cnpj, saida)) return 0;
  for (int k = 0; k < caracteres_cnpj; ++k) {
    if (k == 2 || k == 5) *saida++ = '.';
    if (k == 8) *saida++ = '/';
    if (k == 12) *saida++ = '-';
    *saida++ = caractere(cnpj[k]);
  }
  *saida = '\0';
  return 1;
}

// The seed picks a root through a fixed permutation, so that neighbouring
// seeds give roots far apart and different seeds different roots. Roots of
// digits: the seed's place among the 10^8 roots, permuted over 2^28 and
// walked on until it is one. Alphanumeric roots: the seed, 32 bits of it, is
// put among the roots that start with 'A', which all have a letter; the
// permutation over 2^42 is walked on until it gives a root with a letter
// (cycle walking keeps it a permutation of those roots).
int gera_cnpj(unsigned long semente, int alfanumerico, char saida[15]) {
  int cnpj[caracteres_cnpj];
  if (alfanumerico == 0) {
    std::uint64_t raiz = semente % raizes_numericas;
    do {
      raiz = embaralha(raiz, 14);
    } while (raiz >= raizes_numericas);
    for (int k = 7; k >= 0; --k, raiz /= 10) cnpj[k] = static_cast<int>(raiz % 10);
  } else {
    constexpr std::uint64_t primeira_letra = 10ULL * 78364164096ULL;  // 'A' then 36^7
    std::uint64_t raiz = primeira_letra + semente % CONFERE_RAIZES_CNPJ_ALFANUMERICAS;
    do {
      raiz = embaralha(raiz, 21);
    } while (raiz >= raizes_alfanumericas || !tem_letra(raiz));
    for (int k = 7; k >= 0; --k, raiz /= 36) {
      const int d = static_cast<int>(raiz % 36);
      cnpj[k] = d < 10 ? d : d - 10 + ('A' - '0');
    }
  }
  completa(cnpj, saida);
  return 1;
}
