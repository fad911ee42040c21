#pragma once

// The two forms of the check behind confere_digitos, apart so that the tests
// and the fuzzer can hold one to the other on every text.

// The rules step by step, as they read: the reference.
int confere_simples(const char *cpfaux);

#if defined(__SSE2__)
// The same verdict, 16 bytes at a time; confere_digitos uses it where there
// is SSE2 (every x86-64).
int confere_sse2(const char *cpfaux);
#endif
