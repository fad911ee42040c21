#pragma once

// The check's side that its own callers see, beside the public header: its
// two forms, which the tests and the fuzzer hold to each other on every text,
// and the block it reads, which a caller can lay a text out in.

#include <cstddef>

// The digits of a CPF number: nine, then their two check digits.
inline constexpr int digitos_cpf = 11;

// The SSE2 form reads its text in blocks of this many bytes, aligned on as
// many: a text laid out in one such block is read with one load.
inline constexpr std::size_t bloco = 16;

// The reference: the rules step by step, with their weights. Every machine
// can take it.
int confere_simples(const char *cpfaux);

#if defined(__SSE2__)
// A block at a time with SSE2; confere_digitos takes it where there is SSE2
// (every x86-64). It settles most texts itself and hands the rest to
// confere_simples, so its verdict is always the reference's.
int confere_sse2(const char *cpfaux);
#endif
