#pragma once

/* The library's side that this project's programs and extensions see,
   beside the public headers: the table of kinds, the block that the CPF's
   SSE2 form loads and how a short text is laid out in one, and the rules
   that a caller holding a number's characters elsewhere must not restate.
   Behind the target confere_digitos::interno, never installed; C99 and C++,
   as its users are. It names no kind's header: the kinds are rows. */

#include <stddef.h>
#include <string.h>

#include "confere_digitos/documento.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The SSE2 form reads its text in blocks of this many bytes, aligned on as
   many: a text laid out in one such block is read with one load. */
#define CONFERE_BLOCO 16

/* The digits of a CPF number: nine, then their two check digits. */
#define CONFERE_DIGITOS_CPF 11

/* The counts of seeds that give different numbers: gera_cpf takes a seed
   modulo the count of its region's bases (all regions, or one), which a
   caller with wider integers does first so that every platform agrees. */
#define CONFERE_BASES_CPF 999999990UL
#define CONFERE_BASES_REGIAO 99999999UL

/* How many reasons there are: nome_diagnostico names 0 to
   CONFERE_MOTIVOS - 1, so a table by reason has this many slots. */
#define CONFERE_MOTIVOS 12

/* The characters of a CNPJ: twelve letters or digits, then two check
   digits. */
#define CONFERE_CARACTERES_CNPJ 14

/* The counts of seeds that give different CNPJ roots: of digits alone, and
   with a letter (gera_cnpj takes the seed modulo the count of its kind). */
#define CONFERE_RAIZES_CNPJ 100000000ULL
#define CONFERE_RAIZES_CNPJ_ALFANUMERICAS 4294967296ULL

/* What C++ may evaluate when it compiles, and C at run time. */
#ifdef __cplusplus
#define CONFERE_CONSTEXPR constexpr
#else
#define CONFERE_CONSTEXPR
#endif

/* The byte `c` as a character of a kind that may hold letters (the CNPJ): a
   digit as it is, an ASCII letter uppercase; 0 for a byte that is none,
   which the check skips. */
static inline CONFERE_CONSTEXPR unsigned char caractere_alfanumerico(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ? c
         : c >= 'a' && c <= 'z'                           ? (unsigned char)(c - ('a' - 'A'))
                                                          : 0;
}

/* ---- The table of kinds: one row each, everything the surfaces ask of a
   kind, so that none of them names one. */

/* How many kinds there are (confere_tipo's constants run from 1 to this),
   and the most characters a number of any of them has. */
#define CONFERE_TIPOS 36
#define CONFERE_TAMANHO_MAXIMO 44

struct ficha_documento {
  const char *nome;  /* as users write it, lowercase: "cpf" */
  const char *sigla; /* as messages write it: "CPF" */
  int alfanumerico;  /* letters are characters of it too, not skipped */
  int tamanho;       /* its characters */
  int tamanho_base;  /* those before its check digits */
  int largura;       /* the digits an integer of it is padded to when its
                        leading zeros were lost */
  const char *forma; /* its written form: each '#' one of its characters in
                        turn, any other byte written as it stands */
  unsigned motivos;  /* the reasons it can give: bit (1u << m) for each m */
  int (*confere)(const char *texto);
  int (*diagnostica)(const char *texto);
  int (*calcula_digitos)(const char *base, char *digitos);
  int (*gera)(unsigned long semente, char *saida);
  /* The fewest characters it is read from, 0 for tamanho, the count of
     most kinds. A kind of one format read from fewer (the RENAVAM's older
     nine digits) puts zeros before them up to tamanho; a kind of several
     formats (the state registrations) has its own bare and written forms,
     which choose by the count (and for Sao Paulo by the rural producer's
     P); null pointers for the generic ones. */
  int minimo;
  int (*compacta)(const char *texto, char *saida);
  int (*formata)(const char *texto, char *saida);
};

/* The fewest characters that the row `f` reads a number from. */
static inline int minimo_do_documento(const struct ficha_documento *f) {
  return f->minimo != 0 ? f->minimo : f->tamanho;
}

/* The rows, in the order of the kinds' constants (tabela.cpp). */
extern const struct ficha_documento fichas_documentos[CONFERE_TIPOS];

/* The row of `tipo`; a null pointer for a constant of no kind. Inline: the
   generic check is a kind's own check and this look-up, no more. */
static inline const struct ficha_documento *ficha_do_documento(int tipo) {
  return tipo >= 1 && tipo <= CONFERE_TIPOS ? &fichas_documentos[tipo - 1] : NULL;
}

/* How many digits an integer of `digitos` digits is padded to when
   tipo_documento judges it: the narrowest width of the kinds it answers
   (the CPF's, then the CNPJ's) that holds them; 0 when none does. */
int largura_de_tipo_documento(int digitos);

/* The kind's diagnosis of a text whose characters (as the kind reads them:
   digits, or letters uppercase and digits) are `quantos`, the first of them
   (at most the kind's tamanho) in `primeiros`: what a reader that keeps no
   more of a long text than that can ask. -1 for no kind. */
int diagnostica_contados(int tipo, const char *primeiros, unsigned long long quantos);

/* Whether mascara_cpf shows the digit at `posicao` (from 0) of the eleven,
   the fourth to the ninth; the others are '*'. */
int digito_visivel(int posicao);

#if defined(__SSE2__)
/* Sixteen lanes of all ones, then zeros: read from CONFERE_BLOCO - n on,
   the lanes of the first n bytes are ones. */
static inline __m128i faixas_ate(size_t n) {
  static const unsigned char uns[2 * CONFERE_BLOCO] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                       0xff, 0xff, 0xff, 0xff};
  __m128i faixas;
  memcpy(&faixas, uns + CONFERE_BLOCO - n, sizeof faixas); /* one unaligned load */
  return faixas;
}
#endif

/* The `n` bytes at `de` (n < CONFERE_BLOCO) into `bloco`, NULs after them
   to the block's end: with SSE2 in one store, which the check's load then
   takes straight from, where a copy and a terminator written apart would
   make it wait for both to reach the cache. Reads CONFERE_BLOCO bytes from
   `de`, their values past the n no matter. */
static inline void copia_curta(const char *de, size_t n, char *bloco) {
#if defined(__SSE2__)
  /* Loads and stores as copies, which the compiler makes single moves, and
     which C and C++ both take without a cast. */
  __m128i bytes;
  memcpy(&bytes, de, sizeof bytes);
  bytes = _mm_and_si128(bytes, faixas_ate(n));
  memcpy(bloco, &bytes, sizeof bytes);
#else
  memcpy(bloco, de, n);
  memset(bloco + n, 0, CONFERE_BLOCO - n);
#endif
}

#ifdef __cplusplus
}
#endif
