#pragma once

/* C linkage: C programs call the check as well as C++ ones. The header is
   plain C89, so that any C compiler takes it.

   Every function reads its text up to the NUL and nothing else, keeps
   nothing between calls, needs no heap, and may be called from any number
   of threads at once. Only the digits '0' to '9' of a text count: every
   other byte (points, hyphens, blanks, a label) is skipped wherever it
   stands. A null pointer for the text is taken as the empty text. An output
   must be an array of at least the size its parameter gives; it may be the
   text's own array, as the text is read whole before the output is written. */
#include "documento.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Whether `cpfaux` (a NUL-terminated line as typed) holds a valid CPF
   number: exactly eleven digits, not all the same, whose last two are the
   modulo-11 check digits of the others.
   Returns 1 for a valid number, 0 otherwise.
     confere_digitos("123.456.789-09") == 1
     confere_digitos("123.456.789-00") == 0 */
int confere_digitos(const char *cpfaux);

/* The two check digits of the nine digits that `base` holds: writes them
   and a NUL to `digitos` and returns 1. When `base` holds any other number
   of digits, writes an empty string and returns 0. Nine equal digits get
   their check digits too, but the number they make is refused by
   confere_digitos.
     calcula_digitos("123.456.789", d) == 1, d = "09" */
int calcula_digitos(const char *base, char digitos[3]);

/* The eleven digits of `cpfaux`, bare: writes them and a NUL to `saida` and
   returns 1. When the text holds any other number of digits, writes an
   empty string and returns 0. Whether the number is valid is
   confere_digitos's question.
     compacta_cpf("CPF: 123.456.789-09", s) == 1, s = "12345678909" */
int compacta_cpf(const char *cpfaux, char saida[12]);

/* The same as compacta_cpf, written as ddd.ddd.ddd-dd.
     formata_cpf("12345678909", s) == 1, s = "123.456.789-09" */
int formata_cpf(const char *cpfaux, char saida[15]);

/* Why `cpfaux` is or is not a valid number: one of the constants of
   diagnostico.h, never CONFERE_LETRA_NO_VERIFICADOR.
   confere_digitos(t) is 1 exactly when diagnostica_cpf(t) is CONFERE_VALIDO.
     diagnostica_cpf("123.456.789-09") == CONFERE_VALIDO
     diagnostica_cpf("123.456.789-00") == CONFERE_SEGUNDO_DIGITO */
int diagnostica_cpf(const char *cpfaux);

/* The number of `cpfaux` with only its fourth to ninth digits shown, as
   public records show a number without disclosing it: writes
   ***.ddd.ddd-** and a NUL to `saida` and returns 1. When the text holds
   any other number of digits, writes an empty string and returns 0.
     mascara_cpf("123.456.789-09", s) == 1, s = "***.456.789-**" */
int mascara_cpf(const char *cpfaux, char saida[15]);

/* A valid number, bare, for tests and sample data: made from `semente`
   alone, the same for the same seed on every platform and at every call.
   `regiao` 0 gives a number of any fiscal region, 1 to 10 one of that
   region (its ninth digit; region 10 is the digit 0). Writes the eleven
   digits and a NUL to `saida` and returns 1; for a region outside 0 to 10,
   writes an empty string and returns 0. No number has nine equal base
   digits. Different seeds give different numbers, spread over all the
   bases, up to 999,999,990 seeds for region 0 and 99,999,999 for the
   others (the allowed bases): a larger seed is taken modulo that count.
     gera_cpf(0, 0, s) == 1, s = "93765365335"
     gera_cpf(1, 8, s) == 1, s = "87638965833"   (ninth digit 8)
     gera_cpf(0, 11, s) == 0, s = "" */
int gera_cpf(unsigned long semente, int regiao, char saida[12]);

/* The states of the fiscal region where the number of `cpfaux` was first
   issued, which its ninth digit tells: their abbreviations in alphabetical
   order, separated by one blank, in a static string. A null pointer when
   the text holds any other number of digits than eleven. The region says
   nothing of where the person lives now.
     regiao_cpf("123.456.789-09") points to "PR SC"   (ninth digit 9)
     regiao_cpf("12345678") == NULL */
const char *regiao_cpf(const char *cpfaux);

#ifdef __cplusplus
}
#endif
