/* The check in SQL: every function of the check's headers, for the CPF and
   the CNPJ, and documento.h's generic ones for every kind of the library's
   table, taken by its name, as SQLite functions, loaded as an extension.
   All are deterministic and innocuous, so that they may stand in CHECK
   constraints, generated columns and index expressions, even with
   trusted_schema off.

   An argument is a number as a text, or as a number that lost its leading
   zeros when it was stored, the library's one rule for those: an INTEGER's
   digits are read left-padded with zeros to the kind's width (to its base's
   count for calcula_digitos*; for tipo_documento to the narrowest kind's
   that holds them), and a REAL that is whole and exact (up to 2^53) as that
   INTEGER. A larger REAL has lost digits: the reason notacao_cientifica,
   which no number is valid with. NULL gives NULL. A REAL with a fraction, a
   negative or infinite number and a BLOB are refused with an error rather
   than guessed at. repoe_zeros(tipo, x) mends a text that lost its zeros,
   for an UPDATE of a column imported from a spreadsheet's CSV.
   confere_ie(uf, x) and diagnostica_ie(uf, x) take a state registration's
   kind by the state's abbreviation; one of no state is answered for, as the
   library answers (0, uf_desconhecida), not refused: a column of states
   read from a file holds such rows. */
#include <sqlite3ext.h>
#include <string.h>

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "documentos_interno.h"

SQLITE_EXTENSION_INIT1

/* Room for the decimal digits of any 64-bit integer, zeros before them up
   to any kind's width, and a NUL. */
#define TAMANHO_INTEIRO (CONFERE_SAIDA_DOCUMENTO + 24)

/* tipo_documento's kind: not one kind, but the narrowest that holds an
   INTEGER's digits. */
#define TIPO_MAIS_ESTREITO 0

/* A function as registered: its name, for the error messages; its kind,
   whose width an INTEGER argument is padded to, or, with `base`, its base's
   count; for those that write a text, the C function that writes it; for
   those that judge one, the C function that judges it; for the generic
   functions that write a text, documento.h's function that writes it. */
struct funcao {
  const char *nome;
  int argumentos;
  int tipo;
  int base;
  void (*sql)(sqlite3_context *, int, sqlite3_value **);
  int (*escreve)(const char *, char *);
  int (*julga)(const char *);
  int (*escreve_documento)(int, const char *, char *);
};

/* How many digits an INTEGER of `digitos` digits is padded to, for the
   kind `tipo`: its width, or its base's count; for TIPO_MAIS_ESTREITO the
   narrowest width of tipo_documento's kinds that holds them, none (0) when
   none does. */
static int largura_de(int tipo, int base, int digitos) {
  const struct ficha_documento *f = ficha_do_documento(tipo);
  if (f != NULL) return base ? f->tamanho_base : f->largura;
  return largura_de_tipo_documento(digitos);
}

/* `n`'s digits, then zeros before them up to the width, ending at the end
   of `numero`: where they start. */
static const char *escreve_inteiro(sqlite3_int64 n, int tipo, int base,
                                   char numero[TAMANHO_INTEIRO]) {
  char *p = &numero[TAMANHO_INTEIRO - 1];
  int digitos = 0;
  int largura;
  *p = '\0';
  do {
    *--p = (char)('0' + n % 10);
    n /= 10;
    ++digitos;
  } while (n > 0);
  /* Every width is narrower than an output (tabela.cpp asserts it); one
     past the buffer's room would be no kind's: the digits stay bare. */
  largura = largura_de(tipo, base, digitos);
  if (largura > TAMANHO_INTEIRO - 1) largura = digitos;
  for (; digitos < largura; ++digitos) *--p = '0';
  return p;
}

/* The error that says what `valor` is and what it should have been; with
   `fracao`, a REAL with a fraction, as the Python module says of a float. */
static void recusa(sqlite3_context *ctx, const char *nome, sqlite3_value *valor, int fracao) {
  char mensagem[200];
  const int tipo = sqlite3_value_type(valor);
  if (fracao)
    sqlite3_snprintf((int)sizeof mensagem, mensagem,
                     "%s(): o numero e um REAL com fracao, e nenhum documento tem fracao: %!.15g",
                     nome, sqlite3_value_double(valor));
  else
    sqlite3_snprintf((int)sizeof mensagem, mensagem,
                     "%s(): o numero deve ser um texto ou um INTEGER ou REAL inteiro nao negativo, "
                     "nao %s",
                     nome,
                     tipo == SQLITE_INTEGER            ? "um INTEGER negativo"
                     : tipo != SQLITE_FLOAT            ? "um BLOB"
                     : sqlite3_value_double(valor) < 0 ? "um REAL negativo"
                                                       : "um REAL infinito");
  sqlite3_result_error(ctx, mensagem, -1);
}

/* The text of the argument `valor` for the kind `tipo` (with `base`, its
   base): a number's digits written into `numero`, the empty text for a REAL
   that has lost digits, which `cientifico` then says. When there is none,
   the answer is given here, NULL or an error, and the result is NULL. */
static const char *le_numero(sqlite3_context *ctx, const char *nome, int tipo, int base,
                             sqlite3_value *valor, char numero[TAMANHO_INTEIRO], int *cientifico) {
  const int classe = sqlite3_value_type(valor);
  *cientifico = 0;
  /* The common case first, and nothing more for it. */
  if (classe == SQLITE_TEXT) return (const char *)sqlite3_value_text(valor);
  if (classe == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return NULL;
  }
  if (classe == SQLITE_INTEGER && sqlite3_value_int64(valor) >= 0)
    return escreve_inteiro(sqlite3_value_int64(valor), tipo, base, numero);
  if (classe == SQLITE_FLOAT) {
    /* The library's reading of it, the same for every kind (the table's
       first here): a whole one is then padded as the INTEGER it is, which
       knows the base and the narrowest kind. */
    const double real = sqlite3_value_double(valor);
    switch (repoe_zeros_real(1, real, numero)) {
      case CONFERE_ZEROS_REPOSTOS:
        return escreve_inteiro((sqlite3_int64)real, tipo, base, numero);
      case CONFERE_ZEROS_CIENTIFICO:
        *cientifico = 1;
        numero[0] = '\0';
        return numero;
      case CONFERE_ZEROS_FRACAO:
        recusa(ctx, nome, valor, 1);
        return NULL;
      default:
        break;
    }
  }
  recusa(ctx, nome, valor, 0);
  return NULL;
}

/* The same for a function of one kind, its first argument. */
static const char *le_texto(sqlite3_context *ctx, sqlite3_value *valor,
                            char numero[TAMANHO_INTEIRO], int *cientifico) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  return le_numero(ctx, f->nome, f->tipo, f->base, valor, numero, cientifico);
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
    int cientifico;
    const char *outro = le_texto(ctx, argv[0], numero, &cientifico);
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

/* A reason as its word; notacao_cientifica for a REAL that lost digits,
   whatever the check would say of no digits. */
static void da_motivo(sqlite3_context *ctx, int cientifico, int motivo) {
  sqlite3_result_text(ctx, nome_diagnostico(cientifico ? CONFERE_NOTACAO_CIENTIFICA : motivo), -1,
                      SQLITE_STATIC);
}

/* A text a C function wrote, or NULL where it answered 0. */
static void da_texto(sqlite3_context *ctx, int escrito, const char *saida) {
  if (escrito)
    sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
  else
    sqlite3_result_null(ctx);
}

/* diagnostica_cpf, diagnostica_cnpj: the reason's word. */
static void sql_diagnostica(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  int cientifico;
  const char *texto = le_texto(ctx, argv[0], numero, &cientifico);
  (void)argc;
  if (texto != NULL) da_motivo(ctx, cientifico, f->julga(texto));
}

/* confere_cnpj: 1 or 0. */
static void sql_julga(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  int cientifico;
  const char *texto = le_texto(ctx, argv[0], numero, &cientifico);
  (void)argc;
  if (texto != NULL) sqlite3_result_int(ctx, f->julga(texto));
}

/* tipo_documento: the kind's name, or NULL for none. */
static void sql_tipo_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  int cientifico;
  const char *texto = le_texto(ctx, argv[0], numero, &cientifico);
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
  int cientifico;
  const char *texto = le_texto(ctx, argv[0], numero, &cientifico);
  (void)argc;
  if (texto != NULL) {
    char saida[CONFERE_SAIDA_DOCUMENTO];
    da_texto(ctx, f->escreve(texto, saida), saida);
  }
}

static void sql_regiao_cpf(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  int cientifico;
  const char *texto = le_texto(ctx, argv[0], numero, &cientifico);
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
  char saida[CONFERE_SAIDA_DOCUMENTO];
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
  char saida[CONFERE_SAIDA_DOCUMENTO];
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

/* ---- documento.h's functions, the kind taken by its name */

/* The kind that the first argument names, into `tipo`; NULL when it or the
   number is NULL, and for a name of no kind an error that lists the
   table's names; both given here, and 0 returned. */
static int le_tipo(sqlite3_context *ctx, sqlite3_value **argv, int *tipo) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char mensagem[512];
  const char *nome;
  int t;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return 0;
  }
  *tipo = documento_chamado((const char *)sqlite3_value_text(argv[0]));
  if (*tipo != 0) return 1;
  sqlite3_snprintf((int)sizeof mensagem, mensagem,
                   "%s(): tipo de documento desconhecido: '%.40s'; os tipos sao", f->nome,
                   (const char *)sqlite3_value_text(argv[0]));
  for (t = 1; (nome = nome_do_documento(t)) != NULL; ++t) {
    const size_t n = strlen(mensagem);
    sqlite3_snprintf((int)(sizeof mensagem - n), mensagem + n, "%s %s", t > 1 ? "," : "", nome);
  }
  sqlite3_result_error(ctx, mensagem, -1);
  return 0;
}

/* confere_documento(tipo, x): 1 or 0. */
static void sql_confere_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  int tipo;
  int cientifico;
  const char *texto;
  (void)argc;
  if (!le_tipo(ctx, argv, &tipo)) return;
  texto = le_numero(ctx, f->nome, tipo, 0, argv[1], numero, &cientifico);
  if (texto != NULL) sqlite3_result_int(ctx, confere_documento(tipo, texto));
}

/* diagnostica_documento(tipo, x): the reason's word. */
static void sql_diagnostica_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  int tipo;
  int cientifico;
  const char *texto;
  (void)argc;
  if (!le_tipo(ctx, argv, &tipo)) return;
  texto = le_numero(ctx, f->nome, tipo, 0, argv[1], numero, &cientifico);
  if (texto != NULL) da_motivo(ctx, cientifico, diagnostica_documento(tipo, texto));
}

/* confere_ie(uf, x) and diagnostica_ie(uf, x)'s number, read for the
   state's kind, so that an INTEGER is padded to its width; the state's
   abbreviation into `uf`. A number no number can be is refused whatever the
   state, as for every kind; NULL in either gives NULL. */
static const char *le_ie(sqlite3_context *ctx, sqlite3_value **argv, const char **uf,
                         char numero[TAMANHO_INTEIRO], int *cientifico) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  const char *texto;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return NULL;
  }
  *uf = (const char *)sqlite3_value_text(argv[0]);
  texto = le_numero(ctx, f->nome, documento_da_uf(*uf), 0, argv[1], numero, cientifico);
  return texto;
}

/* confere_ie(uf, x): 1 or 0, and 0 for a state the library does not know. */
static void sql_confere_ie(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  const char *uf;
  int cientifico;
  const char *texto = le_ie(ctx, argv, &uf, numero, &cientifico);
  (void)argc;
  if (texto != NULL) sqlite3_result_int(ctx, confere_ie(uf, texto));
}

/* diagnostica_ie(uf, x): the reason's word; uf_desconhecida for a state the
   library does not know, whatever the number, as it answers. */
static void sql_diagnostica_ie(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char numero[TAMANHO_INTEIRO];
  const char *uf;
  int cientifico;
  const char *texto = le_ie(ctx, argv, &uf, numero, &cientifico);
  int motivo;
  (void)argc;
  if (texto == NULL) return;
  motivo = diagnostica_ie(uf, texto);
  da_motivo(ctx, cientifico && motivo != CONFERE_UF_DESCONHECIDA, motivo);
}

/* compacta_documento, formata_documento, calcula_digitos_documento: the text,
   or NULL. */
static void sql_escreve_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  const struct funcao *f = (const struct funcao *)sqlite3_user_data(ctx);
  char numero[TAMANHO_INTEIRO];
  int tipo;
  int cientifico;
  const char *texto;
  (void)argc;
  if (!le_tipo(ctx, argv, &tipo)) return;
  texto = le_numero(ctx, f->nome, tipo, f->base, argv[1], numero, &cientifico);
  if (texto != NULL) {
    char saida[CONFERE_SAIDA_DOCUMENTO];
    da_texto(ctx, f->escreve_documento(tipo, texto, saida), saida);
  }
}

/* gera_documento(tipo, semente): the seed, an INTEGER not below 0, taken
   modulo 2^32 here, so that it is the same on every platform, whatever an
   unsigned long holds there. */
static void sql_gera_documento(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  sqlite3_int64 v[2] = {0, 0};
  char saida[CONFERE_SAIDA_DOCUMENTO];
  int tipo;
  (void)argc;
  if (!le_tipo(ctx, argv, &tipo) ||
      !le_inteiros(ctx, 1, argv + 1, "gera_documento(): a semente deve ser um INTEGER nao negativo",
                   NULL, v))
    return;
  da_texto(ctx, gera_documento(tipo, (unsigned long)(v[0] % 4294967296LL), saida), saida);
}

/* repoe_zeros(tipo, x): the text of a number that was stored as a number,
   its leading zeros put back up to the kind's width by the library's rule
   (repoe_zeros): '191' and '1234567890,0', an INTEGER and a whole REAL.
   Anything else comes back as it was, of its own class: a text that is no
   such number (punctuated, with a fraction, longer than the kind), and one
   in scientific notation, whose digits are lost and cannot be mended, which
   the checks then refuse. */
static void sql_repoe_zeros(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
  char saida[CONFERE_SAIDA_DOCUMENTO];
  int tipo;
  (void)argc;
  if (!le_tipo(ctx, argv, &tipo)) return;
  switch (sqlite3_value_type(argv[1])) {
    case SQLITE_TEXT:
      if (repoe_zeros(tipo, (const char *)sqlite3_value_text(argv[1]), saida) ==
          CONFERE_ZEROS_REPOSTOS) {
        sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
        return;
      }
      break;
    case SQLITE_INTEGER:
      if (sqlite3_value_int64(argv[1]) >= 0) {
        char numero[TAMANHO_INTEIRO];
        sqlite3_result_text(ctx, escreve_inteiro(sqlite3_value_int64(argv[1]), tipo, 0, numero), -1,
                            SQLITE_TRANSIENT);
        return;
      }
      break;
    case SQLITE_FLOAT:
      if (repoe_zeros_real(tipo, sqlite3_value_double(argv[1]), saida) == CONFERE_ZEROS_REPOSTOS) {
        sqlite3_result_text(ctx, saida, -1, SQLITE_TRANSIENT);
        return;
      }
      break;
    default:
      break;
  }
  sqlite3_result_value(ctx, argv[1]);
}

static const struct funcao funcoes[] = {
    {"confere_digitos", 1, CONFERE_CPF, 0, sql_confere_digitos, NULL, NULL, NULL},
    {"diagnostica_cpf", 1, CONFERE_CPF, 0, sql_diagnostica, NULL, diagnostica_cpf, NULL},
    {"calcula_digitos", 1, CONFERE_CPF, 1, sql_escreve, calcula_digitos, NULL, NULL},
    {"compacta_cpf", 1, CONFERE_CPF, 0, sql_escreve, compacta_cpf, NULL, NULL},
    {"formata_cpf", 1, CONFERE_CPF, 0, sql_escreve, formata_cpf, NULL, NULL},
    {"mascara_cpf", 1, CONFERE_CPF, 0, sql_escreve, mascara_cpf, NULL, NULL},
    {"regiao_cpf", 1, CONFERE_CPF, 0, sql_regiao_cpf, NULL, NULL, NULL},
    {"gera_cpf", 1, 0, 0, sql_gera_cpf, NULL, NULL, NULL},
    {"gera_cpf", 2, 0, 0, sql_gera_cpf, NULL, NULL, NULL},
    {"confere_cnpj", 1, CONFERE_CNPJ, 0, sql_julga, NULL, confere_cnpj, NULL},
    {"diagnostica_cnpj", 1, CONFERE_CNPJ, 0, sql_diagnostica, NULL, diagnostica_cnpj, NULL},
    {"calcula_digitos_cnpj", 1, CONFERE_CNPJ, 1, sql_escreve, calcula_digitos_cnpj, NULL, NULL},
    {"compacta_cnpj", 1, CONFERE_CNPJ, 0, sql_escreve, compacta_cnpj, NULL, NULL},
    {"formata_cnpj", 1, CONFERE_CNPJ, 0, sql_escreve, formata_cnpj, NULL, NULL},
    {"gera_cnpj", 1, 0, 0, sql_gera_cnpj, NULL, NULL, NULL},
    {"gera_cnpj", 2, 0, 0, sql_gera_cnpj, NULL, NULL, NULL},
    {"tipo_documento", 1, TIPO_MAIS_ESTREITO, 0, sql_tipo_documento, NULL, NULL, NULL},
    {"confere_documento", 2, 0, 0, sql_confere_documento, NULL, NULL, NULL},
    {"diagnostica_documento", 2, 0, 0, sql_diagnostica_documento, NULL, NULL, NULL},
    {"compacta_documento", 2, 0, 0, sql_escreve_documento, NULL, NULL, compacta_documento},
    {"formata_documento", 2, 0, 0, sql_escreve_documento, NULL, NULL, formata_documento},
    {"calcula_digitos_documento", 2, 0, 1, sql_escreve_documento, NULL, NULL,
     calcula_digitos_documento},
    {"gera_documento", 2, 0, 0, sql_gera_documento, NULL, NULL, NULL},
    {"repoe_zeros", 2, 0, 0, sql_repoe_zeros, NULL, NULL, NULL},
    {"confere_ie", 2, 0, 0, sql_confere_ie, NULL, NULL, NULL},
    {"diagnostica_ie", 2, 0, 0, sql_diagnostica_ie, NULL, NULL, NULL},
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
