/* The check inside PostgreSQL: the headers' functions on text, documento.h's
   for every kind of the library's table, taken by its name, and two types
   of 8 bytes passed by value, ordered and hashed as their integers: cpf, a
   valid number kept as the integer of its digits, and cnpj, the characters
   before its check digits read in base 36. A kind's sizes are its row's;
   a state registration's kind is taken by the state's abbreviation too. */

/* Every server header needs postgres.h before it. */
#include "postgres.h"
/* The function manager, the binary form, text. */
#include "catalog/pg_type_d.h"
#include "fmgr.h"
#include "funcapi.h"
#include "libpq/pqformat.h"
#include "utils/builtins.h"
#include "utils/fmgrprotos.h"
/* The check. */
#include <confere_digitos/cnpj.h>
#include <confere_digitos/cpf.h>

#include "documentos_interno.h"

PG_MODULE_MAGIC;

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

/* The digits of `v`, not below 0, zeros before them up to `largura`: how
   many there are, more than `largura` when `v` has more. The library's rule
   for an integer that lost its leading zeros. */
static int com_zeros(int64 v, int largura, char d[CONFERE_SAIDA_DOCUMENTO]) {
  return snprintf(d, CONFERE_SAIDA_DOCUMENTO, "%0*" INT64_MODIFIER "d", largura, v);
}

static const struct ficha_documento *ficha_cpf(void) { return ficha_do_documento(CONFERE_CPF); }
static const struct ficha_documento *ficha_cnpj(void) { return ficha_do_documento(CONFERE_CNPJ); }

/* The digits of a cpf's value, zeros first. */
static void digitos_de(int64 v, char d[CONFERE_SAIDA_DOCUMENTO]) {
  com_zeros(v, ficha_cpf()->tamanho, d);
}

/* The value of a text the check accepts. */
static int64 valor_de(const char *s) {
  char d[CONFERE_SAIDA_DOCUMENTO];
  int64 v = 0;
  int k;
  compacta_cpf(s, d);
  for (k = 0; d[k] != '\0'; ++k) v = v * 10 + (d[k] - '0');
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
  char d[CONFERE_SAIDA_DOCUMENTO];
  char *s = palloc(CONFERE_SAIDA_DOCUMENTO);
  digitos_de(PG_GETARG_INT64(0), d);
  formata_cpf(d, s);
  PG_RETURN_CSTRING(s);
}

/* The integer, as int8 is sent; what comes in is checked as text is. */
PG_FUNCTION_INFO_V1(cpf_recv);
Datum cpf_recv(PG_FUNCTION_ARGS) {
  const int64 v = pq_getmsgint64((StringInfo)PG_GETARG_POINTER(0));
  char d[CONFERE_SAIDA_DOCUMENTO];
  if (v < 0 || com_zeros(v, ficha_cpf()->tamanho, d) > ficha_cpf()->tamanho)
    ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                    errmsg("valor binario fora do intervalo do tipo cpf: " INT64_FORMAT, v)));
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

/* bigint to cpf: the integer's digits, zeros put before them up to the
   kind's width, checked as a text is. */
PG_FUNCTION_INFO_V1(cpf_de_bigint);
Datum cpf_de_bigint(PG_FUNCTION_ARGS) {
  const int64 v = PG_GETARG_INT64(0);
  char d[CONFERE_SAIDA_DOCUMENTO];
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("cpf negativo: " INT64_FORMAT, v)));
  com_zeros(v, ficha_cpf()->largura, d);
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
#define ESCREVE(nome, funcao)                                                   \
  PG_FUNCTION_INFO_V1(nome);                                                    \
  Datum nome(PG_FUNCTION_ARGS) {                                                \
    char curto[CURTO];                                                          \
    char saida[CONFERE_SAIDA_DOCUMENTO];                                        \
    if (!funcao(texto_c(PG_GETARG_TEXT_PP(0), curto), saida)) PG_RETURN_NULL(); \
    PG_RETURN_TEXT_P(cstring_to_text(saida));                                   \
  }
ESCREVE(compacta_cpf_texto, compacta_cpf)
ESCREVE(formata_cpf_texto, formata_cpf)
ESCREVE(calcula_digitos_texto, calcula_digitos)
ESCREVE(mascara_cpf_texto, mascara_cpf)

PG_FUNCTION_INFO_V1(regiao_cpf_texto);
Datum regiao_cpf_texto(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  const char *estados = regiao_cpf(texto_c(PG_GETARG_TEXT_PP(0), curto));
  if (estados == NULL) PG_RETURN_NULL();
  PG_RETURN_TEXT_P(cstring_to_text(estados));
}

/* ---- The same on a cpf, which always has its digits ---- */

PG_FUNCTION_INFO_V1(compacta_cpf_tipo);
Datum compacta_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[CONFERE_SAIDA_DOCUMENTO];
  digitos_de(PG_GETARG_INT64(0), d);
  PG_RETURN_TEXT_P(cstring_to_text(d));
}

PG_FUNCTION_INFO_V1(formata_cpf_tipo);
Datum formata_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[CONFERE_SAIDA_DOCUMENTO];
  char saida[CONFERE_SAIDA_DOCUMENTO];
  digitos_de(PG_GETARG_INT64(0), d);
  formata_cpf(d, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

PG_FUNCTION_INFO_V1(mascara_cpf_tipo);
Datum mascara_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[CONFERE_SAIDA_DOCUMENTO];
  char saida[CONFERE_SAIDA_DOCUMENTO];
  digitos_de(PG_GETARG_INT64(0), d);
  mascara_cpf(d, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

PG_FUNCTION_INFO_V1(regiao_cpf_tipo);
Datum regiao_cpf_tipo(PG_FUNCTION_ARGS) {
  char d[CONFERE_SAIDA_DOCUMENTO];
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
  char saida[CONFERE_SAIDA_DOCUMENTO];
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

/* The characters of `v` (0 to CNPJ_LIMITE - 1): those of the base, then
   their check digits, computed again. */
static void caracteres_de(int64 v, char c[CONFERE_SAIDA_DOCUMENTO]) {
  const int base = ficha_cnpj()->tamanho_base;
  int k;
  for (k = base - 1; k >= 0; --k) {
    const int r = (int)(v % 36);
    c[k] = (char)(r < 10 ? '0' + r : 'A' + r - 10);
    v /= 36;
  }
  c[base] = '\0';
  calcula_digitos_cnpj(c, c + base);
}

/* The value of a text the check accepts. */
static int64 valor_cnpj(const char *s) {
  char c[CONFERE_SAIDA_DOCUMENTO];
  int64 v = 0;
  int k;
  compacta_cnpj(s, c);
  for (k = 0; k < ficha_cnpj()->tamanho_base; ++k) v = v * 36 + valor_base36(c[k]);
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
  char c[CONFERE_SAIDA_DOCUMENTO];
  char *s = palloc(CONFERE_SAIDA_DOCUMENTO);
  caracteres_de(PG_GETARG_INT64(0), c);
  formata_cnpj(c, s);
  PG_RETURN_CSTRING(s);
}

/* The integer, as int8 is sent; what comes in is checked: in range, and not
   the one base whose number is fourteen equal characters. */
PG_FUNCTION_INFO_V1(cnpj_recv);
Datum cnpj_recv(PG_FUNCTION_ARGS) {
  const int64 v = pq_getmsgint64((StringInfo)PG_GETARG_POINTER(0));
  char c[CONFERE_SAIDA_DOCUMENTO];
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

/* bigint to cnpj: the integer's digits, zeros put before them up to the
   kind's width, checked as a text is. Only a number of digits can come so. */
PG_FUNCTION_INFO_V1(cnpj_de_bigint);
Datum cnpj_de_bigint(PG_FUNCTION_ARGS) {
  const int64 v = PG_GETARG_INT64(0);
  char d[CONFERE_SAIDA_DOCUMENTO];
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("cnpj negativo: " INT64_FORMAT, v)));
  com_zeros(v, ficha_cnpj()->largura, d);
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

ESCREVE(compacta_cnpj_texto, compacta_cnpj)
ESCREVE(formata_cnpj_texto, formata_cnpj)
ESCREVE(calcula_digitos_cnpj_texto, calcula_digitos_cnpj)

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
  char c[CONFERE_SAIDA_DOCUMENTO];
  caracteres_de(PG_GETARG_INT64(0), c);
  PG_RETURN_TEXT_P(cstring_to_text(c));
}

PG_FUNCTION_INFO_V1(formata_cnpj_tipo);
Datum formata_cnpj_tipo(PG_FUNCTION_ARGS) {
  char c[CONFERE_SAIDA_DOCUMENTO];
  char saida[CONFERE_SAIDA_DOCUMENTO];
  caracteres_de(PG_GETARG_INT64(0), c);
  formata_cnpj(c, saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

/* gera_cnpj(semente) and gera_cnpj(semente, alfanumerico): the seed taken
   modulo the count of roots here, so that every platform agrees. */
static Datum gera_c(FunctionCallInfo fcinfo, bool alfanumerico) {
  const int64 semente = PG_GETARG_INT64(0);
  char saida[CONFERE_SAIDA_DOCUMENTO];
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

/* ---- documento.h's functions, the kind taken by its name ---- */

/* The kind that `nome` names; for a name of no kind, an error that lists
   the table's names. */
static int tipo_chamado(const text *nome) {
  char curto[CURTO];
  const char *s = texto_c(nome, curto);
  const int tipo = documento_chamado(s);
  StringInfoData tipos;
  const char *um;
  int t;
  if (tipo != 0) return tipo;
  initStringInfo(&tipos);
  for (t = 1; (um = nome_do_documento(t)) != NULL; ++t)
    appendStringInfo(&tipos, "%s%s", t > 1 ? ", " : "", um);
  ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE),
                  errmsg("tipo de documento desconhecido: \"%s\"", s),
                  errhint("Os tipos sao: %s.", tipos.data)));
  return 0;
}

/* The number, the second argument, for the kind `tipo`: a text as it
   stands, a bigint's digits with zeros before them up to the kind's width
   (its base's count with `base`), as a number that lost them is read. */
static const char *numero_de(FunctionCallInfo fcinfo, int tipo, bool base, char curto[CURTO]) {
  const struct ficha_documento *f = ficha_do_documento(tipo);
  int64 v;
  if (get_fn_expr_argtype(fcinfo->flinfo, 1) != INT8OID)
    return texto_c(PG_GETARG_TEXT_PP(1), curto);
  v = PG_GETARG_INT64(1);
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("numero de %s negativo: " INT64_FORMAT, f->sigla, v)));
  com_zeros(v, base ? f->tamanho_base : f->largura, curto);
  return curto;
}

PG_FUNCTION_INFO_V1(confere_documento_sql);
Datum confere_documento_sql(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  const int tipo = tipo_chamado(PG_GETARG_TEXT_PP(0));
  PG_RETURN_BOOL(confere_documento(tipo, numero_de(fcinfo, tipo, false, curto)) == 1);
}

PG_FUNCTION_INFO_V1(diagnostica_documento_sql);
Datum diagnostica_documento_sql(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  const int tipo = tipo_chamado(PG_GETARG_TEXT_PP(0));
  PG_RETURN_TEXT_P(
      cstring_to_text(palavra(diagnostica_documento(tipo, numero_de(fcinfo, tipo, false, curto)))));
}

/* The functions that write a text: NULL where the C function answers 0. */
#define ESCREVE_DOCUMENTO(nome, funcao, base)                                         \
  PG_FUNCTION_INFO_V1(nome);                                                          \
  Datum nome(PG_FUNCTION_ARGS) {                                                      \
    char curto[CURTO];                                                                \
    char saida[CONFERE_SAIDA_DOCUMENTO];                                              \
    const int tipo = tipo_chamado(PG_GETARG_TEXT_PP(0));                              \
    if (!funcao(tipo, numero_de(fcinfo, tipo, base, curto), saida)) PG_RETURN_NULL(); \
    PG_RETURN_TEXT_P(cstring_to_text(saida));                                         \
  }
ESCREVE_DOCUMENTO(compacta_documento_sql, compacta_documento, false)
ESCREVE_DOCUMENTO(formata_documento_sql, formata_documento, false)
ESCREVE_DOCUMENTO(calcula_digitos_documento_sql, calcula_digitos_documento, true)

/* confere_ie(uf, numero) and diagnostica_ie(uf, numero): the state's kind
   by its abbreviation, a bigint padded to its width. A state the library
   does not know is answered for as the library answers (false,
   uf_desconhecida), not refused: a column of states holds such rows. A
   negative bigint is refused whatever the state. */
static const char *numero_ie(FunctionCallInfo fcinfo, const char *uf, char curto[CURTO]) {
  const int tipo = documento_da_uf(uf);
  int64 v;
  if (tipo != 0) return numero_de(fcinfo, tipo, false, curto);
  if (get_fn_expr_argtype(fcinfo->flinfo, 1) != INT8OID)
    return texto_c(PG_GETARG_TEXT_PP(1), curto);
  v = PG_GETARG_INT64(1);
  if (v < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("numero de inscricao estadual negativo: " INT64_FORMAT, v)));
  com_zeros(v, 0, curto);
  return curto;
}

PG_FUNCTION_INFO_V1(confere_ie_sql);
Datum confere_ie_sql(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  char sigla[CURTO];
  const char *uf = texto_c(PG_GETARG_TEXT_PP(0), sigla);
  PG_RETURN_BOOL(confere_ie(uf, numero_ie(fcinfo, uf, curto)) == 1);
}

PG_FUNCTION_INFO_V1(diagnostica_ie_sql);
Datum diagnostica_ie_sql(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  char sigla[CURTO];
  const char *uf = texto_c(PG_GETARG_TEXT_PP(0), sigla);
  PG_RETURN_TEXT_P(cstring_to_text(palavra(diagnostica_ie(uf, numero_ie(fcinfo, uf, curto)))));
}

/* gera_documento(tipo, semente): the seed taken modulo 2^32 here, so that
   every platform agrees, whatever an unsigned long holds there. */
PG_FUNCTION_INFO_V1(gera_documento_sql);
Datum gera_documento_sql(PG_FUNCTION_ARGS) {
  const int tipo = tipo_chamado(PG_GETARG_TEXT_PP(0));
  const int64 semente = PG_GETARG_INT64(1);
  char saida[CONFERE_SAIDA_DOCUMENTO];
  if (semente < 0)
    ereport(ERROR, (errcode(ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE),
                    errmsg("gera_documento: semente negativa: " INT64_FORMAT, semente)));
  gera_documento(tipo, (unsigned long)(semente % INT64CONST(4294967296)), saida);
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

/* repoe_zeros(tipo, texto): a text that was a number stored as a number,
   its zeros put back up to the kind's width (repoe_zeros's rule); any other
   text as it came, scientific notation too, whose lost digits no rule can
   mend and which the checks then refuse. */
PG_FUNCTION_INFO_V1(repoe_zeros_sql);
Datum repoe_zeros_sql(PG_FUNCTION_ARGS) {
  char curto[CURTO];
  char saida[CONFERE_SAIDA_DOCUMENTO];
  const int tipo = tipo_chamado(PG_GETARG_TEXT_PP(0));
  if (repoe_zeros(tipo, texto_c(PG_GETARG_TEXT_PP(1), curto), saida) != CONFERE_ZEROS_REPOSTOS)
    PG_RETURN_DATUM(PG_GETARG_DATUM(1));
  PG_RETURN_TEXT_P(cstring_to_text(saida));
}

/* documentos(): the kinds' names, a row each, in the table's order. */
PG_FUNCTION_INFO_V1(documentos_sql);
Datum documentos_sql(PG_FUNCTION_ARGS) {
  FuncCallContext *chamada;
  const char *nome;
  if (SRF_IS_FIRSTCALL()) SRF_FIRSTCALL_INIT();
  chamada = SRF_PERCALL_SETUP();
  nome = nome_do_documento((int)chamada->call_cntr + 1);
  if (nome == NULL) SRF_RETURN_DONE(chamada);
  SRF_RETURN_NEXT(chamada, PointerGetDatum(cstring_to_text(nome)));
}
