#pragma once

/* The CNPJ, a company's number, beside the CPF: fourteen characters, eight
   of the root and four of the branch, then two check digits. Since July
   2026 the twelve first may be letters 'A' to 'Z' as well as digits; the
   check digits are always digits. C linkage, plain C89, as cpf.h; this
   header alone is enough to call every function in it, and those of
   documento.h, which it includes (tipo_documento among them).

   Every function reads its text up to the NUL and nothing else, keeps
   nothing between calls, needs no heap, and may be called from any number
   of threads at once. The ASCII letters and digits of a text are the
   number's characters, a lowercase letter read as its uppercase; every
   other byte (points, slashes, hyphens, blanks) is skipped wherever it
   stands. A label's letters are not skipped: "CNPJ: 11.222.333/0001-81" has
   eighteen characters. A null pointer for the text is taken as the empty
   text. An output must be an array of at least the size its parameter
   gives; it may be the text's own array. */
#include "documento.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Whether `cnpjaux` holds a valid CNPJ, of digits alone or alphanumeric:
   fourteen characters, not all the same, the last two the check digits of
   the others. Each character is worth its ASCII code less 48 ('0' to '9'
   are 0 to 9, 'A' is 17, 'Z' is 42); the first check digit is the sum of
   the twelve values weighted 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 from the
   left, modulo 11, where a remainder below 2 gives 0 and any other r gives
   11 - r; the second weighs the thirteen 6, 5, 4, 3, 2, 9, ..., 2 the same
   way. Returns 1 for a valid number, 0 otherwise.
     confere_cnpj("11.222.333/0001-81") == 1
     confere_cnpj("12.ABC.345/01DE-35") == 1
     confere_cnpj("12.abc.345/01de-35") == 1
     confere_cnpj("12.ABC.345/01DE-36") == 0 */
int confere_cnpj(const char *cnpjaux);

/* Why `cnpjaux` is or is not a valid CNPJ: one of the constants of
   diagnostico.h, the first that applies: fewer than fourteen characters,
   more than fourteen, fourteen equal characters, a letter in a check
   digit's place, the first check digit wrong, the second wrong.
   confere_cnpj(t) is 1 exactly when diagnostica_cnpj(t) is CONFERE_VALIDO.
     diagnostica_cnpj("12.ABC.345/01DE-35") == CONFERE_VALIDO
     diagnostica_cnpj("12.ABC.345/01DE-3X") == CONFERE_LETRA_NO_VERIFICADOR
     diagnostica_cnpj("CNPJ 11.222.333/0001-81") == CONFERE_MUITOS_DIGITOS */
int diagnostica_cnpj(const char *cnpjaux);

/* The two check digits of the twelve characters that `base` holds: writes
   them and a NUL to `digitos` and returns 1. When `base` holds any other
   number of characters, writes an empty string and returns 0.
     calcula_digitos_cnpj("12.ABC.345/01DE", d) == 1, d = "35"
     calcula_digitos_cnpj("11222333000", d) == 0, d = "" */
int calcula_digitos_cnpj(const char *base, char digitos[3]);

/* The fourteen characters of `cnpjaux`, bare and uppercase: writes them and
   a NUL to `saida` and returns 1. When the text holds any other number of
   characters, writes an empty string and returns 0. Whether the number is
   valid is confere_cnpj's question.
     compacta_cnpj("12.abc.345/01de-35", s) == 1, s = "12ABC34501DE35" */
int compacta_cnpj(const char *cnpjaux, char saida[15]);

/* The same as compacta_cnpj, written as cc.ccc.ccc/cccc-dd.
     formata_cnpj("12ABC34501DE35", s) == 1, s = "12.ABC.345/01DE-35" */
int formata_cnpj(const char *cnpjaux, char saida[19]);

/* A valid CNPJ, bare, for tests and sample data: the branch 0001, and a
   root made from `semente` alone, the same for the same seed on every
   platform and at every call. `alfanumerico` 0 gives a root of digits, any
   other value a root with at least one letter. Writes the fourteen
   characters and a NUL to `saida` and returns 1. Different seeds give
   different roots, spread over all of them, up to 100,000,000 seeds for
   roots of digits and 4,294,967,296 for the others: a larger seed is taken
   modulo that count.
     gera_cnpj(0, 0, s) == 1, s = "48806446000134"
     gera_cnpj(0, 1, s) == 1, s = "3F0I4SQY000192" */
int gera_cnpj(unsigned long semente, int alfanumerico, char saida[15]);

#ifdef __cplusplus
}
#endif
