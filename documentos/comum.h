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
