#pragma once

// What the kinds' rules share, written once: the small text helpers, the
// gathering of a number's characters, the modulo-11 step, "all the same",
// and the Feistel permutation that generators walk their seeds through.
// The library's own: neither the programs nor the extensions see it.

#include <cstdint>

// A null pointer is no text, answered as the empty one: the outputs are
// still written, empty.
inline const char *ou_vazio(const char *texto) { return texto != nullptr ? texto : ""; }

// A character's value back as its byte: 0 to 9 as '0' to '9', and a
// letter's value (its code less 48, 17 to 42) as 'A' to 'Z'.
inline char caractere(int valor) { return static_cast<char>('0' + valor); }

// The values of `texto`'s characters into `valores`, in order: the digits
// alone, or with `alfanumerico` the letters too, lowercase as uppercase,
// each worth its code less 48. Returns how many there were, at most
// `maximo` + 1: enough to refuse the text, and nothing is written past
// `maximo` values.
//   "12.abc.345/01de-35", alfanumerico -> 14: 1,2,17,18,19,3,4,5,0,1,20,21,3,5
//   "CPF 123.456.789-09", digits       -> 11: 1,2,3,4,5,6,7,8,9,0,9
int junta_valores(const char *texto, bool alfanumerico, int *valores, int maximo);

// `n` values as their characters, then a NUL.
void escreve_valores(const int *valores, int n, char *saida);

// The check digit of a weighted sum, as most kinds take it: of its
// remainder modulo 11, 0 or 1 gives 0, any other r gives 11 - r.
//   210 -> remainder 1 -> 0;  255 -> remainder 2 -> 9
inline int digito_modulo_11(int soma) {
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Whether the `n` values are all the same: such numbers are placeholders,
// though their check digits may add up.
bool todos_iguais(const int *valores, int n);

// A permutation of [0, 2^(2*meio)): four Feistel rounds, each mixing one
// half into the other through `mistura(metade, ronda)`, ronda 0 to 3. Any
// mixing function gives a permutation; each generator keeps its own, so
// that its numbers stay those it has always given.
template <typename Mistura>
std::uint64_t feistel(std::uint64_t x, int meio, Mistura &&mistura) {
  const std::uint64_t metade = (std::uint64_t{1} << meio) - 1;
  std::uint64_t esq = x >> meio;
  std::uint64_t dir = x & metade;
  for (int ronda = 0; ronda < 4; ++ronda) {
    const std::uint64_t novo = esq ^ (mistura(dir, ronda) & metade);
    esq = dir;
    dir = novo;
  }
  return (esq << meio) | dir;
}

// The count's and the repetition's reasons, the first the kinds give:
// CONFERE_VALIDO when `texto` holds from `minimo` to `tamanho` characters
// (digits, or with `alfanumerico` letters too); their values then fill
// `valores`, zeros put before them up to `tamanho`, and are not all the
// same.
//   "123.45678.91-9", 11 of 11 -> CONFERE_VALIDO: 1,2,3,4,5,6,7,8,9,1,9
//   "639884962", 9 to 11       -> CONFERE_VALIDO: 0,0,6,3,9,8,8,4,9,6,2
//   "1111111111", 11 of 11     -> CONFERE_POUCOS_DIGITOS (ten)
int contados_e_diferentes(const char *texto, bool alfanumerico, int *valores, int minimo,
                          int tamanho);

// The `n` values weighted by `pesos`, summed.
int soma_ponderada(const int *valores, const int *pesos, int n);

// The base that `base` holds for a kind's check digits: exactly `n` digits
// into `valores`, or `digitos` made the empty text and false.
bool junta_base(const char *base, bool alfanumerico, int *valores, int n, char *digitos);

// A generator's walk: the seed modulo the count of candidates, then through
// a Feistel permutation of [0, 2^(2*meio)) (2^(2*meio) at least `quantos`)
// until it is a candidate that `faz(candidato)` makes a number of (writing
// it and answering true). Cycle walking keeps it a permutation of the
// candidates, so that different seeds below `quantos` give different
// candidates; neighbouring seeds give candidates far apart.
template <typename Mistura, typename Faz>
void caminha(std::uint64_t semente, std::uint64_t quantos, int meio, Mistura &&mistura, Faz &&faz) {
  std::uint64_t x = semente % quantos;
  do {
    x = feistel(x, meio, mistura);
  } while (x >= quantos || !faz(x));
}

// A multiply-xorshift mixing of one half with a key for each round: each
// generator passes its own four keys and multiplier, so that its numbers
// are its own and stay those it has always given.
struct MisturaChaves {
  std::uint64_t chaves[4];
  std::uint64_t multiplicador;
  std::uint64_t operator()(std::uint64_t dir, int ronda) const {
    std::uint64_t f = (dir ^ chaves[ronda]) * multiplicador;
    f ^= f >> 31;
    f *= 0x94D049BB133111EBULL;
    f ^= f >> 29;
    return f;
  }
};

// The `n` decimal digits of `valor` into `valores`, the last at n - 1.
inline void digitos_de(std::uint64_t valor, int *valores, int n) {
  for (int k = n - 1; k >= 0; --k, valor /= 10) valores[k] = static_cast<int>(valor % 10);
}

// The digits of `texto` into `valores` (room for `tamanho` + 1), in one pass
// with no branch on the character: how many, up to `tamanho` + 1 when there
// are more. The check's own gathering, for its speed.
inline int junta_digitos_de_uma_vez(const char *texto, int *valores, int tamanho) {
  int n = 0;
  for (const char *p = ou_vazio(texto); *p != '\0'; ++p) {
    const unsigned v = static_cast<unsigned char>(*p) - unsigned{'0'};
    valores[n] = static_cast<int>(v);
    n += v <= 9 ? 1 : 0;
    if (n > tamanho) break;
  }
  return n;
}
