#pragma once

/* Numbers of every kind the library knows, each taken by its kind: a
   constant of confere_tipo, or its name as users write it. What cpf.h and
   cnpj.h do for one kind each, these functions do for any, with the same
   conventions. Plain C89 with C linkage; cpf.h and cnpj.h include it.

   Every function reads its text up to the NUL and nothing else, keeps
   nothing between calls, needs no heap, and may be called from any number
   of threads at once. A kind's characters are the digits '0' to '9', and
   for a kind that may hold letters (the CNPJ, the access key) the ASCII
   letters too, a
   lowercase letter read as its uppercase; every other byte is skipped
   wherever it stands. A null pointer for the text is taken as the empty
   text. An output of CONFERE_SAIDA_DOCUMENTO bytes is large enough for
   every function and every kind, now and to come; it may be the text's own
   array, as the text is read whole before the output is written. A kind
   the library does not know answers as an invalid number and writes an
   empty text. */
#include "diagnostico.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The kinds, numbered from 1 without gaps in the order of the library's
   table, which the next kinds extend: nome_do_documento(t) is a name for
   every t from 1 until it is a null pointer. */
enum confere_tipo {
  CONFERE_CPF = 1,         /* a person's CPF, "cpf" */
  CONFERE_CNPJ = 2,        /* a company's CNPJ, "cnpj" */
  CONFERE_PIS = 3,         /* a worker's PIS, PASEP, NIT or NIS, "pis" */
  CONFERE_TITULO = 4,      /* a voter's titulo de eleitor, "titulo" */
  CONFERE_CNH = 5,         /* a driving licence's registration, "cnh" */
  CONFERE_CNS = 6,         /* a Cartao Nacional de Saude, "cns" */
  CONFERE_RENAVAM = 7,     /* a vehicle's RENAVAM, "renavam" */
  CONFERE_PROCESSO = 8,    /* a lawsuit's CNJ number, "processo" */
  CONFERE_CHAVE_ACESSO = 9, /* an electronic invoice's access key,
                               "chave_acesso" */
  /* The state registrations (inscricao estadual) of the 27 units, "ie_ac"
     to "ie_to", in the order of the abbreviations (confere_ie(3)). */
  CONFERE_IE_AC = 10, /* Acre */
  CONFERE_IE_AL = 11, /* Alagoas */
  CONFERE_IE_AM = 12, /* Amazonas */
  CONFERE_IE_AP = 13, /* Amapa */
  CONFERE_IE_BA = 14, /* Bahia */
  CONFERE_IE_CE = 15, /* Ceara */
  CONFERE_IE_DF = 16, /* the Federal District */
  CONFERE_IE_ES = 17, /* Espirito Santo */
  CONFERE_IE_GO = 18, /* Goias */
  CONFERE_IE_MA = 19, /* Maranhao */
  CONFERE_IE_MG = 20, /* Minas Gerais */
  CONFERE_IE_MS = 21, /* Mato Grosso do Sul */
  CONFERE_IE_MT = 22, /* Mato Grosso */
  CONFERE_IE_PA = 23, /* Para */
  CONFERE_IE_PB = 24, /* Paraiba */
  CONFERE_IE_PE = 25, /* Pernambuco */
  CONFERE_IE_PI = 26, /* Piaui */
  CONFERE_IE_PR = 27, /* Parana */
  CONFERE_IE_RJ = 28, /* Rio de Janeiro */
  CONFERE_IE_RN = 29, /* Rio Grande do Norte */
  CONFERE_IE_RO = 30, /* Rondonia */
  CONFERE_IE_RR = 31, /* Roraima */
  CONFERE_IE_RS = 32, /* Rio Grande do Sul */
  CONFERE_IE_SC = 33, /* Santa Catarina */
  CONFERE_IE_SE = 34, /* Sergipe */
  CONFERE_IE_SP = 35, /* Sao Paulo */
  CONFERE_IE_TO = 36  /* Tocantins */
};

/* Bytes that hold any output of the functions below, NUL included, for
   every kind: a caller sizes one buffer for all. */
#define CONFERE_SAIDA_DOCUMENTO 64

/* The kind named `nome`, as users write it ("cpf", "cnpj"; case does not
   matter, the whole name does): its constant, or 0 for any other name.
     documento_chamado("cnpj") == CONFERE_CNPJ
     documento_chamado("CPF") == CONFERE_CPF
     documento_chamado("cn") == 0 */
int documento_chamado(const char *nome);

/* The name of the kind `tipo`, lowercase, in a static string; a null
   pointer for a constant of no kind.
     nome_do_documento(CONFERE_CNPJ) points to "cnpj"
     nome_do_documento(0) == NULL */
const char *nome_do_documento(int tipo);

/* Whether `texto` holds a valid number of the kind `tipo`: 1 or 0. The
   same answer as the kind's own function (confere_digitos for the CPF,
   confere_cnpj for the CNPJ) for every text.
     confere_documento(CONFERE_CPF, "123.456.789-09") == 1
     confere_documento(CONFERE_CNPJ, "12.ABC.345/01DE-35") == 1
     confere_documento(99, "123.456.789-09") == 0 */
int confere_documento(int tipo, const char *texto);

/* Why `texto` is or is not a valid number of the kind `tipo`: one of the
   constants of diagnostico.h, as the kind's own function answers, never
   CONFERE_NOTACAO_CIENTIFICA; -1, no reason, for a kind the library does
   not know. confere_documento(t, x) is 1 exactly when this is
   CONFERE_VALIDO.
     diagnostica_documento(CONFERE_CPF, "123.456.789-00") == CONFERE_SEGUNDO_DIGITO
     diagnostica_documento(CONFERE_CNPJ, "1234") == CONFERE_POUCOS_DIGITOS */
int diagnostica_documento(int tipo, const char *texto);

/* The number's characters, bare (uppercase): writes them and a NUL to
   `saida` and returns 1. When the text holds any other count of
   characters than the kind (or one of its formats, for a state
   registration) has, writes an empty text and returns 0. A kind read from
   fewer characters too (the RENAVAM's older nine digits) is written with
   zeros before them up to its count.
     compacta_documento(CONFERE_CPF, "123.456.789-09", s) == 1, s = "12345678909"
     compacta_documento(CONFERE_RENAVAM, "639884962", s) == 1, s = "00639884962" */
int compacta_documento(int tipo, const char *texto, char *saida);

/* The same as compacta_documento, in the kind's written form.
     formata_documento(CONFERE_CNPJ, "12abc34501de35", s) == 1, s = "12.ABC.345/01DE-35" */
int formata_documento(int tipo, const char *texto, char *saida);

/* The check digits of the base that `base` holds (the number's characters
   but its check digits, in order: the processo's eighteen around its two):
   writes them and a NUL to `digitos` and returns 1; an empty text and 0
   when `base` holds another count of characters, or is no base of the kind
   (a titulo's state outside its table, a CNS's base that no digit
   completes).
     calcula_digitos_documento(CONFERE_CPF, "123.456.789", d) == 1, d = "09"
     calcula_digitos_documento(CONFERE_PROCESSO, "0058967.2016.8.19.0000", d) == 1, d = "77" */
int calcula_digitos_documento(int tipo, const char *base, char *digitos);

/* A valid number of the kind, bare, made from `semente` alone: the same
   for the same seed on every platform and at every call, different seeds
   spread over the kind's numbers. Writes it and a NUL to `saida` and
   returns 1. The CPF's is gera_cpf's of region 0, the CNPJ's gera_cnpj's
   with a root of digits.
     gera_documento(CONFERE_CPF, 0, s) == 1, s = "93765365335"
     gera_documento(CONFERE_CNPJ, 0, s) == 1, s = "48806446000134" */
int gera_documento(int tipo, unsigned long semente, char *saida);

/* Which valid number `texto` is: CONFERE_CPF, CONFERE_CNPJ, or 0 when it is
   neither; the other kinds are tipos_validos's. A text valid as both (a
   label's three letters before a CPF's eleven digits may make a valid
   CNPJ) is a CPF.
     tipo_documento("123.456.789-09") == CONFERE_CPF
     tipo_documento("12.ABC.345/01DE-35") == CONFERE_CNPJ
     tipo_documento("123.456.789-00") == 0 */
int tipo_documento(const char *texto);

/* Every kind that `texto` is a valid number of, in the order of the
   table: the first `maximo` of them go to `tipos` (which may be a null
   pointer when maximo is 0). Returns how many kinds there are, which may
   be more than maximo, as snprintf does. Eleven digits may be a valid CPF,
   PIS, CNH and RENAVAM at once.
     tipos_validos("47133146177", t, 16) == 4,
       t = {CONFERE_CPF, CONFERE_PIS, CONFERE_CNH, CONFERE_RENAVAM}
     tipos_validos("123.456.789-09", t, 16) == 1, t = {CONFERE_CPF}
     tipos_validos("123.456.789-01", t, 16) == 0 */
int tipos_validos(const char *texto, int *tipos, int maximo);

/* ---- State registrations

   A state registration (inscricao estadual) is a kind of each state, named
   "ie_" and the state's abbreviation; these take the abbreviation instead.
   Each state's formats, written forms and rules are in confere_ie(3). */

/* The kind of the state registration of the unit `uf`, its two-letter
   abbreviation in either case; 0 for any other text.
     documento_da_uf("sp") == CONFERE_IE_SP
     documento_da_uf("MG") == CONFERE_IE_MG
     documento_da_uf("XX") == 0 */
int documento_da_uf(const char *uf);

/* Whether `texto` holds a valid state registration of the unit `uf`: 1 or
   0, as confere_documento(documento_da_uf(uf), texto); 0 for an unknown
   abbreviation.
     confere_ie("SP", "110.042.490.114") == 1
     confere_ie("sp", "P-01100424.3/002") == 1
     confere_ie("MG", "062.307.904/0081") == 1
     confere_ie("XX", "062.307.904/0081") == 0 */
int confere_ie(const char *uf, const char *texto);

/* Why `texto` is or is not a valid state registration of the unit `uf`:
   the kind's diagnosis, with CONFERE_INICIO_INVALIDO for a number whose
   fixed prefix or range is not the state's; CONFERE_UF_DESCONHECIDA for an
   unknown abbreviation.
     diagnostica_ie("BA", "123456-63") == CONFERE_VALIDO
     diagnostica_ie("RR", "25006628-1") == CONFERE_INICIO_INVALIDO
     diagnostica_ie("PR", "123.45678-51") == CONFERE_SEGUNDO_DIGITO
     diagnostica_ie("BR", "123456-63") == CONFERE_UF_DESCONHECIDA */
int diagnostica_ie(const char *uf, const char *texto);

/* ---- Numbers that lost their leading zeros

   A spreadsheet or a database that keeps a number as a number drops its
   leading zeros (00123456789 becomes 123456789), may write it with a
   decimal part of zeros (123456789.0, or 123456789,0 where a comma is the
   decimal mark), and past some size writes it in scientific notation
   (1,12223E+13), which has lost digits for good. One rule for all who read
   such numbers: */

/* What repoe_zeros and repoe_zeros_real found. */
enum confere_zeros {
  CONFERE_ZEROS_NAO = 0,        /* no number stored as a number: the text is
                                   to be read as it stands */
  CONFERE_ZEROS_REPOSTOS = 1,   /* a whole number: its digits, with the zeros
                                   put back, are in the output */
  CONFERE_ZEROS_CIENTIFICO = 2, /* scientific notation: digits are lost */
  CONFERE_ZEROS_FRACAO = 3      /* a number with a fraction: no number */
};

/* `texto` read as a number that lost its zeros: digits alone, of at most
   the kind's width (its characters' count), may be followed by a point or
   a comma and any count of zeros, at least one. Such a number's digits,
   with zeros before them up to the width, go into `saida`:
   CONFERE_ZEROS_REPOSTOS. Digits with a decimal part that is not zeros
   give CONFERE_ZEROS_FRACAO; digits, a decimal part or none, then an
   exponent (E or e, a sign or none, digits) give CONFERE_ZEROS_CIENTIFICO;
   anything else (punctuation, a point with no digit after it, more digits
   than the width) CONFERE_ZEROS_NAO. Blanks (spaces and tabs) before and
   after the number are skipped. But for REPOSTOS, `saida` is
   made the empty text.
     repoe_zeros(CONFERE_CPF, "1234567890.0", s) == CONFERE_ZEROS_REPOSTOS, s = "01234567890"
     repoe_zeros(CONFERE_CPF, "191,00", s) == CONFERE_ZEROS_REPOSTOS, s = "00000000191"
     repoe_zeros(CONFERE_CNPJ, "1,12223E+13", s) == CONFERE_ZEROS_CIENTIFICO
     repoe_zeros(CONFERE_CPF, "1234567890.", s) == CONFERE_ZEROS_NAO */
int repoe_zeros(int tipo, const char *texto, char *saida);

/* The same for a floating-point value: a whole value from 0 to 2^53 (each
   such value is exact) gives its digits, padded to the width as above, or
   bare when they are more: CONFERE_ZEROS_REPOSTOS. A larger one cannot
   hold every digit of a number: CONFERE_ZEROS_CIENTIFICO. A value with a
   fraction: CONFERE_ZEROS_FRACAO; a negative, infinite or NaN value:
   CONFERE_ZEROS_NAO.
     repoe_zeros_real(CONFERE_CPF, 12345678909.0, s) == CONFERE_ZEROS_REPOSTOS, s = "12345678909"
     repoe_zeros_real(CONFERE_CPF, 1.5, s) == CONFERE_ZEROS_FRACAO */
int repoe_zeros_real(int tipo, double valor, char *saida);

/* Why `texto` is or is not a valid number of the kind, read as
   repoe_zeros reads it: the padded digits' diagnosis when it is a whole
   number, CONFERE_NOTACAO_CIENTIFICA when it is in scientific notation,
   the text's own otherwise; -1 for a kind the library does not know.
     diagnostica_repondo_zeros(CONFERE_CPF, "1234567890,0") == CONFERE_VALIDO
     diagnostica_repondo_zeros(CONFERE_CPF, "191") == CONFERE_VALIDO
     diagnostica_repondo_zeros(CONFERE_CPF, "1,91E+2") == CONFERE_NOTACAO_CIENTIFICA */
int diagnostica_repondo_zeros(int tipo, const char *texto);

#ifdef __cplusplus
}
#endif
