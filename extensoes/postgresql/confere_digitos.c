/* The check inside PostgreSQL: the headers' functions on text, and two
   types of 8 bytes passed by value, ordered and hashed as their integers:
   cpf, a valid number kept as the integer of its eleven digits, and cnpj,
   the twelve characters before its check digits read in base 36. */

/* Every server header needs postgres.h before it. */
#include "postgres.h"
/* The function manager, the binary form, text. */
#include "fmgr.h"
#include "libpq/pqformat.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"
/* The check. */
#include <confere_digitos/cnpj.h>
#include <confere_digitos/cpf.h>

#include "documentos_interno.h"

PG_MODULE_MAGIC;

/* The largest value of the type: eleven nines. */
#define CPF_MAXIMO INT64CONST(99999999999)
/* A text longer than this is copied to the heap for the check; shorter ones,
   every CPF written in any usual way, to the stack. */
#define CURTO 64

/* 36^12: a cnpj is below it, which is below 2^63. */
#define CNPJ_LIMITE INT64CONST(4738381338321616896)

static const char *palavra(int diagnostico) {
  const char *nome = nome_diagnostico(diagnostico);
  return nome != NULL ? nome : "?";
}

/* A text's bytes as the NUL-terminated string the check reads: in `curto`
   when they fit, in the call's memory otherwise. A text holds no NUL. */
static const char *texto_c(const text *t, char curto[CURTO]) {
  const size_t n = VARSIZE_ANY_EXHDR(t);
  char *s = n < CURTO ? curto : palloc(n + 1);
  memcpy(s, VARDATA_ANY(t), n);
  s[n] = '\0';
  return s;
}

/* The eleven digits of `v` (0 to CPF_MAXIMO), zeros first. */
static void digitos_de(int64 v, char d[12]) {
  int k;
  for (k = 10; k >= 0; --k) {
    d[k] = (char)('0' + v % 10);
    v /= 10;
  }
  d[11] = '\0';
}

/* The value of a text the check accepts. */
static int64 valor_de(const char *s) {
  char d[12];
  int64 v = 0;
  int k;
  compacta_cpf(s, d);
  for (k = 0; k < 11; ++k) v = v * 10 + (d[k] - '0');
  return v;
}

/* `s` as a cpf, or the error that says why it is not one. */
static int64 cpf_de(const char *s) {
  const int diagnostico = diagnostica_cpf(s);
  if (diagnostico != CONFERE_VALIDO)
    ereport(ERROR, (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION),
                    errmsg("sintaxe de entrada invalida para o tipo cpf: \"%s\"", s),
                    errdetail("diagnostica_cpf: %s", palavra(diagnostico))));
  return valor_de(s);
}

/* ---- The type ---- */

PG_FUNCTION_INFO_V1(cpf_in);
Datum cpf_in(PG_FUNCTION_ARGS) { PG_RETURN_INT64(cpf_de(PG_GETARG_CSTRING(0))); }

/* ddd.ddd.ddd-dd */
PG_FUNCTION_INFO_V1(cpf_out);
Datum cpf_out(PG_FUNCTION_ARGS) {
  char d[12];
  char *s = palloc(15);
  digitos_de(PG_GETARG_INT64(0), d);
  formata_cpf(d, s);
  PG_RETURN_CSTRING(s);
}

/* The integer, as int8 is sent; what comes in is checked as text is. */
PG_FUNCTION_INFO_V1(cpf_recv);
Datum cpf_recv(PG_FUNCTION_ARGS) {
  const int64 v = pq_getmsgint64((StringInfo)PG_GETARG_POINTER(0));
  char d[12];
  if (v < 0 || v > CPF_MAXIMO)
    ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                    errmsg("valor binario fora do intervalo do tipo cpf: " INT64_FORMAT, v)));
  digitos_de(v, d);
  if (!confere_digitos(d))
    ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                    errmsg("valor binario invalido para o tipo cpf: %s", d),
                    errdetail("diagnostica_cpf: %s", palavra(diagnostica_cpf(d)))));
  PG_RETURN_INT64(v);
}

PG_FUNCTION_INFO_V1(cpf_send);
Datum cpf_send(PG_FUNCTION_ARGS) {
  StringInfoData buf;
  pq_begintypsend(&buf);
  pq_sendint64(&buf, PG_GETARG_INT64(0));
  PG_RETURN_BYTEA_P(pq_endtypsend(&buf));
}

/* bigint to cpf: the integer's digits, zeros put before them up to eleven,
   checked as a text is. */
PG_FUNCTION_INFO_V1(cpf_de_bigint);
Datum cpf_de_bigint(PG_FUNCTION_ARGS) {
  const int64 v = PG_GETARG_INT64(0);
  char d[32];
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("cpf negativo: " INT64_FORMAT, v)));
  if (v > CPF_MAXIMO)
    snprintf(d, sizeof d, INT64_FORMAT, v);
  else
    digitos_de(v, d);
  PG_RETURN_INT64(cpf_de(d));
}

/* ---- Order and hash: those of the integers ---- */

/* Both types are integers here, so each function is made once for each;
   the 1.2.0 script names the cpf's by their symbols. */
#define COMPARA(nome, op)    \
  PG_FUNCTION_INFO_V1(nome); \
  Datum nome(PG_FUNCTION_ARGS) { PG_RETURN_BOOL(PG_GETARG_INT64(0) op PG_GETARG_INT64(1)); }

static int32 compara(int64 a, int64 b) { return a < b ? -1 : a > b; }

/* The comparisons, cmp, hash (bigint's, so that equal values, which are
   equal integers, hash alike), and min and max's steps. */
#define ORDEM(tipo)                                                                       \
  COMPARA(tipo##_eq, ==)                                                                  \
  COMPARA(tipo##_ne, !=)                                                                  \
  COMPARA(tipo##_lt, <)                                                                   \
  COMPARA(tipo##_le, <=)                                                                  \
  COMPARA(tipo##_gt, >)                                                                   \
  COMPARA(tipo##_ge, >=)                                                                  \
  PG_FUNCTION_INFO_V1(tipo##_cmp);                                                        \
  Datum tipo##_cmp(PG_FUNCTION_ARGS) {                                                    \
    PG_RETURN_INT32(compara(PG_GETARG_INT64(0), PG_GETARG_INT64(1)));                     \
  }                                                                                       \
  PG_FUNCTION_INFO_V1(tipo##_hash);                                                       \
  Datum tipo##_hash(PG_FUNCTION_ARGS) {                                                   \
    return DirectFunctionCall1(hashint8, PG_GETARG_DATUM(0));                             \
  }                                                                                       \
  PG_FUNCTION_INFO_V1(tipo##_hash_extended);                                              \
  Datum tipo##_hash_extended(PG_FUNCTION_ARGS) {                                          \
    return DirectFunctionCall2(hashint8extended, PG_GETARG_DATUM(0), PG_GETARG_DATUM(1)); \
  }                                                                                       \
  PG_FUNCTION_INFO_V1(tipo##_menor);                                                      \
  Datum tipo##_menor(PG_FUNCTION_ARGS) {                                                  \
    PG_RETURN_INT64(Min(PG_GETARG_INT64(0), PG_GETARG_INT64(1)));                         \
  }                                                                                       \
  PG_FUNCTION_INFO_V1(tipo##_maior);                                                      \
  Datum tipo##_maior(PG_FUNCTION_ARGS) {                                                  \
    PG_RETURN_INT64(Max(PG_GETARG_INT64(0), PG_GETARG_INT64(1)));                         \
  }
ORDEM(cpf)
ORDEM(cnpj)

/* ---- The header's functions on text ---- */

PG_FUNCTION_INFO_V1(confere_digitos_texto);
Datum confere_digitos_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  PG_RETURN_BOOL(confere_digitos(texto_c(PG_GETARG_TEXT_PP(0), curto)) == 1);
}

PG_FUNCTION_INFO_V1(diagnostica_cpf_texto);
Datum diagnostica_cpf_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  PG_RETURN_TEXT_P(cstring_to_text(palavra(diagnostica_cpf(texto_c(PG_GETARG_TEXT_PP(0), curto)))));
}

/* The functions that write a text: NULL where the C function answers 0. */
#define ESCREVE(nome, funcao, tamanho)                                          \
  PG_FUNCTION_INFO_V1(nome);                                                    \
  Datum nome(PG_FUNCTION_ARGS) {                                                \
    char curto[CURTO];                                                          \
    char saida[tamanho];                                                        \
    if (!funcao(texto_c(PG_GETARG_TEXT_PP(0), curto), saida)) PG_RETURN_NULL(); \
    PG_RETURN_TEXT_P(cstring_to_text(saida));                                   \
  }
ESCREVE(compacta_cpf_texto, compacta_cpf, 12)
ESCREVE(formata_cpf_texto, formata_cpf, 15)
ESCREVE(calcula_digitos_texto, calcula_digitos, 3)
ESCREVE(mascara_cpf_texto, mascara_cpf, 15)

PG_FUNCTION_INFO_V1(regiao_cpf_texto);
Datum regiao_cpf_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  const char *estados = regiao_cpf(texto_c(PG_GETARG_TEXT_PP(0), curto));
  if (estados == NULL) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(cstring_to_text(estados));
}

/* ---- The same on a cpf, which always has its eleven digits ---- */

PG_FUNCTION_INFO_V1(compacta_cpf_tipo);
Datum compacta_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[12];
  digitos_de(PG_GETARG_INT64(0), d);
  PG_RETURN_TEXT_P(cstring_to_text(d));
}

PG_FUNCTION_INFO_V1(formata_cpf_tipo);
Datum formata_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[12];
  char saida[15];
  digitos_de(PG_GETARG_INT64(0), d);
  formata_cpf(d, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

PG_FUNCTION_INFO_V1(mascara_cpf_tipo);
Datum mascara_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[12];
  char saida[15];
  digitos_de(PG_GETARG_INT64(0), d);
  mascara_cpf(d, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

PG_FUNCTION_INFO_V1(regiao_cpf_tipo);
Datum regiao_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[12];
  digitos_de(PG_GETARG_INT64(0), d);
  PG_RETURN_TEXT_P(cstring_to_text(regiao_cpf(d)));
}

/* ---- Numbers for tests ---- */

/* gera_cpf(semente) and gera_cpf(semente, regiao): a region outside 0 to 10
   gives NULL, as the C function answers 0. The seed is taken modulo the
   count of bases here, on 64 bits, as the C function would with an unsigned
   long of 64. */
static Datum gera(FunctionCallInfo fcinfo, int32 regiao) {
  int64 semente = PG_GETARG_INT64(0);
  char saida[12];
  if (semente < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("gera_cpf: semente negativa: " INT64_FORMAT, semente)));
  if (regiao < 0 || regiao > 10) PG_RETURN_NULL();
  semente %= (int64)(regiao == 0 ? CONFERE_BASES_CPF : CONFERE_BASES_REGIAO);
  gera_cpf((unsigned long)semente, regiao, saida);
  PG_RETURN_INT64(valor_de(saida));
}

PG_FUNCTION_INFO_V1(gera_cpf_semente);
Datum gera_cpf_semente(PG_FUNCTION_ARGS) { return gera(fcinfo, 0); }

PG_FUNCTION_INFO_V1(gera_cpf_regiao);
Datum gera_cpf_regiao(PG_FUNCTION_ARGS) { return gera(fcinfo, PG_GETARG_INT32(1)); }

/* ---- The type cnpj ---- */

/* A character's worth in base 36: '0' to '9' below 'A' to 'Z', as in ASCII,
   so that the integers order as the texts of fourteen characters. */
static int valor_base36(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

/* The fourteen characters of `v` (0 to CNPJ_LIMITE - 1): the twelve of the
   base, then their check digits, computed again. */
static void caracteres_de(int64 v, char c[15]) {
  int k;
  for (k = 11; k >= 0; --k) {
    const int r = (int)(v % 36);
    c[k] = (char)(r < 10 ? '0' + r : 'A' + r - 10);
    v /= 36;
  }
  c[12] = '\0';
  calcula_digitos_cnpj(c, c + 12);
}

/* The value of a text the check accepts. */
static int64 valor_cnpj(const char *s) {
  char c[15];
  int64 v = 0;
  int k;
  compacta_cnpj(s, c);
  for (k = 0; k < 12; ++k) v = v * 36 + valor_base36(c[k]);
  return v;
}

/* `s` as a cnpj, or the error that says why it is not one. */
static int64 cnpj_de(const char *s) {
  const int diagnostico = diagnostica_cnpj(s);
  if (diagnostico != CONFERE_VALIDO)
    ereport(ERROR, (errcode(ERRCODE_INVALID_TEXT_REPRESENTATION),
                    errmsg("sintaxe de entrada invalida para o tipo cnpj: \"%s\"", s),
                    errdetail("diagnostica_cnpj: %s", palavra(diagnostico))));
  return valor_cnpj(s);
}

PG_FUNCTION_INFO_V1(cnpj_in);
Datum cnpj_in(PG_FUNCTION_ARGS) { PG_RETURN_INT64(cnpj_de(PG_GETARG_CSTRING(0))); }

/* cc.ccc.ccc/cccc-dd */
PG_FUNCTION_INFO_V1(cnpj_out);
Datum cnpj_out(PG_FUNCTION_ARGS) {
  char c[15];
  char *s = palloc(19);
  caracteres_de(PG_GETARG_INT64(0), c);
  formata_cnpj(c, s);
  PG_RETURN_CSTRING(s);
}

/* The integer, as int8 is sent; what comes in is checked: in range, and not
   the one base whose number is fourteen equal characters. */
PG_FUNCTION_INFO_V1(cnpj_recv);
Datum cnpj_recv(PG_FUNCTION_ARGS) {
  const int64 v = pq_getmsgint64((StringInfo)PG_GETARG_POINTER(0));
  char c[15];
  if (v < 0 || v >= CNPJ_LIMITE)
    ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                    errmsg("valor binario fora do intervalo do tipo cnpj: " INT64_FORMAT, v)));
  caracteres_de(v, c);
  if (!confere_cnpj(c))
    ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                    errmsg("valor binario invalido para o tipo cnpj: %s", c),
                    errdetail("diagnostica_cnpj: %s", palavra(diagnostica_cnpj(c)))));
  PG_RETURN_INT64(v);
}

PG_FUNCTION_INFO_V1(cnpj_send);
Datum cnpj_send(PG_FUNCTION_ARGS) { return cpf_send(fcinfo); }

/* bigint to cnpj: the integer's digits, zeros put before them up to
   fourteen, checked as a text is. Only a number of digits can come so. */
PG_FUNCTION_INFO_V1(cnpj_de_bigint);
Datum cnpj_de_bigint(PG_FUNCTION_ARGS) {
  const int64 v = PG_GETARG_INT64(0);
  char d[32];
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("cnpj negativo: " INT64_FORMAT, v)));
  snprintf(d, sizeof d, "%014" INT64_MODIFIER "d", v);
  PG_RETURN_INT64(cnpj_de(d));
}

/* ---- cnpj.h's functions on text ---- */

PG_FUNCTION_INFO_V1(confere_cnpj_texto);
Datum confere_cnpj_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  PG_RETURN_BOOL(confere_cnpj(texto_c(PG_GETARG_TEXT_PP(0), curto)) == 1);
}

PG_FUNCTION_INFO_V1(diagnostica_cnpj_texto);
Datum diagnostica_cnpj_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  PG_RETURN_TEXT_P(
      cstring_to_text(palavra(diagnostica_cnpj(texto_c(PG_GETARG_TEXT_PP(0), curto)))));
}

ESCREVE(compacta_cnpj_texto, compacta_cnpj, 15)
ESCREVE(formata_cnpj_texto, formata_cnpj, 19)
ESCREVE(calcula_digitos_cnpj_texto, calcula_digitos_cnpj, 3)

/* 'cpf', 'cnpj', or NULL for a text that is neither. */
PG_FUNCTION_INFO_V1(tipo_documento_texto);
Datum tipo_documento_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  const char *nome = nome_do_documento(tipo_documento(texto_c(PG_GETARG_TEXT_PP(0), curto)));
  if (nome == NULL) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(cstring_to_text(nome));
}

/* ---- The same on a cnpj ---- */

PG_FUNCTION_INFO_V1(compacta_cnpj_tipo);
Datum compacta_cnpj_tipo(PG_FUNCTION_ARGS) {
  char c[15];
  caracteres_de(PG_GETARG_INT64(0), c);
  PG_RETURN_TEXT_P(cstring_to_text(c));
}

PG_FUNCTION_INFO_V1(formata_cnpj_tipo);
Datum formata_cnpj_tipo(PG_FUNCTION_ARGS) {
  char c[15];
  char saida[19];
  caracteres_de(PG_GETARG_INT64(0), c);
  formata_cnpj(c, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

/* gera_cnpj(semente) and gera_cnpj(semente, alfanumerico): the seed taken
   modulo the count of roots here, so that every platform agrees. */
static Datum gera_c(FunctionCallInfo fcinfo, bool alfanumerico) {
  const int64 semente = PG_GETARG_INT64(0);
  char saida[15];
  if (semente < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("gera_cnpj: semente negativa: " INT64_FORMAT, semente)));
  gera_cnpj((unsigned long)(semente % (int64)(alfanumerico ? CONFERE_RAIZES_CNPJ_ALFANUMERICAS
                                                           : CONFERE_RAIZES_CNPJ)),
            alfanumerico, saida);
  PG_RETURN_INT64(valor_cnpj(saida));
}

PG_FUNCTION_INFO_V1(gera_cnpj_semente);
Datum gera_cnpj_semente(PG_FUNCTION_ARGS) { return gera_c(fcinfo, false); }

PG_FUNCTION_INFO_V1(gera_cnpj_alfanumerico);
Datum gera_cnpj_alfanumerico(PG_FUNCTION_ARGS) { return gera_c(fcinfo, PG_GETARG_BOOL(1)); }
