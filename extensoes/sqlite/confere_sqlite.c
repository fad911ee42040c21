/* The check in SQL: every function of the check's headers, for the CPF and
   the CNPJ, as an SQLite function, loaded as an extension. All are
   deterministic and innocuous, so that they may stand in CHECK constraints,
   generated columns and index expressions, even with trusted_schema off.

   An argument is a number as a text, or as an INTEGER, which lost its
   leading zeros when it was stored: its digits are read left-padded with
   zeros to eleven for a CPF, fourteen for a CNPJ (nine and twelve, a base,
   for calcula_digitos and calcula_digitos_cnpj; for tipo_documento eleven
   when it has at most eleven digits, fourteen otherwise). NULL gives NULL.
   A REAL or a BLOB is refused with an error rather than guessed at. */
#include <sqlite3ext.h>
#include <string.h>

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "documentos_interno.h"

SQLITE_EXTENSION_INIT1

/* Room for the decimal digits of any 64-bit integer and a NUL. */
#define TAMANHO_INTEIRO 24

/* tipo_documento's width: a CPF's eleven digits for an INTEGER that has at
   most eleven, a CNPJ's fourteen for a longer one. */
#define LARGURA_CPF_OU_CNPJ (-1)

/* A function as registered: its name, for the error messages; how many
   digits an INTEGER argument is padded to, the digits of a number or of a
   base; for those that write a text, the C function that writes it; for
   those that judge one, the C function that judges it. */
struct funcao {
  const char *nome;
  int argumentos;
  int largura;
  void (*sql)(sqlite3_context *, int, sqlite3_value **);
  int (*escreve)(const char *, char *);
  int (*julga)(const char *);
};

static int largura_de(int largura, int digitos) {
  if (largura != LARGURA_CPF_OU_CNPJ) return largura;
  return digitos <= 11 ? 11 : 14;
}

/* The text of the argument, an INTEGER's digits written into `numero`. When
   there is none, the answer is given here, NULL or an error, and the
   result is NULL. */
static const char *le_texto(sqlite3_context *ctx, sqlite3_value *valor,
                            char numero[TAMANHO_INTEIRO]) {
  const int tipo = sqlite3_value_type(valor);
  const struct funcao *f;
  /* The common case first, and nothing more for it. */
  if (tipo == SQLITE_TEXT) return (const char *)sqlite3_value_text(valor);
  f = (const struct funcao *)sqlite3_user_data(ctx);
  if (tipo == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return NULL;
  }
  if (tipo == SQLITE_INTEGER && sqlite3_value_int64(valor) >= 0) {
    /* From the last digit back, then zeros up to the width. */
    sqlite3_int64 n = sqlite3_value_int64(valor);
    char *p = numero + TAMANHO_INTEIRO - 1;
    int digitos = 0;
    *p = '\0';
    do {
      *--p = (char)('0' + n % 10);
      n /= 10;
      ++digitos;
    } while (n > 0);
    for (const int largura = largura_de(f->largura, digitos); digitos < largura; ++digitos)
      *--p = '0';
    return p;
  }
  {
    char mensagem[160];
    sqlite3_snprintf((int)sizeof mensagem, mensagem,
                     "%s(): o numero deve ser um texto ou um INTEGER nao negativo, nao %s", f->nome,
                     tipo == SQLITE_INTEGER ? "um INTEGER negativo"
                     : tipo == SQLITE_FLOAT ? "um REAL"
                                            : "um BLOB");
    sqlite3_result_error(ctx, mensagem, -1);
  }
  return NULL;
}

/* The function that a query calls on every row: a text, the common case,
   is read here without a call more, and one shorter than a block is
   checked from an aligned copy, which the check reads with one load,
   wherever SQLite holds the text. */
static void sql_confere_digitos(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  _Alignas(CONFERE_BLOCO) char bloco[CONFERE_BLOCO];
  const char *texto;
  int n;
  (void)argc;
  if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
    char numero[TAMANHO_INTEIRO];
    const char *outro = le_texto(ctx, argv[0], numero);
    if (outro != NULL) sqlite3_result_int(ctx, confere_digitos(outro));
    return;
  }
  n = sqlite3_value_bytes(argv[0]);
  texto = (const char *)sqlite3_value_text(argv[0]);
  if (n < (int)sizeof bloco) {
    memcpy(bloco, texto, (size_t)n + 1);
    texto = bloco;
  }
  sqlite3_result_int(ctx, confere_digitos(texto));
}

/* diagnostica_cpf, diagnostica_cnpj: the reason's word. */
static void sql_diagnostica(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  const char *texto = le_texto(ctx, argv[0], numero);
  (void)argc;
  if (texto != NULL) sqlite3_result_text(ctx, nome_diagnostico(f->julga(texto)), -1, SQLITE_STATIC);
}

/* confere_cnpj: 1 or 0. */
static void sql_julga(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  const char *texto = le_texto(ctx, argv[0], numero);
  (void)argc;
  if (texto != NULL) sqlite3_result_int(ctx, f->julga(texto));
}

/* tipo_documento: 'cpf', 'cnpj', or NULL for neither. */
static void sql_tipo_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  const char *texto = le_texto(ctx, argv[0], numero);
  const char *nome;
  (void)argc;
  if (texto == NULL) return;
  nome = nome_do_documento(tipo_documento(texto));
  if (nome != NULL)
    sqlite3_result_text(ctx, nome, -1, SQLITE_STATIC);
  else
    sqlite3_result_null(ctx);
}

/* compacta_*, formata_*, mascara_cpf, calcula_digitos*: the text their C
   function writes, or NULL where it answers 0. */
static void sql_escreve(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  char saida[19]; /* the largest output, formata_cnpj's */
  const char *texto = le_texto(ctx, argv[0], numero);
  (void)argc;
  if (texto == NULL) return;
  if (f->escreve(texto, saida))
    sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
  else
    sqlite3_result_null(ctx);
}

static void sql_regiao_cpf(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  const char *texto = le_texto(ctx, argv[0], numero);
  const char *estados;
  (void)argc;
  if (texto == NULL) return;
  estados = regiao_cpf(texto);
  if (estados != NULL)
    sqlite3_result_text(ctx, estados, -1, SQLITE_STATIC);
  else
    sqlite3_result_null(ctx);
}

/* gera_*'s arguments: a seed, an INTEGER not below 0, and perhaps a second
   INTEGER, into `valores` (the second left as it is when not given). When one is
   NULL the answer is NULL, and when one is not an INTEGER, or the seed is
   negative, an error that says what it must be; both given here, and 0
   returned. */
static int le_inteiros(sqlite3_context *ctx, int argc, sqlite3_value **argv,
                       const char *erro_semente, const char *erro_outro, sqlite3_int64 valores[2]) {
  int k;
  for (k = 0; k < argc; ++k) {
    const int tipo = sqlite3_value_type(argv[k]);
    if (tipo == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return 0;
    }
    if (tipo != SQLITE_INTEGER || (k == 0 && sqlite3_value_int64(argv[k]) < 0)) {
      sqlite3_result_error(ctx, k == 0 ? erro_semente : erro_outro, -1);
      return 0;
    }
    valores[k] = sqlite3_value_int64(argv[k]);
  }
  return 1;
}

/* gera_cpf(semente) and gera_cpf(semente, regiao), both INTEGERs. A region
   outside 0 to 10 gives NULL, as the C function answers 0. */
static void sql_gera_cpf(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  sqlite3_int64 v[2] = {0, 0};
  char saida[12];
  if (!le_inteiros(ctx, argc, argv, "gera_cpf(): a semente deve ser um INTEGER nao negativo",
                   "gera_cpf(): a regiao e um INTEGER, de 0 a 10", v))
    return;
  if (v[1] < 0 || v[1] > 10) {
    sqlite3_result_null(ctx);
    return;
  }
  /* The seed is taken modulo the count of bases here, on 64 bits, so that a
     seed past 32 bits gives the same number where an unsigned long has 32. */
  v[0] %= (sqlite3_int64)(v[1] == 0 ? CONFERE_BASES_CPF : CONFERE_BASES_REGIAO);
  gera_cpf((unsigned long)v[0], (int)v[1], saida);
  sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
}

/* gera_cnpj(semente) and gera_cnpj(semente, alfanumerico), both INTEGERs;
   alfanumerico 0 (the default) for a root of digits, 1 for one with a
   letter. */
static void sql_gera_cnpj(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  static const char erro_alfanumerico[] = "gera_cnpj(): alfanumerico deve ser um INTEGER, 0 ou 1";
  sqlite3_int64 v[2] = {0, 0};
  char saida[15];
  int alfanumerico;
  if (!le_inteiros(ctx, argc, argv, "gera_cnpj(): a semente deve ser um INTEGER nao negativo",
                   erro_alfanumerico, v))
    return;
  if (v[1] != 0 && v[1] != 1) {
    sqlite3_result_error(ctx, erro_alfanumerico, -1);
    return;
  }
  alfanumerico = (int)v[1];
  /* Taken modulo the count of roots here, on 64 bits, as for gera_cpf. */
  v[0] %= alfanumerico ? (sqlite3_int64)CONFERE_RAIZES_CNPJ_ALFANUMERICAS
                       : (sqlite3_int64)CONFERE_RAIZES_CNPJ;
  gera_cnpj((unsigned long)v[0], alfanumerico, saida);
  sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
}

static const struct funcao funcoes[] = {
    {"confere_digitos", 1, 11, sql_confere_digitos, NULL, NULL},
    {"diagnostica_cpf", 1, 11, sql_diagnostica, NULL, diagnostica_cpf},
    {"calcula_digitos", 1, 9, sql_escreve, calcula_digitos, NULL},
    {"compacta_cpf", 1, 11, sql_escreve, compacta_cpf, NULL},
    {"formata_cpf", 1, 11, sql_escreve, formata_cpf, NULL},
    {"mascara_cpf", 1, 11, sql_escreve, mascara_cpf, NULL},
    {"regiao_cpf", 1, 11, sql_regiao_cpf, NULL, NULL},
    {"gera_cpf", 1, 0, sql_gera_cpf, NULL, NULL},
    {"gera_cpf", 2, 0, sql_gera_cpf, NULL, NULL},
    {"confere_cnpj", 1, 14, sql_julga, NULL, confere_cnpj},
    {"diagnostica_cnpj", 1, 14, sql_diagnostica, NULL, diagnostica_cnpj},
    {"calcula_digitos_cnpj", 1, 12, sql_escreve, calcula_digitos_cnpj, NULL},
    {"compacta_cnpj", 1, 14, sql_escreve, compacta_cnpj, NULL},
    {"formata_cnpj", 1, 14, sql_escreve, formata_cnpj, NULL},
    {"gera_cnpj", 1, 0, sql_gera_cnpj, NULL, NULL},
    {"gera_cnpj", 2, 0, sql_gera_cnpj, NULL, NULL},
    {"tipo_documento", 1, LARGURA_CPF_OU_CNPJ, sql_tipo_documento, NULL, NULL},
};

/* The entry point that SQLite looks for in confere_digitos.so when none is
   named: "sqlite3_", the letters of the file's name up to its first point,
   and "_init". */
int sqlite3_conferedigitos_init(sqlite3 *db, char **erro, const sqlite3_api_routines *api) {
  const int bandeiras = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  unsigned k;
  SQLITE_EXTENSION_INIT2(api);
  (void)erro;
  for (k = 0; k < sizeof funcoes / sizeof funcoes[0]; ++k) {
    const int r = sqlite3_create_function(db, funcoes[k].nome, funcoes[k].argumentos, bandeiras,
                                          (void *)&funcoes[k], funcoes[k].sql, NULL, NULL);
    if (r != SQLITE_OK) return r;
  }
  return SQLITE_OK;
}
