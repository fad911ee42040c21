/* The check in Python: every function of cpf.h and cnpj.h as a function of
   the module confere_digitos, with Python's answers (bool, str, None); the
   functions of documento.h, which take the kind by its name, for every kind
   of the library's table; the state registrations' two, which take the kind
   by the state's abbreviation; and the check of a whole column of a table in
   one call.

   A value is a str or bytes as typed; an int (or anything with __index__,
   numpy's integers) whose leading zeros were lost, read left-padded with
   zeros to the kind's width as the database extensions read an INTEGER; a
   float, which is what an integer column with a missing value becomes in
   pandas, read by the library's rule (repoe_zeros_real): a whole one as that
   integer, one too large to hold every digit as a number in scientific
   notation, whose digits are lost; None or a float NaN, a missing value,
   which is not valid and raises nothing. What cannot be one of those raises,
   naming what it got. No kind is named here but by the functions that are
   one kind's: the rest is the table's. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <math.h>
#include <string.h>

#include "confere_digitos/cnpj.h"
#include "confere_digitos/cpf.h"
#include "documentos_interno.h"

#ifndef CONFERE_VERSAO
#error "CONFERE_VERSAO: the project's version, given by the build"
#endif

/* Room for the decimal digits of any 64-bit integer, zeros before them up
   to any kind's width (the access key's 44), and a NUL. */
#define TAMANHO_INTEIRO (CONFERE_SAIDA_DOCUMENTO + 24)

/* The function being called, for what it reads and for its messages: its
   name, and the kind whose row gives the digits an int is padded to (0 for
   tipo_documento, which knows no kind yet), a number's width or, for a
   function that reads a base, the base's characters. */
struct funcao {
  const char *nome;
  int tipo;
  int base;
};

/* A value read as a text: `texto`, or NULL for a missing value or for a
   float that has lost digits (`cientifico`). `numero` holds an int's
   digits; `copia`, what the heap holds for the value and libera frees. */
struct lido {
  const char *texto;
  int cientifico;
  char *copia;
  char numero[TAMANHO_INTEIRO];
};

static void libera(struct lido *l) { PyMem_Free(l->copia); }

/* Where a column's value stands, in its messages; -1 for a lone value. */
static int erro_tipo(const struct funcao *f, Py_ssize_t posicao, PyObject *x) {
  if (posicao < 0)
    PyErr_Format(PyExc_TypeError,
                 "%s(): o numero e um str, bytes, int, float inteiro ou None, nao %.200s", f->nome,
                 Py_TYPE(x)->tp_name);
  else
    PyErr_Format(
        PyExc_TypeError,
        "%s(): valor %zd: o numero e um str, bytes, int, float inteiro ou None, nao %.200s",
        f->nome, posicao, Py_TYPE(x)->tp_name);
  return -1;
}

static int erro_valor(const struct funcao *f, Py_ssize_t posicao, const char *porque, PyObject *x) {
  if (posicao < 0)
    PyErr_Format(PyExc_ValueError, "%s(): %s: %R", f->nome, porque, x);
  else
    PyErr_Format(PyExc_ValueError, "%s(): valor %zd: %s: %R", f->nome, posicao, porque, x);
  return -1;
}

/* A text the C functions read up to its first NUL: one inside it is skipped,
   as every byte that is no character of the number, on a copy. */
static int sem_nulos(struct lido *l, const char *texto, Py_ssize_t n) {
  Py_ssize_t k;
  char *p;
  if (memchr(texto, '\0', (size_t)n) == NULL) {
    l->texto = texto;
    return 0;
  }
  l->copia = p = (char *)PyMem_Malloc((size_t)n + 1);
  if (p == NULL) {
    PyErr_NoMemory();
    return -1;
  }
  for (k = 0; k < n; ++k)
    if (texto[k] != '\0') *p++ = texto[k];
  *p = '\0';
  l->texto = l->copia;
  return 0;
}

/* How many digits an int of `digitos` digits is padded to: the row's width
   or base; with no kind (tipo_documento), the narrowest width of the kinds
   it answers that holds them (0, none: they stay as they are). */
static int largura(const struct funcao *f, int digitos) {
  const struct ficha_documento *d = ficha_do_documento(f->tipo);
  if (d != NULL) return f->base ? d->tamanho_base : d->largura;
  return largura_de_tipo_documento(digitos);
}

/* A non-negative number's digits into l->numero, from the last back, then
   zeros up to the function's width. */
static void escreve_inteiro(const struct funcao *f, struct lido *l, unsigned long long n) {
  char *p = l->numero + TAMANHO_INTEIRO - 1;
  int digitos = 0;
  int ate;
  *p = '\0';
  do {
    *--p = (char)('0' + n % 10);
    n /= 10;
    ++digitos;
  } while (n > 0);
  /* A width past the buffer's room is no kind's: the digits stay bare. */
  ate = largura(f, digitos);
  if (ate > TAMANHO_INTEIRO - 1) ate = digitos;
  for (; digitos < ate; ++digitos) *--p = '0';
  l->texto = p;
}

/* An int past 64 bits has more digits than any number: its own, from str(),
   which need no padding. */
static int inteiro_grande(struct lido *l, PyObject *n) {
  Py_ssize_t tamanho;
  const char *digitos;
  int r;
  PyObject *s = PyObject_Str(n);
  if (s == NULL) return -1;
  digitos = PyUnicode_AsUTF8AndSize(s, &tamanho);
  r = digitos == NULL ? -1 : 0;
  if (r == 0) {
    l->copia = (char *)PyMem_Malloc((size_t)tamanho + 1);
    if (l->copia == NULL) {
      PyErr_NoMemory();
      r = -1;
    } else {
      memcpy(l->copia, digitos, (size_t)tamanho + 1);
      l->texto = l->copia;
    }
  }
  Py_DECREF(s);
  return r;
}

static int le_inteiro(const struct funcao *f, Py_ssize_t posicao, PyObject *x, struct lido *l) {
  int excesso;
  int r = 0;
  long long v;
  PyObject *n = PyNumber_Index(x);
  if (n == NULL) return -1;
  v = PyLong_AsLongLongAndOverflow(n, &excesso);
  if (v == -1 && PyErr_Occurred())
    r = -1;
  else if (excesso > 0)
    r = inteiro_grande(l, n);
  else if (v < 0 || excesso < 0)
    r = erro_valor(f, posicao, "um numero negativo", x);
  else
    escreve_inteiro(f, l, (unsigned long long)v);
  Py_DECREF(n);
  return r;
}

/* A float by the library's rule: NaN is a missing value, a whole one that
   integer (padded as an int is), one past what holds every digit a number
   whose digits are lost. tipo_documento's, of no kind yet, is read by the
   first row's: the rule is the same for every kind but for the padding,
   which is the function's. */
static int le_float(const struct funcao *f, Py_ssize_t posicao, PyObject *x, struct lido *l) {
  char digitos[CONFERE_SAIDA_DOCUMENTO];
  const double d = PyFloat_AS_DOUBLE(x);
  if (isnan(d)) return 0;
  switch (repoe_zeros_real(f->tipo != 0 ? f->tipo : 1, d, digitos)) {
    case CONFERE_ZEROS_REPOSTOS:
      /* Whole and at most 2^53: exact as an unsigned long long. */
      escreve_inteiro(f, l, (unsigned long long)d);
      return 0;
    case CONFERE_ZEROS_CIENTIFICO:
      l->cientifico = 1;
      return 0;
    case CONFERE_ZEROS_FRACAO:
      return erro_valor(f, posicao, "um float com fracao", x);
    default:
      /* Negative or infinite: said as before the rule, a fraction first. */
      if (isinf(d)) return erro_valor(f, posicao, "um float infinito", x);
      if (d != floor(d)) return erro_valor(f, posicao, "um float com fracao", x);
      return erro_valor(f, posicao, "um numero negativo", x);
  }
}

/* pandas' missing value of its nullable columns (pd.NA), known by its type's
   name and module: the module imports no pandas. */
static int e_na_do_pandas(PyObject *x) {
  int r;
  PyObject *de_onde;
  if (strcmp(Py_TYPE(x)->tp_name, "NAType") != 0) return 0;
  de_onde = PyObject_GetAttrString((PyObject *)Py_TYPE(x), "__module__");
  if (de_onde == NULL) {
    PyErr_Clear();
    return 0;
  }
  r = PyUnicode_Check(de_onde) &&
      PyUnicode_CompareWithASCIIString(de_onde, "pandas._libs.missing") == 0;
  Py_DECREF(de_onde);
  return r;
}

/* `x` as a text into `l`: 0, with l->texto NULL for a missing value; -1 with
   the exception set. */
static int le_valor(const struct funcao *f, Py_ssize_t posicao, PyObject *x, struct lido *l) {
  l->texto = NULL;
  l->cientifico = 0;
  l->copia = NULL;
  /* The common case first. */
  if (PyUnicode_Check(x)) {
    Py_ssize_t n;
    const char *texto = PyUnicode_AsUTF8AndSize(x, &n);
    if (texto == NULL) return -1;
    return sem_nulos(l, texto, n);
  }
  if (x == Py_None) return 0;
  if (PyBytes_Check(x)) return sem_nulos(l, PyBytes_AS_STRING(x), PyBytes_GET_SIZE(x));
  if (PyFloat_Check(x)) return le_float(f, posicao, x, l);
  /* True would be read as 00000000001: a column of flags is no column of
     numbers. */
  if (PyBool_Check(x)) return erro_tipo(f, posicao, x);
  if (PyIndex_Check(x)) return le_inteiro(f, posicao, x, l);
  if (e_na_do_pandas(x)) return 0;
  return erro_tipo(f, posicao, x);
}

/* The words of diagnostico.h's answers, made once: a column of a million
   answers holds a million references to a few strings. */
static PyObject *palavras[CONFERE_MOTIVOS];

static PyObject *palavra(int diagnostico) {
  PyObject *p = palavras[diagnostico];
  Py_INCREF(p);
  return p;
}

/* What the kind of row `d` says of what was read. A missing value is no
   valid number and has no reason; a float that lost digits is no number and
   has its own. */
static int confere_lido(const struct ficha_documento *d, const struct lido *l) {
  return l->texto != NULL && d->confere(l->texto);
}

static PyObject *diagnostico_lido(const struct ficha_documento *d, const struct lido *l) {
  if (l->texto != NULL) return palavra(d->diagnostica(l->texto));
  if (l->cientifico) return palavra(CONFERE_NOTACAO_CIENTIFICA);
  return Py_NewRef(Py_None);
}

/* ---- One value ---- */

static PyObject *confere(const struct funcao *f, PyObject *x) {
  struct lido l;
  int r;
  if (le_valor(f, -1, x, &l) < 0) return NULL;
  r = confere_lido(ficha_do_documento(f->tipo), &l);
  libera(&l);
  return PyBool_FromLong(r);
}

static PyObject *diagnostica(const struct funcao *f, PyObject *x) {
  struct lido l;
  PyObject *r;
  if (le_valor(f, -1, x, &l) < 0) return NULL;
  r = diagnostico_lido(ficha_do_documento(f->tipo), &l);
  libera(&l);
  return r;
}

/* compacta, formata, mascara_cpf, calcula_digitos: the text their C
   function writes for the function's kind, or None where it answers 0. */
static PyObject *escreve(const struct funcao *f, int (*c)(int, const char *, char *), PyObject *x) {
  struct lido l;
  char saida[CONFERE_SAIDA_DOCUMENTO];
  int r;
  if (le_valor(f, -1, x, &l) < 0) return NULL;
  if (l.texto == NULL) Py_RETURN_NONE;
  r = c(f->tipo, l.texto, saida);
  libera(&l);
  if (!r) Py_RETURN_NONE;
  return PyUnicode_FromString(saida);
}

/* mascara_cpf in escreve's signature: the CPF's alone. */
static int mascara_c(int tipo, const char *t, char *s) {
  (void)tipo;
  return mascara_cpf(t, s);
}

/* ---- The kinds by name ---- */

/* The kinds' names in the table's order (DOCUMENTOS), made once: an
   unknown name's error lists them. */
static PyObject *documentos;

/* The kind that `x` names (a str, its case not mattering): its constant;
   0 with the exception set. */
static int le_tipo(const char *nome, PyObject *x) {
  Py_ssize_t n;
  const char *texto;
  int tipo;
  if (!PyUnicode_Check(x)) {
    PyErr_Format(PyExc_TypeError, "%s(): o tipo e um str, nao %.200s", nome, Py_TYPE(x)->tp_name);
    return 0;
  }
  texto = PyUnicode_AsUTF8AndSize(x, &n);
  if (texto == NULL) return 0;
  /* The library reads up to a NUL, which no kind's name holds. */
  tipo = strlen(texto) == (size_t)n ? documento_chamado(texto) : 0;
  if (tipo == 0)
    PyErr_Format(PyExc_ValueError, "%s(): o tipo e um de %R, nao %R", nome, documentos, x);
  return tipo;
}

/* A function of a kind by name takes two arguments, the kind's name first:
   into f->tipo. */
static int por_nome(struct funcao *f, PyObject *const *args, Py_ssize_t n) {
  if (n != 2) {
    PyErr_Format(PyExc_TypeError, "%s(): toma 2 argumentos, nao %zd", f->nome, n);
    return -1;
  }
  f->tipo = le_tipo(f->nome, args[0]);
  return f->tipo == 0 ? -1 : 0;
}

static PyObject *py_confere(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"confere", 0, 0};
  (void)m;
  if (por_nome(&f, args, n) < 0) return NULL;
  return confere(&f, args[1]);
}
static PyObject *py_diagnostica(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"diagnostica", 0, 0};
  (void)m;
  if (por_nome(&f, args, n) < 0) return NULL;
  return diagnostica(&f, args[1]);
}
static PyObject *py_compacta(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"compacta", 0, 0};
  (void)m;
  if (por_nome(&f, args, n) < 0) return NULL;
  return escreve(&f, compacta_documento, args[1]);
}
static PyObject *py_formata(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"formata", 0, 0};
  (void)m;
  if (por_nome(&f, args, n) < 0) return NULL;
  return escreve(&f, formata_documento, args[1]);
}
/* ---- One kind's functions: the same, the kind fixed ---- */

static const struct funcao f_confere_cpf = {"confere_cpf", CONFERE_CPF, 0};
static const struct funcao f_confere_cnpj = {"confere_cnpj", CONFERE_CNPJ, 0};
static const struct funcao f_diagnostica_cpf = {"diagnostica_cpf", CONFERE_CPF, 0};
static const struct funcao f_diagnostica_cnpj = {"diagnostica_cnpj", CONFERE_CNPJ, 0};
static const struct funcao f_compacta_cpf = {"compacta_cpf", CONFERE_CPF, 0};
static const struct funcao f_formata_cpf = {"formata_cpf", CONFERE_CPF, 0};
static const struct funcao f_mascara_cpf = {"mascara_cpf", CONFERE_CPF, 0};
static const struct funcao f_calcula_digitos_cpf = {"calcula_digitos", CONFERE_CPF, 1};
static const struct funcao f_regiao_cpf = {"regiao_cpf", CONFERE_CPF, 0};
static const struct funcao f_compacta_cnpj = {"compacta_cnpj", CONFERE_CNPJ, 0};
static const struct funcao f_formata_cnpj = {"formata_cnpj", CONFERE_CNPJ, 0};
static const struct funcao f_calcula_digitos_cnpj = {"calcula_digitos_cnpj", CONFERE_CNPJ, 1};
static const struct funcao f_tipo_documento = {"tipo_documento", 0, 0};
static const struct funcao f_confere_cpf_coluna = {"confere_cpf_coluna", CONFERE_CPF, 0};
static const struct funcao f_confere_cnpj_coluna = {"confere_cnpj_coluna", CONFERE_CNPJ, 0};
static const struct funcao f_diagnostica_cpf_coluna = {"diagnostica_cpf_coluna", CONFERE_CPF, 0};
static const struct funcao f_diagnostica_cnpj_coluna = {"diagnostica_cnpj_coluna", CONFERE_CNPJ, 0};

static PyObject *py_confere_cpf(PyObject *m, PyObject *x) {
  (void)m;
  return confere(&f_confere_cpf, x);
}
static PyObject *py_confere_cnpj(PyObject *m, PyObject *x) {
  (void)m;
  return confere(&f_confere_cnpj, x);
}
static PyObject *py_diagnostica_cpf(PyObject *m, PyObject *x) {
  (void)m;
  return diagnostica(&f_diagnostica_cpf, x);
}
static PyObject *py_diagnostica_cnpj(PyObject *m, PyObject *x) {
  (void)m;
  return diagnostica(&f_diagnostica_cnpj, x);
}
static PyObject *py_compacta_cpf(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_compacta_cpf, compacta_documento, x);
}
static PyObject *py_formata_cpf(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_formata_cpf, formata_documento, x);
}
static PyObject *py_mascara_cpf(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_mascara_cpf, mascara_c, x);
}
static PyObject *py_compacta_cnpj(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_compacta_cnpj, compacta_documento, x);
}
static PyObject *py_formata_cnpj(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_formata_cnpj, formata_documento, x);
}
static PyObject *py_calcula_digitos_cnpj(PyObject *m, PyObject *x) {
  (void)m;
  return escreve(&f_calcula_digitos_cnpj, calcula_digitos_documento, x);
}

/* calcula_digitos(base) was the CPF's before the kinds were named, and
   still is: with one argument, the CPF's. */
static PyObject *py_calcula_digitos(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"calcula_digitos", 0, 1};
  (void)m;
  if (n == 1) return escreve(&f_calcula_digitos_cpf, calcula_digitos_documento, args[0]);
  if (n != 2)
    return PyErr_Format(PyExc_TypeError, "calcula_digitos(): toma 1 ou 2 argumentos, nao %zd", n);
  if (por_nome(&f, args, n) < 0) return NULL;
  return escreve(&f, calcula_digitos_documento, args[1]);
}

static PyObject *py_regiao_cpf(PyObject *m, PyObject *x) {
  struct lido l;
  const char *estados;
  (void)m;
  if (le_valor(&f_regiao_cpf, -1, x, &l) < 0) return NULL;
  if (l.texto == NULL) Py_RETURN_NONE;
  estados = regiao_cpf(l.texto);
  libera(&l);
  if (estados == NULL) Py_RETURN_NONE;
  return PyUnicode_FromString(estados);
}

static PyObject *py_tipo_documento(PyObject *m, PyObject *x) {
  struct lido l;
  const char *nome;
  (void)m;
  if (le_valor(&f_tipo_documento, -1, x, &l) < 0) return NULL;
  if (l.texto == NULL) Py_RETURN_NONE;
  nome = nome_do_documento(tipo_documento(l.texto));
  libera(&l);
  if (nome != NULL) return PyUnicode_FromString(nome);
  return Py_NewRef(Py_None);
}

/* A seed: a non-negative int, taken modulo `bases` here, where Python's int
   has room for any seed, so that the C function gets one it takes as is. */
static int le_semente(const char *nome, PyObject *x, unsigned long long bases,
                      unsigned long *semente) {
  PyObject *n;
  PyObject *divisor;
  PyObject *resto;
  int excesso;
  if (PyBool_Check(x) || !PyIndex_Check(x)) {
    PyErr_Format(PyExc_TypeError, "%s(): a semente e um int, nao %.200s", nome,
                 Py_TYPE(x)->tp_name);
    return -1;
  }
  n = PyNumber_Index(x);
  if (n == NULL) return -1;
  (void)PyLong_AsLongLongAndOverflow(n, &excesso);
  if (excesso < 0 || (excesso == 0 && PyLong_AsLongLong(n) < 0)) {
    PyErr_Format(PyExc_ValueError, "%s(): a semente e um int nao negativo: %R", nome, x);
    Py_DECREF(n);
    return -1;
  }
  divisor = PyLong_FromUnsignedLongLong(bases);
  resto = divisor == NULL ? NULL : PyNumber_Remainder(n, divisor);
  Py_DECREF(n);
  Py_XDECREF(divisor);
  if (resto == NULL) return -1;
  *semente = PyLong_AsUnsignedLong(resto);
  Py_DECREF(resto);
  return 0;
}

static PyObject *py_gera_cpf(PyObject *m, PyObject *args, PyObject *kw) {
  static char *nomes[] = {"semente", "regiao", NULL};
  PyObject *semente;
  int regiao = 0;
  unsigned long s;
  char saida[CONFERE_SAIDA_DOCUMENTO];
  (void)m;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "O|i:gera_cpf", nomes, &semente, &regiao)) return NULL;
  if (regiao < 0 || regiao > 10)
    return PyErr_Format(PyExc_ValueError, "gera_cpf(): a regiao vai de 0 a 10, nao %d", regiao);
  if (le_semente("gera_cpf", semente, regiao == 0 ? CONFERE_BASES_CPF : CONFERE_BASES_REGIAO, &s) <
      0)
    return NULL;
  gera_cpf(s, regiao, saida);
  return PyUnicode_FromString(saida);
}

static PyObject *py_gera_cnpj(PyObject *m, PyObject *args, PyObject *kw) {
  static char *nomes[] = {"semente", "alfanumerico", NULL};
  PyObject *semente;
  int alfanumerico = 0;
  unsigned long s;
  char saida[CONFERE_SAIDA_DOCUMENTO];
  (void)m;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "O|p:gera_cnpj", nomes, &semente, &alfanumerico))
    return NULL;
  if (le_semente("gera_cnpj", semente,
                 alfanumerico ? CONFERE_RAIZES_CNPJ_ALFANUMERICAS : CONFERE_RAIZES_CNPJ, &s) < 0)
    return NULL;
  gera_cnpj(s, alfanumerico, saida);
  return PyUnicode_FromString(saida);
}

/* Every platform's unsigned long holds the seeds below 2^32, which a larger
   one is taken modulo: the same seed gives the same number everywhere. */
#define SEMENTES_PORTATEIS 4294967296ULL

static PyObject *py_gera(PyObject *m, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {"gera", 0, 0};
  unsigned long s;
  char saida[CONFERE_SAIDA_DOCUMENTO];
  (void)m;
  if (por_nome(&f, args, n) < 0 || le_semente(f.nome, args[1], SEMENTES_PORTATEIS, &s) < 0)
    return NULL;
  if (!gera_documento(f.tipo, s, saida)) saida[0] = '\0';
  return PyUnicode_FromString(saida);
}

/* ---- A column ---- */

/* What a column function answers for each value, and how it reads them. */
enum resposta { CONFERE, DIAGNOSTICA, ESCREVE };

struct pedido {
  enum resposta resposta;
  /* ESCREVE's C function. */
  int (*escreve)(int, const char *, char *);
  /* zeros=True: a text that is a number stored as a number (191,
     1234567890,0) read with its zeros put back, by the library's rule. */
  int zeros;
  /* erros='coerce': a value that is no number is answered for, not raised. */
  int forcar;
  /* A state registration's: the kind is the state's whose abbreviation
     stands beside the value, in `ufs` (a tuple as long as the column), or
     the function's for all, one of no state (0) too, or none given
     (`uf_falta`). */
  int ie;
  int uf_falta;
  PyObject *ufs;
};

/* The Python-side reason of a value that is no number (erros='coerce'):
   none of the library's, which reads texts and numbers only. */
static PyObject *nao_numero;

/* The column functions' keywords, after their n positional arguments. */
static int le_opcoes(const struct funcao *f, PyObject *const *args, Py_ssize_t n, PyObject *nomes,
                     struct pedido *p) {
  Py_ssize_t k;
  p->zeros = 0;
  p->forcar = 0;
  for (k = 0; nomes != NULL && k < PyTuple_GET_SIZE(nomes); ++k) {
    PyObject *nome = PyTuple_GET_ITEM(nomes, k);
    PyObject *v = args[n + k];
    if (PyUnicode_CompareWithASCIIString(nome, "zeros") == 0) {
      p->zeros = PyObject_IsTrue(v);
      if (p->zeros < 0) return -1;
    } else if (PyUnicode_CompareWithASCIIString(nome, "erros") != 0) {
      PyErr_Format(PyExc_TypeError, "%s(): argumento desconhecido: %U", f->nome, nome);
      return -1;
    } else if (PyUnicode_Check(v) && PyUnicode_CompareWithASCIIString(v, "coerce") == 0) {
      p->forcar = 1;
    } else if (!PyUnicode_Check(v) || PyUnicode_CompareWithASCIIString(v, "raise") != 0) {
      PyErr_Format(PyExc_ValueError, "%s(): erros e 'raise' ou 'coerce', nao %R", f->nome, v);
      return -1;
    }
  }
  return 0;
}

/* A numpy array's or a pandas Series' values as a list, made by its own
   tolist() in C, rather than one at a time: a Series hands its values out
   through a Python call each, and an array as numpy scalars. Anything else
   as it is. A new reference. */
static PyObject *como_lista(PyObject *valores) {
  PyObject *lista;
  if (PyList_CheckExact(valores) || PyTuple_CheckExact(valores) ||
      !PyObject_HasAttrString(valores, "tolist")) {
    Py_INCREF(valores);
    return valores;
  }
  lista = PyObject_CallMethod(valores, "tolist", NULL);
  if (lista == NULL || PyList_Check(lista)) return lista;
  Py_DECREF(lista);
  Py_INCREF(valores);
  return valores;
}

/* The buffer of a numpy array of objects, or of the one a pandas Series
   holds (its to_numpy(), no copy): the values read where the array keeps
   them, as a table of text columns is. 1 when `vista` holds it, 0 when the
   values are of another kind (ints, floats) or not in an array, -1 on an
   error. */
static int vista_de_objetos(PyObject *valores, Py_buffer *vista) {
  PyObject *array;
  int r = 0;
  if (PyList_CheckExact(valores) || PyTuple_CheckExact(valores)) return 0;
  if (!PyObject_CheckBuffer(valores) && PyObject_HasAttrString(valores, "to_numpy")) {
    array = PyObject_CallMethod(valores, "to_numpy", NULL);
    if (array == NULL) return -1;
  } else {
    array = valores;
    Py_INCREF(array);
  }
  if (PyObject_CheckBuffer(array)) {
    if (PyObject_GetBuffer(array, vista, PyBUF_RECORDS_RO) < 0) {
      PyErr_Clear();
    } else if (vista->ndim == 1 && vista->format != NULL && strcmp(vista->format, "O") == 0 &&
               vista->itemsize == (Py_ssize_t)sizeof(PyObject *)) {
      r = 1;
    } else {
      PyBuffer_Release(vista);
    }
  }
  /* The buffer keeps its own reference to the array. */
  Py_DECREF(array);
  return r;
}

/* A table of more dimensions than one (a numpy matrix, a DataFrame) is no
   column: read by its first axis, its rows' first values, or its columns'
   names, would be answered for as if they were the column. Known by its
   ndim, which numpy's arrays and pandas' tables have. */
static int uma_dimensao(const struct funcao *f, PyObject *valores) {
  long n = 1;
  PyObject *ndim;
  if (PyList_CheckExact(valores) || PyTuple_CheckExact(valores)) return 0;
  ndim = PyObject_GetAttrString(valores, "ndim");
  if (ndim == NULL) {
    PyErr_Clear();
    return 0;
  }
  if (PyLong_Check(ndim)) n = PyLong_AsLong(ndim);
  Py_DECREF(ndim);
  if (n == -1 && PyErr_Occurred()) return -1;
  if (n == 1) return 0;
  PyErr_Format(PyExc_TypeError, "%s(): valores e uma coluna, de uma dimensao, nao de %ld", f->nome,
               n);
  return -1;
}

/* The class `nome` of the module `modulo` among the type of `x` and its
   bases, borrowed; NULL when it is none of them. By names: the module
   imports neither numpy nor pandas, which a column of theirs has imported. */
static PyTypeObject *classe_de(PyObject *x, const char *nome, const char *modulo) {
  PyObject *mro = Py_TYPE(x)->tp_mro;
  Py_ssize_t k;
  for (k = 0; mro != NULL && k < PyTuple_GET_SIZE(mro); ++k) {
    PyTypeObject *t = (PyTypeObject *)PyTuple_GET_ITEM(mro, k);
    const char *ponto = strrchr(t->tp_name, '.');
    PyObject *de_onde;
    int r;
    if (strcmp(ponto != NULL ? ponto + 1 : t->tp_name, nome) != 0) continue;
    de_onde = PyObject_GetAttrString((PyObject *)t, "__module__");
    if (de_onde == NULL) {
      PyErr_Clear();
      continue;
    }
    r = PyUnicode_Check(de_onde) && PyUnicode_CompareWithASCIIString(de_onde, modulo) == 0;
    Py_DECREF(de_onde);
    if (r) return t;
  }
  return NULL;
}

/* Where the answers go: a list, or a numpy array of bools (CONFERE) or of
   objects, written through its buffer, as a column given as an array or a
   Series is answered. */
struct destino {
  PyObject *lista;
  Py_ssize_t previsto;
  PyObject *array;
  Py_buffer vista;
};

/* An array of `n` answers, from numpy's empty(): 0, or -1 with the
   exception set. */
static int faz_array(struct destino *d, const struct pedido *p, Py_ssize_t n) {
  const char *tipo = p->resposta == CONFERE ? "?" : "O";
  const Py_ssize_t tamanho = p->resposta == CONFERE ? 1 : (Py_ssize_t)sizeof(PyObject *);
  PyObject *numpy = PyImport_ImportModule("numpy");
  if (numpy == NULL) return -1;
  d->array = PyObject_CallMethod(numpy, "empty", "ns", n, tipo);
  Py_DECREF(numpy);
  if (d->array == NULL) return -1;
  if (PyObject_GetBuffer(d->array, &d->vista, PyBUF_RECORDS) < 0) {
    Py_CLEAR(d->array);
    return -1;
  }
  if (d->vista.ndim == 1 && d->vista.itemsize == tamanho && d->vista.format != NULL &&
      strcmp(d->vista.format, tipo) == 0)
    return 0;
  PyBuffer_Release(&d->vista);
  Py_CLEAR(d->array);
  PyErr_SetString(PyExc_SystemError, "numpy.empty() deu um array de outra forma");
  return -1;
}

/* Answer `r` (a new reference, taken) as the k-th: 0, or -1 with the
   exception set. */
static int poe(struct destino *d, Py_ssize_t k, PyObject *r) {
  int erro;
  if (d->array != NULL) {
    char *item = (char *)d->vista.buf + k * d->vista.strides[0];
    if (d->vista.itemsize == 1) {
      *item = (char)(r == Py_True);
      Py_DECREF(r);
    } else {
      PyObject *antes = *(PyObject **)item;
      *(PyObject **)item = r;
      Py_XDECREF(antes);
    }
    return 0;
  }
  /* The length was a hint: past it, the list grows. */
  if (k < d->previsto) {
    PyList_SET_ITEM(d->lista, k, r);
    return 0;
  }
  erro = PyList_Append(d->lista, r);
  Py_DECREF(r);
  return erro;
}

/* A state's abbreviation, a str or bytes (either case), into `tipo`: its
   kind, 0 for one of no state; None, a float NaN or pandas.NA, a missing
   one, into `falta`. Anything else raises TypeError, naming its position
   in the column (-1 for a lone one). */
static int le_uf(const struct funcao *f, Py_ssize_t posicao, PyObject *x, int *tipo, int *falta) {
  const char *texto = NULL;
  Py_ssize_t n = 0;
  *tipo = 0;
  *falta = 0;
  if (PyUnicode_Check(x)) {
    texto = PyUnicode_AsUTF8AndSize(x, &n);
    if (texto == NULL) return -1;
  } else if (PyBytes_Check(x)) {
    texto = PyBytes_AS_STRING(x);
    n = PyBytes_GET_SIZE(x);
  } else if (x == Py_None || (PyFloat_Check(x) && isnan(PyFloat_AS_DOUBLE(x))) ||
             e_na_do_pandas(x)) {
    *falta = 1;
    return 0;
  } else {
    if (posicao < 0)
      PyErr_Format(PyExc_TypeError, "%s(): a uf e um str ou None, nao %.200s", f->nome,
                   Py_TYPE(x)->tp_name);
    else
      PyErr_Format(PyExc_TypeError, "%s(): uf %zd: a uf e um str ou None, nao %.200s", f->nome,
                   posicao, Py_TYPE(x)->tp_name);
    return -1;
  }
  /* The library reads up to a NUL, which no abbreviation holds. */
  if (strlen(texto) == (size_t)n) *tipo = documento_da_uf(texto);
  return 0;
}

/* The state of the value at `posicao`, for a column of states: its kind
   into `da_uf->tipo`, whether it is missing into `uf_falta`; -1 with an
   error set when the column is shorter or the state is no text. */
static int uf_da_posicao(const struct funcao *f, const struct pedido *p, Py_ssize_t posicao,
                         struct funcao *da_uf, int *uf_falta) {
  if (posicao >= PyTuple_GET_SIZE(p->ufs)) {
    PyErr_Format(PyExc_ValueError, "%s(): ufs tem %zd valores, e valores mais", f->nome,
                 PyTuple_GET_SIZE(p->ufs));
    return -1;
  }
  *da_uf = *f;
  return le_uf(f, posicao, PyTuple_GET_ITEM(p->ufs, posicao), &da_uf->tipo, uf_falta);
}

/* The answer for a value that is no number, under erros="coerce": not
   valid, nao_numero, no form. */
static PyObject *resposta_forcada(const struct pedido *p) {
  if (p->resposta == CONFERE) Py_RETURN_FALSE;
  if (p->resposta == DIAGNOSTICA) return Py_NewRef(nao_numero);
  return Py_NewRef(Py_None);
}

/* Under zeros=True, a text read as a number that lost its zeros: them put
   back into `reposto`, or marked as scientific notation. An int or a float
   has had its zeros put back already. */
static void repoe_zeros_do_texto(const struct funcao *f, PyObject *x, struct lido *l,
                                 char reposto[CONFERE_SAIDA_DOCUMENTO]) {
  if (l->texto == NULL || !(PyUnicode_Check(x) || PyBytes_Check(x))) return;
  switch (repoe_zeros(f->tipo, l->texto, reposto)) {
    case CONFERE_ZEROS_REPOSTOS:
      l->texto = reposto;
      break;
    case CONFERE_ZEROS_CIENTIFICO:
      l->texto = NULL;
      l->cientifico = 1;
      break;
    default:
      break;
  }
}

/* One value's answer. */
static PyObject *resposta(const struct funcao *f, const struct pedido *p, Py_ssize_t posicao,
                          PyObject *x) {
  const struct ficha_documento *d;
  /* cppcheck-suppress variableScope ; l.texto points into it until the end */
  char reposto[CONFERE_SAIDA_DOCUMENTO];
  char saida[CONFERE_SAIDA_DOCUMENTO];
  struct funcao da_uf;
  int uf_falta = p->uf_falta;
  struct lido l;
  PyObject *r;
  if (p->ufs != NULL) {
    if (uf_da_posicao(f, p, posicao, &da_uf, &uf_falta) < 0) return NULL;
    f = &da_uf;
  }
  d = ficha_do_documento(f->tipo);
  if (le_valor(f, posicao, x, &l) < 0) {
    libera(&l);
    if (!p->forcar ||
        !(PyErr_ExceptionMatches(PyExc_TypeError) || PyErr_ExceptionMatches(PyExc_ValueError)))
      return NULL;
    PyErr_Clear();
    return resposta_forcada(p);
  }
  if (p->zeros) repoe_zeros_do_texto(f, x, &l, reposto);
  if (p->ie && (uf_falta || d == NULL)) {
    /* No state: a missing one as a missing value; one of no abbreviation
       not valid, uf_desconhecida, as the library answers, but for a
       missing value. */
    const int falta = uf_falta || (l.texto == NULL && !l.cientifico);
    libera(&l);
    if (p->resposta == CONFERE) Py_RETURN_FALSE;
    if (falta) Py_RETURN_NONE;
    return palavra(CONFERE_UF_DESCONHECIDA);
  }
  if (p->resposta == CONFERE)
    r = Py_NewRef(confere_lido(d, &l) ? Py_True : Py_False);
  else if (p->resposta == DIAGNOSTICA)
    r = diagnostico_lido(d, &l);
  else if (l.texto != NULL && p->escreve(f->tipo, l.texto, saida))
    r = PyUnicode_FromString(saida);
  else
    r = Py_NewRef(Py_None);
  libera(&l);
  return r;
}

/* Every value of an array of objects' buffer. Each is held while it is
   read: reading an int may run Python code, which may change the array. */
static int coluna_de_objetos(const struct funcao *f, const struct pedido *p, struct destino *d,
                             const Py_buffer *vista) {
  Py_ssize_t k;
  for (k = 0; k < vista->shape[0]; ++k) {
    PyObject *x = *(PyObject *const *)((const char *)vista->buf + k * vista->strides[0]);
    PyObject *r;
    if (x == NULL) x = Py_None;
    Py_INCREF(x);
    r = resposta(f, p, k, x);
    Py_DECREF(x);
    if (r == NULL || poe(d, k, r) < 0) return -1;
  }
  return 0;
}

/* Every value of the iterable `valores`: 0, or -1 with the exception set. */
static int coluna_iteravel(const struct funcao *f, const struct pedido *p, struct destino *d,
                           PyObject *it) {
  Py_ssize_t posicao = 0;
  PyObject *x;
  while ((x = PyIter_Next(it)) != NULL) {
    /* The text may be the value's own: the value is kept until it is read. */
    PyObject *r = resposta(f, p, posicao, x);
    Py_DECREF(x);
    if (r == NULL || poe(d, posicao, r) < 0) return -1;
    ++posicao;
  }
  if (PyErr_Occurred() ||
      (posicao < d->previsto && PyList_SetSlice(d->lista, posicao, d->previsto, NULL) < 0))
    return -1;
  return 0;
}

/* The answers of an array as the column was given: a numpy array, or a
   pandas Series of the class `serie` with the index and name of `valores`. */
static PyObject *como_foi_dado(PyObject *array, PyTypeObject *serie, PyObject *valores) {
  PyObject *indice;
  PyObject *nome;
  PyObject *r = NULL;
  if (serie == NULL) return array;
  indice = PyObject_GetAttrString(valores, "index");
  nome = indice == NULL ? NULL : PyObject_GetAttrString(valores, "name");
  if (nome != NULL) {
    PyObject *args = PyTuple_Pack(1, array);
    PyObject *kw = Py_BuildValue("{sOsOsO}", "index", indice, "name", nome, "copy", Py_False);
    if (args != NULL && kw != NULL) r = PyObject_Call((PyObject *)serie, args, kw);
    Py_XDECREF(args);
    Py_XDECREF(kw);
  }
  Py_XDECREF(indice);
  Py_XDECREF(nome);
  Py_DECREF(array);
  return r;
}

/* The answers into an array made before them, its length known: for a
   pandas Series (of the class `serie`) or a numpy array. `vista` holds the
   values when `objetos`. */
static PyObject *coluna_em_array(const struct funcao *f, const struct pedido *p, PyObject *valores,
                                 PyTypeObject *serie, int objetos, Py_buffer *vista) {
  struct destino d = {NULL, 0, NULL, {0}};
  PyObject *sequencia = NULL;
  PyObject *it;
  int erro;
  if (!objetos) {
    PyObject *copia = como_lista(valores);
    sequencia = copia == NULL ? NULL : PySequence_Fast(copia, "valores");
    Py_XDECREF(copia);
    if (sequencia == NULL) return NULL;
  }
  erro = faz_array(&d, p, objetos ? vista->shape[0] : PySequence_Fast_GET_SIZE(sequencia));
  if (erro == 0 && objetos) {
    erro = coluna_de_objetos(f, p, &d, vista);
  } else if (erro == 0) {
    it = PyObject_GetIter(sequencia);
    erro = it == NULL ? -1 : coluna_iteravel(f, p, &d, it);
    Py_XDECREF(it);
  }
  if (objetos) PyBuffer_Release(vista);
  Py_XDECREF(sequencia);
  if (d.array == NULL) return NULL;
  PyBuffer_Release(&d.vista);
  if (erro < 0) {
    Py_DECREF(d.array);
    return NULL;
  }
  return como_foi_dado(d.array, serie, valores);
}

/* The answers as a list, for any other iterable. `vista` holds the values
   when `objetos`. */
static PyObject *coluna_em_lista(const struct funcao *f, const struct pedido *p, PyObject *valores,
                                 int objetos, Py_buffer *vista) {
  struct destino d = {NULL, 0, NULL, {0}};
  int erro;
  if (objetos) {
    d.previsto = vista->shape[0];
    d.lista = PyList_New(d.previsto);
    erro = d.lista == NULL ? -1 : coluna_de_objetos(f, p, &d, vista);
    PyBuffer_Release(vista);
  } else {
    PyObject *copia = como_lista(valores);
    PyObject *it;
    if (copia == NULL) return NULL;
    it = PyObject_GetIter(copia);
    d.previsto = it == NULL ? -1 : PyObject_LengthHint(copia, 0);
    Py_DECREF(copia);
    if (it == NULL) return NULL;
    d.lista = d.previsto < 0 ? NULL : PyList_New(d.previsto);
    erro = d.lista == NULL ? -1 : coluna_iteravel(f, p, &d, it);
    Py_DECREF(it);
  }
  if (erro < 0) Py_CLEAR(d.lista);
  return d.lista;
}

/* Every value of `valores` answered as `p` asks: a pandas Series for a
   Series, a numpy array for an array, a list for any other iterable. */
static PyObject *coluna(const struct funcao *f, const struct pedido *p, PyObject *valores) {
  PyTypeObject *serie = NULL;
  Py_buffer vista;
  int objetos;
  if (!PyList_CheckExact(valores) && !PyTuple_CheckExact(valores)) {
    serie = classe_de(valores, "Series", "pandas.core.series");
    if (uma_dimensao(f, valores) < 0) return NULL;
  }
  objetos = vista_de_objetos(valores, &vista);
  if (objetos < 0) return NULL;
  if (serie != NULL || classe_de(valores, "ndarray", "numpy") != NULL)
    return coluna_em_array(f, p, valores, serie, objetos, &vista);
  return coluna_em_lista(f, p, valores, objetos, &vista);
}

/* A column function of one kind: its one positional argument, the values. */
static PyObject *coluna_de_um(const struct funcao *f, enum resposta resposta, PyObject *const *args,
                              Py_ssize_t n, PyObject *nomes) {
  struct pedido p = {resposta, NULL, 0, 0, 0, 0, NULL};
  if (n != 1) return PyErr_Format(PyExc_TypeError, "%s(): toma 1 argumento, nao %zd", f->nome, n);
  if (le_opcoes(f, args, n, nomes, &p) < 0) return NULL;
  return coluna(f, &p, args[0]);
}

/* A column function of a kind by name: the kind's name, then the values. */
static PyObject *coluna_por_nome(const char *nome, enum resposta resposta,
                                 int (*escreve)(int, const char *, char *), PyObject *const *args,
                                 Py_ssize_t n, PyObject *nomes) {
  struct funcao f = {nome, 0, 0};
  struct pedido p = {resposta, escreve, 0, 0, 0, 0, NULL};
  if (por_nome(&f, args, n) < 0 || le_opcoes(&f, args, n, nomes, &p) < 0) return NULL;
  return coluna(&f, &p, args[1]);
}

static PyObject *py_confere_cpf_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_de_um(&f_confere_cpf_coluna, CONFERE, a, n, k);
}
static PyObject *py_confere_cnpj_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n,
                                        PyObject *k) {
  (void)m;
  return coluna_de_um(&f_confere_cnpj_coluna, CONFERE, a, n, k);
}
static PyObject *py_diagnostica_cpf_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n,
                                           PyObject *k) {
  (void)m;
  return coluna_de_um(&f_diagnostica_cpf_coluna, DIAGNOSTICA, a, n, k);
}
static PyObject *py_diagnostica_cnpj_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n,
                                            PyObject *k) {
  (void)m;
  return coluna_de_um(&f_diagnostica_cnpj_coluna, DIAGNOSTICA, a, n, k);
}
static PyObject *py_confere_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_por_nome("confere_coluna", CONFERE, NULL, a, n, k);
}
static PyObject *py_diagnostica_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_por_nome("diagnostica_coluna", DIAGNOSTICA, NULL, a, n, k);
}
static PyObject *py_compacta_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_por_nome("compacta_coluna", ESCREVE, compacta_documento, a, n, k);
}
static PyObject *py_formata_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_por_nome("formata_coluna", ESCREVE, formata_documento, a, n, k);
}

/* ---- State registrations, the kind by the state's abbreviation ---- */

/* confere_ie(uf, valor) and diagnostica_ie(uf, valor): one value, answered
   as a column's. */
static PyObject *um_ie(const char *nome, enum resposta pede, PyObject *const *args, Py_ssize_t n) {
  struct funcao f = {nome, 0, 0};
  struct pedido p = {pede, NULL, 0, 0, 1, 0, NULL};
  if (n != 2) return PyErr_Format(PyExc_TypeError, "%s(): toma 2 argumentos, nao %zd", nome, n);
  if (le_uf(&f, -1, args[0], &f.tipo, &p.uf_falta) < 0) return NULL;
  return resposta(&f, &p, -1, args[1]);
}

/* confere_ie_coluna(ufs, valores) and diagnostica_ie_coluna(ufs, valores):
   ufs one abbreviation for every value, or a column as long as valores,
   read by position. */
static PyObject *coluna_ie(const char *nome, enum resposta resposta, PyObject *const *args,
                           Py_ssize_t n, PyObject *nomes) {
  struct funcao f = {nome, 0, 0};
  struct pedido p = {resposta, NULL, 0, 0, 1, 0, NULL};
  PyObject *copia;
  PyObject *r;
  Py_ssize_t quantos;
  if (n != 2) return PyErr_Format(PyExc_TypeError, "%s(): toma 2 argumentos, nao %zd", nome, n);
  if (le_opcoes(&f, args, n, nomes, &p) < 0) return NULL;
  if (PyUnicode_Check(args[0]) || PyBytes_Check(args[0]) || args[0] == Py_None ||
      PyFloat_Check(args[0]) || e_na_do_pandas(args[0])) {
    if (le_uf(&f, -1, args[0], &f.tipo, &p.uf_falta) < 0) return NULL;
    return coluna(&f, &p, args[1]);
  }
  /* A tuple of its own: reading a value may run Python code, which could
     change a list of the caller's. */
  copia = como_lista(args[0]);
  if (copia == NULL) return NULL;
  p.ufs = PySequence_Tuple(copia);
  Py_DECREF(copia);
  if (p.ufs == NULL) return NULL;
  /* Lengths known before the values are read are held to each other then;
     an iterable's after. */
  quantos = PyObject_Length(args[1]);
  if (quantos < 0) PyErr_Clear();
  r = quantos < 0 || quantos == PyTuple_GET_SIZE(p.ufs) ? coluna(&f, &p, args[1]) : NULL;
  if (r != NULL) quantos = PyObject_Length(r);
  if (r != NULL && quantos < 0) Py_CLEAR(r);
  if (quantos >= 0 && quantos != PyTuple_GET_SIZE(p.ufs)) {
    Py_CLEAR(r);
    PyErr_Format(PyExc_ValueError, "%s(): ufs tem %zd valores, e valores %zd", nome,
                 PyTuple_GET_SIZE(p.ufs), quantos);
  }
  Py_DECREF(p.ufs);
  return r;
}

static PyObject *py_confere_ie(PyObject *m, PyObject *const *a, Py_ssize_t n) {
  (void)m;
  return um_ie("confere_ie", CONFERE, a, n);
}
static PyObject *py_diagnostica_ie(PyObject *m, PyObject *const *a, Py_ssize_t n) {
  (void)m;
  return um_ie("diagnostica_ie", DIAGNOSTICA, a, n);
}
static PyObject *py_confere_ie_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n, PyObject *k) {
  (void)m;
  return coluna_ie("confere_ie_coluna", CONFERE, a, n, k);
}
static PyObject *py_diagnostica_ie_coluna(PyObject *m, PyObject *const *a, Py_ssize_t n,
                                          PyObject *k) {
  (void)m;
  return coluna_ie("diagnostica_ie_coluna", DIAGNOSTICA, a, n, k);
}

/* ---- The module ---- */

/* What a value may be, in every function's help. */
#define VALOR                                                                      \
  "The value may be a str or bytes, whose punctuation and labels are skipped;\n"   \
  "an int (or numpy integer) that lost its leading zeros, read left-padded\n"      \
  "with zeros; a float, as pandas stores an integer column with a missing\n"       \
  "value: a whole one is read as that integer, and one past 2**53, which cannot\n" \
  "hold every digit, is a number in scientific notation whose digits are lost\n"   \
  "(no number; its reason 'notacao_cientifica'); or None, a float NaN or\n"        \
  "pandas.NA, a missing value. A float with a fraction or a negative number\n"     \
  "raises ValueError, any other type TypeError.\n"

/* What the kind's name may be, in the help of the functions that take it. */
#define TIPO                                                                    \
  "tipo names the kind: one of DOCUMENTOS, the library's kinds, its case not\n" \
  "mattering; another name raises ValueError.\n"

PyDoc_STRVAR(doc_confere_cpf,
             "confere_cpf($module, valor, /)\n--\n\n"
             "Whether valor holds a valid CPF number: eleven digits, not all the same,\n"
             "the last two the modulo-11 check digits of the others. False for a\n"
             "missing value.\n\n" VALOR
             "\n"
             "    >>> confere_cpf('123.456.789-09')\n    True\n"
             "    >>> confere_cpf('123.456.789-00')\n    False\n"
             "    >>> confere_cpf(191)  # 000.000.001-91\n    True\n"
             "    >>> confere_cpf(None)\n    False\n");

PyDoc_STRVAR(doc_confere_cnpj,
             "confere_cnpj($module, valor, /)\n--\n\n"
             "Whether valor holds a valid CNPJ, of digits alone or alphanumeric:\n"
             "fourteen characters, the first twelve digits or letters 'A' to 'Z'\n"
             "(lowercase read as uppercase), the last two their check digits. False\n"
             "for a missing value.\n\n" VALOR
             "\n"
             "    >>> confere_cnpj('11.222.333/0001-81')\n    True\n"
             "    >>> confere_cnpj('12.ABC.345/01DE-35')\n    True\n"
             "    >>> confere_cnpj('12.ABC.345/01DE-36')\n    False\n");

PyDoc_STRVAR(doc_diagnostica_cpf,
             "diagnostica_cpf($module, valor, /)\n--\n\n"
             "Why valor is or is not a valid CPF number, the first that applies:\n"
             "'valido', 'poucos_digitos', 'muitos_digitos', 'digitos_iguais',\n"
             "'primeiro_digito', 'segundo_digito'; 'notacao_cientifica' for a float\n"
             "that lost digits. None for a missing value.\n\n" VALOR
             "\n"
             "    >>> diagnostica_cpf('123.456.789-00')\n    'segundo_digito'\n"
             "    >>> diagnostica_cpf(1234567890)  # 012.345.678-90\n    'valido'\n");

PyDoc_STRVAR(doc_diagnostica_cnpj,
             "diagnostica_cnpj($module, valor, /)\n--\n\n"
             "Why valor is or is not a valid CNPJ, the first that applies: 'valido',\n"
             "'poucos_digitos', 'muitos_digitos', 'digitos_iguais',\n"
             "'letra_no_verificador', 'primeiro_digito', 'segundo_digito';\n"
             "'notacao_cientifica' for a float that lost digits. None for a missing\n"
             "value.\n\n" VALOR
             "\n"
             "    >>> diagnostica_cnpj('12.ABC.345/01DE-3X')\n    'letra_no_verificador'\n"
             "    >>> diagnostica_cnpj('CNPJ 11.222.333/0001-81')\n    'muitos_digitos'\n");

PyDoc_STRVAR(doc_compacta_cpf,
             "compacta_cpf($module, valor, /)\n--\n\n"
             "The eleven digits of valor, bare; None when it holds another number of\n"
             "digits, or is missing. Whether they are valid is confere_cpf's question.\n\n" VALOR
             "\n"
             "    >>> compacta_cpf('CPF: 123.456.789-09')\n    '12345678909'\n");

PyDoc_STRVAR(doc_formata_cpf,
             "formata_cpf($module, valor, /)\n--\n\n"
             "The eleven digits of valor as ddd.ddd.ddd-dd; None when it holds another\n"
             "number of digits, or is missing.\n\n" VALOR
             "\n"
             "    >>> formata_cpf(12345678909)\n    '123.456.789-09'\n");

PyDoc_STRVAR(doc_mascara_cpf,
             "mascara_cpf($module, valor, /)\n--\n\n"
             "The number of valor with only its fourth to ninth digits shown, as\n"
             "public records show it; None when it holds another number of digits, or\n"
             "is missing.\n\n" VALOR
             "\n"
             "    >>> mascara_cpf('123.456.789-09')\n    '***.456.789-**'\n");

PyDoc_STRVAR(doc_calcula_digitos,
             "calcula_digitos(base, /)\ncalcula_digitos(tipo, base, /)\n\n"
             "The check digits of base, the characters of a number of the kind tipo\n"
             "before them; None when it holds another number of characters, or is\n"
             "missing. An int is padded to the base's characters. Without tipo, the\n"
             "CPF's: the two check digits of nine digits.\n\n" TIPO VALOR
             "\n"
             "    >>> calcula_digitos('123.456.789')\n    '09'\n"
             "    >>> calcula_digitos(1)  # 000.000.001\n    '91'\n"
             "    >>> calcula_digitos('cnpj', '12.ABC.345/01DE')\n    '35'\n"
             "    >>> calcula_digitos('cnpj', 191)  # 00.000.000/0191\n    '00'\n");

PyDoc_STRVAR(doc_regiao_cpf,
             "regiao_cpf($module, valor, /)\n--\n\n"
             "The states of the fiscal region that first issued the number of valor,\n"
             "which its ninth digit tells, in alphabetical order; None when it holds\n"
             "another number of digits than eleven, or is missing. It says nothing of\n"
             "where the person lives now.\n\n" VALOR
             "\n"
             "    >>> regiao_cpf('123.456.789-09')\n    'PR SC'\n");

PyDoc_STRVAR(doc_compacta_cnpj,
             "compacta_cnpj($module, valor, /)\n--\n\n"
             "The fourteen characters of valor, bare and uppercase; None when it holds\n"
             "another number of characters, or is missing.\n\n" VALOR
             "\n"
             "    >>> compacta_cnpj('12.abc.345/01de-35')\n    '12ABC34501DE35'\n");

PyDoc_STRVAR(doc_formata_cnpj,
             "formata_cnpj($module, valor, /)\n--\n\n"
             "The fourteen characters of valor as cc.ccc.ccc/cccc-dd; None when it\n"
             "holds another number of characters, or is missing.\n\n" VALOR
             "\n"
             "    >>> formata_cnpj('12ABC34501DE35')\n    '12.ABC.345/01DE-35'\n"
             "    >>> formata_cnpj(11222333000181)\n    '11.222.333/0001-81'\n");

PyDoc_STRVAR(doc_calcula_digitos_cnpj,
             "calcula_digitos_cnpj($module, base, /)\n--\n\n"
             "The two check digits of the twelve characters of base; None when it\n"
             "holds another number of characters, or is missing. An int is padded to\n"
             "twelve.\n\n" VALOR
             "\n"
             "    >>> calcula_digitos_cnpj('12.ABC.345/01DE')\n    '35'\n");

PyDoc_STRVAR(doc_tipo_documento,
             "tipo_documento($module, valor, /)\n--\n\n"
             "Which valid number valor holds: 'cpf', 'cnpj', or None when it is\n"
             "neither, or is missing. A text valid as both is a CPF. An int of up to\n"
             "eleven digits is padded to eleven, a longer one to fourteen.\n\n" VALOR
             "\n"
             "    >>> tipo_documento('123.456.789-09')\n    'cpf'\n"
             "    >>> tipo_documento('12.ABC.345/01DE-35')\n    'cnpj'\n"
             "    >>> tipo_documento('123.456.789-00') is None\n    True\n");

PyDoc_STRVAR(doc_gera_cpf,
             "gera_cpf($module, /, semente, regiao=0)\n--\n\n"
             "A valid CPF number, bare, for tests and sample data, made from the int\n"
             "semente alone: the same for the same seed everywhere. regiao 0 gives a\n"
             "number of any fiscal region, 1 to 10 one of that region (its ninth\n"
             "digit; region 10 is the digit 0); another raises ValueError. Different\n"
             "seeds give different numbers up to 999,999,990 seeds for region 0 and\n"
             "99,999,999 for the others; a larger seed is taken modulo that count.\n\n"
             "    >>> gera_cpf(0)\n    '93765365335'\n"
             "    >>> gera_cpf(1, regiao=8)\n    '87638965833'\n");

PyDoc_STRVAR(doc_gera_cnpj,
             "gera_cnpj($module, /, semente, alfanumerico=False)\n--\n\n"
             "A valid CNPJ, bare, for tests and sample data: the branch 0001 and a\n"
             "root made from the int semente alone, the same for the same seed\n"
             "everywhere; of digits, or with at least one letter when alfanumerico is\n"
             "true. Different seeds give different roots up to 100,000,000 seeds for\n"
             "roots of digits and 4,294,967,296 for the others; a larger seed is taken\n"
             "modulo that count.\n\n"
             "    >>> gera_cnpj(0)\n    '48806446000134'\n"
             "    >>> gera_cnpj(0, alfanumerico=True)\n    '3F0I4SQY000192'\n");

PyDoc_STRVAR(doc_confere,
             "confere($module, tipo, valor, /)\n--\n\n"
             "Whether valor holds a valid number of the kind tipo, as the kind's own\n"
             "function answers (confere_cpf, confere_cnpj). False for a missing value.\n\n" TIPO
             "\n" VALOR
             "\n"
             "    >>> confere('cpf', '123.456.789-09')\n    True\n"
             "    >>> confere('CNPJ', '12.ABC.345/01DE-35')\n    True\n"
             "    >>> confere('cpf', 191)  # 000.000.001-91\n    True\n"
             "    >>> confere('cpf', 1e300)\n    False\n");

PyDoc_STRVAR(doc_diagnostica,
             "diagnostica($module, tipo, valor, /)\n--\n\n"
             "Why valor is or is not a valid number of the kind tipo, the first reason\n"
             "that applies, in the library's words ('valido', 'poucos_digitos',\n"
             "'segundo_digito', ...); 'notacao_cientifica' for a float that lost\n"
             "digits. None for a missing value.\n\n" TIPO "\n" VALOR
             "\n"
             "    >>> diagnostica('cpf', '123.456.789-00')\n    'segundo_digito'\n"
             "    >>> diagnostica('cnpj', '12.ABC.345/01DE-3X')\n    'letra_no_verificador'\n"
             "    >>> diagnostica('cpf', 12345678909.0)\n    'valido'\n"
             "    >>> diagnostica('cpf', 1e300)\n    'notacao_cientifica'\n");

PyDoc_STRVAR(doc_compacta,
             "compacta($module, tipo, valor, /)\n--\n\n"
             "The characters of valor, bare and uppercase; None when it holds another\n"
             "number of characters than the kind tipo has, or is missing. Whether they\n"
             "are valid is confere's question.\n\n" TIPO "\n" VALOR
             "\n"
             "    >>> compacta('cpf', 'CPF: 123.456.789-09')\n    '12345678909'\n"
             "    >>> compacta('cnpj', '12.abc.345/01de-35')\n    '12ABC34501DE35'\n"
             "    >>> compacta('cpf', 191)\n    '00000000191'\n");

PyDoc_STRVAR(doc_formata,
             "formata($module, tipo, valor, /)\n--\n\n"
             "The characters of valor in the written form of the kind tipo; None when\n"
             "it holds another number of characters than the kind has, or is missing.\n\n" TIPO
             "\n" VALOR
             "\n"
             "    >>> formata('cpf', 12345678909)\n    '123.456.789-09'\n"
             "    >>> formata('cnpj', '12ABC34501DE35')\n    '12.ABC.345/01DE-35'\n");

PyDoc_STRVAR(doc_gera,
             "gera($module, tipo, semente, /)\n--\n\n"
             "A valid number of the kind tipo, bare, for tests and sample data, made\n"
             "from the int semente alone: the same for the same seed everywhere. Seeds\n"
             "below 2**32 give what the kind's own function gives (gera_cpf of region\n"
             "0, gera_cnpj of digits); a larger seed is taken modulo 2**32.\n\n" TIPO
             "\n"
             "    >>> gera('cpf', 0)\n    '93765365335'\n"
             "    >>> gera('cnpj', 0)\n    '48806446000134'\n");

/* What the column functions take and give. */
#define COLUNA                                                                    \
  "valores is any iterable: a list, a tuple, a generator, a numpy array, a\n"     \
  "pandas Series. Each value is read as by the function of one value, and an\n"   \
  "error names the value's position. The answer has as many values, as the\n"     \
  "column was given: a pandas Series with the index and name of valores when\n"   \
  "it is a Series, a numpy array when it is one, a list otherwise; of bools\n"    \
  "for the checks, of str and None for the others. Neither numpy nor pandas\n"    \
  "is imported for a column that is not theirs.\n\n"                              \
  "zeros=True reads a text that is a number a spreadsheet stored as a number\n"   \
  "as an int is read, its leading zeros put back by the library's rule: '191'\n"  \
  "and '1234567890,0' are whole numbers, '1,12223E+13' has lost its digits\n"     \
  "('notacao_cientifica'). erros='coerce' answers for a value that cannot be a\n" \
  "number (1.5, -5, a list) instead of raising: not valid, None, and the\n"       \
  "reason 'nao_numero', which is this module's word, not one of the\n"            \
  "library's.\n\n"

/* A column function's signature: its positional arguments, then the
   keywords. */
#define OPCOES ", /, *, zeros=False, erros='raise')\n--\n\n"

PyDoc_STRVAR(doc_confere_cpf_coluna,
             "confere_cpf_coluna($module, valores" OPCOES
             "confere_cpf of every value of valores, in one call.\n\n" COLUNA
             "    df['cpf_ok'] = confere_cpf_coluna(df['cpf'])\n\n"
             "    >>> confere_cpf_coluna(['123.456.789-09', None, float('nan')])\n"
             "    [True, False, False]\n"
             "    >>> confere_cpf_coluna(['191', '191', 1.5], zeros=True, erros='coerce')\n"
             "    [True, True, False]\n");

PyDoc_STRVAR(doc_confere_cnpj_coluna,
             "confere_cnpj_coluna($module, valores" OPCOES
             "confere_cnpj of every value of valores, in one call.\n\n" COLUNA
             "    df['cnpj_ok'] = confere_cnpj_coluna(df['cnpj'])\n\n"
             "    >>> confere_cnpj_coluna(['12.ABC.345/01DE-35', 11222333000181])\n"
             "    [True, True]\n");

PyDoc_STRVAR(doc_diagnostica_cpf_coluna,
             "diagnostica_cpf_coluna($module, valores" OPCOES
             "diagnostica_cpf of every value of valores, in one call.\n\n" COLUNA
             "    df['motivo'] = diagnostica_cpf_coluna(df['cpf'])\n\n"
             "    >>> diagnostica_cpf_coluna(['123.456.789-00', None])\n"
             "    ['segundo_digito', None]\n");

PyDoc_STRVAR(doc_diagnostica_cnpj_coluna,
             "diagnostica_cnpj_coluna($module, valores" OPCOES
             "diagnostica_cnpj of every value of valores, in one call.\n\n" COLUNA
             "    df['motivo'] = diagnostica_cnpj_coluna(df['cnpj'])\n\n"
             "    >>> diagnostica_cnpj_coluna(['12.ABC.345/01DE-36'])\n"
             "    ['segundo_digito']\n");

PyDoc_STRVAR(doc_confere_coluna,
             "confere_coluna($module, tipo, valores" OPCOES
             "confere(tipo, valor) of every value of valores, in one call.\n\n" TIPO "\n" COLUNA
             "    df['ok'] = confere_coluna('cnpj', df['cnpj'])\n"
             "    df[~confere_coluna('cpf', df['cpf'], zeros=True)]  # the invalid rows\n\n"
             "    >>> confere_coluna('cpf', ['123.456.789-09', None, 191.0])\n"
             "    [True, False, True]\n");

PyDoc_STRVAR(doc_diagnostica_coluna,
             "diagnostica_coluna($module, tipo, valores" OPCOES
             "diagnostica(tipo, valor) of every value of valores, in one call.\n\n" TIPO "\n" COLUNA
             "    df['motivo'] = diagnostica_coluna('cpf', df['cpf'])\n\n"
             "    >>> diagnostica_coluna('cnpj', ['12.ABC.345/01DE-36', float('nan'), 1e300])\n"
             "    ['segundo_digito', None, 'notacao_cientifica']\n"
             "    >>> diagnostica_coluna('cpf', ['1234567890,0', '1,12223E+13'], zeros=True)\n"
             "    ['valido', 'notacao_cientifica']\n"
             "    >>> diagnostica_coluna('cpf', ['123.456.789-09', 1.5], erros='coerce')\n"
             "    ['valido', 'nao_numero']\n");

PyDoc_STRVAR(doc_compacta_coluna,
             "compacta_coluna($module, tipo, valores" OPCOES
             "compacta(tipo, valor) of every value of valores, in one call: None where\n"
             "it has another number of characters than the kind, is missing, or, with\n"
             "erros='coerce', is no number.\n\n" TIPO "\n" COLUNA
             "    df['cpf'] = compacta_coluna('cpf', df['cpf'], zeros=True)\n\n"
             "    >>> compacta_coluna('cpf', ['123.456.789-09', '191', None], zeros=True)\n"
             "    ['12345678909', '00000000191', None]\n");

PyDoc_STRVAR(doc_formata_coluna,
             "formata_coluna($module, tipo, valores" OPCOES
             "formata(tipo, valor) of every value of valores, in one call: None where\n"
             "it has another number of characters than the kind, is missing, or, with\n"
             "erros='coerce', is no number.\n\n" TIPO "\n" COLUNA
             "    >>> formata_coluna('cnpj', ['12abc34501de35', 191, 'x'])\n"
             "    ['12.ABC.345/01DE-35', '00.000.000/0001-91', None]\n");

PyDoc_STRVAR(doc_confere_ie,
             "confere_ie($module, uf, valor, /)\n--\n\n"
             "Whether valor holds a valid state registration (inscricao estadual) of\n"
             "the state whose abbreviation uf is, in either case: the kind 'ie_' and\n"
             "the abbreviation, an int padded to its width. False for an abbreviation\n"
             "of no state, a missing uf (None) and a missing value.\n\n" VALOR
             "\n"
             "    >>> confere_ie('SP', '110.042.490.114')\n    True\n"
             "    >>> confere_ie('mg', 623079040081)  # 062.307.904/0081\n    True\n"
             "    >>> confere_ie('XX', '110.042.490.114')\n    False\n");

PyDoc_STRVAR(doc_diagnostica_ie,
             "diagnostica_ie($module, uf, valor, /)\n--\n\n"
             "Why valor is or is not a valid state registration of the state uf: the\n"
             "kind's reason, 'inicio_invalido' for a prefix or range not the state's;\n"
             "'uf_desconhecida' for an abbreviation of no state. None for a missing\n"
             "uf or value.\n\n" VALOR
             "\n"
             "    >>> diagnostica_ie('RR', '25006628-1')\n    'inicio_invalido'\n"
             "    >>> diagnostica_ie('BR', '123456-63')\n    'uf_desconhecida'\n");

/* What the state registrations' column functions take besides COLUNA's. */
#define UFS                                                                    \
  "ufs is one abbreviation for every value, or a column of them as long as\n"  \
  "valores (any iterable; read by position, a Series' index not looked at):\n" \
  "each value is read for the state beside it. Columns of different lengths\n" \
  "raise ValueError; an abbreviation that is neither a str nor missing\n"      \
  "TypeError, whatever erros says.\n\n"

PyDoc_STRVAR(
    doc_confere_ie_coluna,
    "confere_ie_coluna($module, ufs, valores" OPCOES
    "confere_ie() of every value of a column, each of its state.\n\n" UFS COLUNA
    "    df['ie_ok'] = confere_ie_coluna(df['uf'], df['ie'])\n\n"
    "    >>> confere_ie_coluna(['SP', 'mg', 'XX'], ['110.042.490.114', 623079040081, '1'])\n"
    "    [True, True, False]\n");

PyDoc_STRVAR(doc_diagnostica_ie_coluna,
             "diagnostica_ie_coluna($module, ufs, valores" OPCOES
             "diagnostica_ie() of every value of a column, each of its state.\n\n" UFS COLUNA
             "    df['motivo'] = diagnostica_ie_coluna(df['uf'], df['ie'])\n\n"
             "    >>> diagnostica_ie_coluna('BA', ['123456-63', None, '1234'])\n"
             "    ['valido', None, 'poucos_digitos']\n");

#define UM(nome) \
  { #nome, py_##nome, METH_O, doc_##nome }
/* A function of a kind by name. */
#define DOIS(nome) \
  { #nome, (PyCFunction)(void (*)(void))py_##nome, METH_FASTCALL, doc_##nome }
/* A column function, which takes keywords too. */
#define COL(nome) \
  { #nome, (PyCFunction)(void (*)(void))py_##nome, METH_FASTCALL | METH_KEYWORDS, doc_##nome }

static PyMethodDef metodos[] = {UM(confere_cpf),
                                UM(confere_cnpj),
                                UM(diagnostica_cpf),
                                UM(diagnostica_cnpj),
                                UM(compacta_cpf),
                                UM(formata_cpf),
                                UM(mascara_cpf),
                                DOIS(calcula_digitos),
                                UM(regiao_cpf),
                                UM(compacta_cnpj),
                                UM(formata_cnpj),
                                UM(calcula_digitos_cnpj),
                                UM(tipo_documento),
                                {"gera_cpf", (PyCFunction)(void (*)(void))py_gera_cpf,
                                 METH_VARARGS | METH_KEYWORDS, doc_gera_cpf},
                                {"gera_cnpj", (PyCFunction)(void (*)(void))py_gera_cnpj,
                                 METH_VARARGS | METH_KEYWORDS, doc_gera_cnpj},
                                COL(confere_cpf_coluna),
                                COL(confere_cnpj_coluna),
                                COL(diagnostica_cpf_coluna),
                                COL(diagnostica_cnpj_coluna),
                                DOIS(confere),
                                DOIS(diagnostica),
                                DOIS(compacta),
                                DOIS(formata),
                                DOIS(gera),
                                COL(confere_coluna),
                                COL(diagnostica_coluna),
                                COL(compacta_coluna),
                                COL(formata_coluna),
                                DOIS(confere_ie),
                                DOIS(diagnostica_ie),
                                COL(confere_ie_coluna),
                                COL(diagnostica_ie_coluna),
                                {NULL, NULL, 0, NULL}};

PyDoc_STRVAR(doc_modulo,
             "The check of Brazilian document numbers (CPF, CNPJ), in C.\n\n"
             "One function for each of the C library's (confere_digitos(3)); the same\n"
             "for any kind the library knows, named by the kind (DOCUMENTOS):\n"
             "confere, diagnostica, compacta, formata, calcula_digitos, gera; and the\n"
             "check of a whole column in one call:\n\n"
             "    >>> import confere_digitos as c\n"
             "    >>> c.confere_cpf('123.456.789-09'), c.confere_cnpj('12.ABC.345/01DE-35')\n"
             "    (True, True)\n"
             "    >>> c.diagnostica_cpf('123.456.789-00')\n    'segundo_digito'\n"
             "    >>> c.confere('cnpj', '11.222.333/0001-81')\n    True\n\n"
             "With pandas:\n\n"
             "    df['cpf_ok'] = c.confere_cpf_coluna(df['cpf'])\n"
             "    df['cnpj_ok'] = c.confere_coluna('cnpj', df['cnpj'])\n\n"
             "Values may be str, bytes, int (left-padded with zeros), an integral\n"
             "float, or missing (None, NaN): see help(confere_digitos.confere_cpf).\n");

static struct PyModuleDef modulo = {
    PyModuleDef_HEAD_INIT, "confere_digitos", doc_modulo, -1, metodos, NULL, NULL, NULL, NULL};

/* The kinds' names, from the table's first row until nome_do_documento
   knows no more. */
static PyObject *faz_documentos(void) {
  Py_ssize_t t;
  Py_ssize_t quantos = 0;
  PyObject *nomes;
  while (nome_do_documento((int)quantos + 1) != NULL) ++quantos;
  nomes = PyTuple_New(quantos);
  for (t = 0; nomes != NULL && t < quantos; ++t) {
    PyObject *nome = PyUnicode_InternFromString(nome_do_documento((int)t + 1));
    if (nome == NULL)
      Py_CLEAR(nomes);
    else
      PyTuple_SET_ITEM(nomes, t, nome);
  }
  return nomes;
}

PyMODINIT_FUNC PyInit_confere_digitos(void) {
  int d;
  PyObject *m;
  for (d = 0; d < CONFERE_MOTIVOS; ++d) {
    if (palavras[d] != NULL) continue;
    palavras[d] = PyUnicode_InternFromString(nome_diagnostico(d));
    if (palavras[d] == NULL) return NULL;
  }
  if (documentos == NULL && (documentos = faz_documentos()) == NULL) return NULL;
  if (nao_numero == NULL && (nao_numero = PyUnicode_InternFromString("nao_numero")) == NULL)
    return NULL;
  m = PyModule_Create(&modulo);
  if (m == NULL) return NULL;
  if (PyModule_AddStringConstant(m, "__version__", CONFERE_VERSAO) < 0 ||
      PyModule_AddObjectRef(m, "DOCUMENTOS", documentos) < 0) {
    Py_DECREF(m);
    return NULL;
  }
  return m;
}
