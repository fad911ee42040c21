#pragma once

// The check's side that its own tests see, beside the public header and the
// internal one: its two forms, which the tests and the fuzzer hold to each
// other on every text, and the plain routine's steps, which the other
// functions of the header are made of.

#include <cstddef>

#include "documentos_interno.h"

inline constexpr int digitos_cpf = CONFERE_DIGITOS_CPF;
inline constexpr std::size_t bloco = CONFERE_BLOCO;

// The reference: the rules step by step, with their weights. Every machine
// can take it. It is whether passos_do_veredito finds the text valid.
int confere_simples(const char *cpfaux);

// The verdict's steps in their order, as one chain: diagnostica_cpf's answer
// (CONFERE_VALIDO, or the first rule that refuses `texto`, not null).
int passos_do_veredito(const char *texto);

// Its steps, with examples in cpf_simples.cpp: the header's other functions
// are made of them, so that digits are gathered and weighted in one place.
// The digits of `texto` into `cpf`, in order; how many, at most
// digitos_cpf + 1 (more than the record holds).
int junta_digitos(const char *texto, int (&cpf)[digitos_cpf]);
// Whether the record's digits are all the same.
bool digitos_iguais(const int (&cpf)[digitos_cpf]);
// The check digit that follows the record's first `n` digits, n 9 or 10.
int digito_verificador(const int (&cpf)[digitos_cpf], int n);

// gera_cpf's choice of a base (cpf_gera.cpp), which the tests try on a
// small range. The bases are the numbers below `quantas` but the `n_iguais`
// of `iguais`, sorted: those whose digits would be all the same.
struct Faixa {
  unsigned long quantas;
  int meio;           // half the bits of the permutation, which covers `quantas`
  unsigned long sal;  // changes the permutation's keys: each region its order
  unsigned long iguais[10];
  int n_iguais;
};
// The base of `semente`: different for different seeds below the count of
// bases, which a seed is taken modulo.
unsigned long escolhe(const Faixa &faixa, unsigned long semente);

#if defined(__SSE2__)
// A block at a time with SSE2; confere_digitos takes it where there is SSE2
// (every x86-64). It settles most texts itself and hands the rest to
// confere_simples, so its verdict is always the reference's.
int confere_sse2(const char *cpfaux);
#endif
