#pragma once

// The records of one input, found as its bytes come in, in whatever pieces
// they come: each line, or one field of each CSV record. A record is judged
// on its whole text however long it is, yet nothing grows with it: what the
// verdict needs is, for each alphabet the kinds read (digits; letters and
// digits), the first characters of it that a number of any kind can hold and
// how many there are, and what is shown is its first bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "documentos_interno.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A path that most records never take, kept out of the reading loop; and
// the steps of that loop, kept in it.
#if defined(__GNUC__)
#define LEITOR_RARO __attribute__((noinline, cold))
#define LEITOR_NO_LACO __attribute__((always_inline)) inline
#else
#define LEITOR_RARO
#define LEITOR_NO_LACO inline
#endif

// The bytes of a record's text that are kept to be shown; a longer text is
// shown cut.
inline constexpr std::size_t max_mostrado = 255;

// The check's block, in which a short line is judged in place, and the most
// characters a number of any kind has.
inline constexpr std::size_t bloco = CONFERE_BLOCO;
inline constexpr std::size_t tamanho_maximo = CONFERE_TAMANHO_MAXIMO;

// The characters a kind reads: digits alone, or letters and digits.
inline constexpr int alfabetos = 2;
inline int alfabeto(const ficha_documento &f) { return f.alfanumerico != 0 ? 1 : 0; }

// The most columns checked at once.
inline constexpr int max_colunas = 32;

// The kinds a record may be, in the order given: one valid as any of them
// passes.
struct tipos_lidos {
  int tipos[CONFERE_TIPOS];
  const ficha_documento *fichas[CONFERE_TIPOS];
  int n_tipos;
};

// Which records, set once from the command line.
struct regras_leitor {
  // 0: each line is a record; N: the N-th field of each CSV record, of the
  // kinds below, when no columns are listed.
  std::uint64_t campo = 0;
  // CSV: the fields checked, by number, increasing, each with its kinds
  // (poe_colunas).
  int n_colunas = 0;
  std::uint64_t campos[max_colunas] = {};
  tipos_lidos tipos_coluna[max_colunas] = {};
  // CSV: every field is a record, of the kinds below; `coluna` says which.
  bool todos_os_campos = false;
  // CSV: with `cabecalho`, the header's fields are handed over too, each
  // marked, and then its end (a record with `campo` 0), after which the
  // columns may be set anew.
  bool le_cabecalho = false;
  char separador = ',';
  bool cabecalho = false;  // the first record of each input is skipped
  // The kinds a record may be, in the order given: one valid as any of
  // them passes. Set by poe_tipo; a CPF by default.
  int tipos[CONFERE_TIPOS] = {CONFERE_CPF};
  const ficha_documento *fichas[CONFERE_TIPOS] = {ficha_do_documento(CONFERE_CPF)};
  int n_tipos = 1;
  // A number that lost its leading zeros (as repoe_zeros reads it) is read
  // with them put back.
  bool zeros = false;
  bool pula_vazios = false;  // records of blanks alone are skipped, and counted
  // CSV, one column: the field holding each record's state, whose
  // registration the column's number is judged as (0: none). The column's
  // kinds are then every state's, which the characters are counted for; the
  // verdict waits for the record's end, where both fields are known.
  std::uint64_t campo_uf = 0;
};

// One record, handed to the caller as soon as it ends; the text lives until
// the caller returns.
struct registro {
  std::uint64_t linha;     // where it starts, from 1
  const char *texto;       // its first bytes, carriage returns dropped
  std::size_t n;           // how many: at most max_mostrado
  bool cortado;            // the text goes on past them
  int motivo;              // the verdict on the whole text, of the kind `tipo`
  int tipo;                // the first kind it is valid as; if none, whose reason it has
  bool vazio = false;      // nothing but blanks, or nothing
  bool com_zeros = false;  // invalid as read, valid read as --zeros reads it
  // CSV: the field's number, and which of the columns it is (-1: none);
  // for a record that lacks it, the fields that lack before it.
  std::uint64_t campo = 0;
  int coluna = -1;
  std::uint64_t faltam = 0;
  bool cabecalho = false;  // a field of the header (le_cabecalho)
};

struct leitor {
  regras_leitor regras;
  std::uint64_t linha;   // the line of the next byte, from 1
  bool pula;             // the first record is still to be skipped
  std::uint64_t vazios;  // the records of blanks skipped

  // Which alphabets the kinds read; with one kind, its alphabet and its
  // length, past which a longer record only has too many.
  bool le_alfabeto[alfabetos];
  int so_alfabeto;  // -1 with several kinds
  std::uint64_t so_tamanho;
  int largura;             // largura_comum's
  bool largura_e_tamanho;  // every kind's width is its length

  // The record being gathered: its line, how long it is so far, its first
  // bytes, and for each alphabet how many characters of it there are and
  // the first of them (letters uppercase).
  bool aberto;  // some of it came in an earlier piece
  std::uint64_t inicio;
  std::uint64_t tamanho;
  bool outros;  // a byte that is not a blank
  char texto[max_mostrado];
  std::uint64_t quantos[alfabetos];
  char primeiros[alfabetos][tamanho_maximo];

  // CSV: the field being read (from 1), where the reading is within it, and
  // whether the record has begun (a byte of it came since the last line end).
  // The columns: how many, their fields, which is the next (`proxima`, its
  // field `alvo`, past every field when none is left in the record), and
  // which one's kinds are in `regras`.
  int n_colunas;
  std::uint64_t campos[max_colunas];
  tipos_lidos tipos_coluna[max_colunas];
  int proxima;
  std::uint64_t alvo;
  int ativa;
  bool todos;  // every field a record: the header read, or todos_os_campos
  std::uint64_t campo;
  enum class estado : unsigned char { inicio, simples, aspas, aspas_fim } onde;
  bool no_registro;
  // campo_uf: the state field's first two bytes but blanks and how many
  // there are (up to 3: one too many); whether the number's field ended,
  // its verdict waiting in what was gathered, and its number.
  char uf[2];
  int n_uf;
  bool retido;
  std::uint64_t campo_retido;
};

// Adds the kind `tipo` to those the records may be; one given already is
// not added again.
void poe_tipo(regras_leitor &regras, int tipo);

// The width (largura) that every kind of `regras` pads a number to, 0 when
// they differ: a number that lost its zeros is read so only then.
int largura_comum(const regras_leitor &regras);

// Ready for a new input, with `regras`.
void abre_leitor(leitor &l, const regras_leitor &regras);

// The columns checked from now on: `n` fields, increasing, each with its
// kinds.
void poe_colunas(leitor &l, int n, const std::uint64_t *campos, const tipos_lidos *tipos);

// ---- The steps the templates below are made of

// Adds [de, ate) to the record gathered, carriage returns dropped.
void junta(leitor &l, const char *de, const char *ate);

// The verdict on the record gathered, which started on `linha`; the next
// starts afresh.
registro fecha_registro(leitor &l, std::uint64_t linha);

// What a byte of a CSV input is, met where the reading is within a field
// (`onde`, which it moves on): a byte of the field, nothing (a quote that
// opens or closes one), or the end of the field or of the record.
enum class passo : unsigned char { byte, nada, campo, linha };
inline passo passo_csv(leitor::estado &onde, char c, char separador) {
  using e = leitor::estado;
  if (onde == e::aspas) {
    if (c != '"') return passo::byte;
    onde = e::aspas_fim;  // a closing quote, or the first of ""
    return passo::nada;
  }
  if (c == separador || c == '\n') {
    onde = e::inicio;
    return c == separador ? passo::campo : passo::linha;
  }
  if (c == '"' && onde == e::inicio) {
    onde = e::aspas;
    return passo::nada;
  }
  if (c == '"' && onde == e::aspas_fim) {  // "" within quotes: one quote
    onde = e::aspas;
    return passo::byte;
  }
  onde = e::simples;
  return passo::byte;
}

// Whether [de, de + n) holds blanks alone (spaces and tabs), or nothing.
bool so_brancos(const char *de, std::size_t n);

// The record as --zeros reads it, if it is a number that lost its zeros:
// under `regras.zeros` its verdict, else whether it would be valid.
void le_com_zeros(const regras_leitor &regras, registro &r);

// The verdict on a whole text, NUL-terminated, under the kinds of `regras`:
// the first kind it is valid as, else the reason of the kind whose length
// its characters' count is closest to (a tie: the first listed).
void julga_texto(const regras_leitor &regras, const char *texto, int &motivo, int &tipo);

// The fast way for a whole line of at most max_linha_julgada bytes: copied,
// terminated and judged by julga_texto (a line shorter than a block in one
// aligned block, as the check loads it), when it holds neither a NUL nor a
// carriage return (false otherwise); the same verdict as gathering it.
// Reads `bloco` bytes from `de`.
inline constexpr std::size_t max_linha_julgada = 63;
bool julga_linha(const regras_leitor &regras, const char *de, std::size_t n, int &motivo,
                 int &tipo);

// ---- Feeding it

// Feeds [de, ate), a piece of the input, calling `trata(const registro &)`
// for every record that ends in it. `bloco` bytes past `ate` must be
// readable (their values do not matter).
template <typename Trata>
void alimenta(leitor &l, const char *de, const char *ate, Trata &&trata);

// The same for a CSV input, every byte handed to `eco` as csv() below says.
template <typename Trata, typename Eco>
void alimenta_com_eco(leitor &l, const char *de, const char *ate, Trata &&trata, Eco &&eco);

// The input has ended: the record it cut off, if any, is handed over too.
template <typename Trata>
void termina(leitor &l, Trata &&trata);

// ---- How

namespace leitor_detalhe {

// Whether the record goes to the caller: not a header, nor an empty one
// skipped; read as --zeros reads it when asked, or marked when it would be
// valid so. Out of line: most records are valid and come to none of it.
bool revisa(leitor &l, registro &r);

// A whole line of `n` bytes judged where it lies, when it is short; false
// for any other, which is gathered.
inline bool julga_em_lugar(const regras_leitor &regras, const char *de, std::size_t n, int &motivo,
                           int &tipo) {
  return n <= max_linha_julgada && julga_linha(regras, de, n, motivo, tipo);
}

// A short record judged where it lies, [de, de + n), on the current line.
inline registro em_lugar(const leitor &l, const char *de, std::size_t n, int motivo, int tipo) {
  return registro{
      l.linha, de, n, false, motivo, tipo, motivo == CONFERE_POUCOS_DIGITOS && so_brancos(de, n)};
}

// A field's number and column.
inline void marca(const leitor &l, registro &r) {
  r.campo = l.campo;
  r.coluna = l.todos ? -1 : l.proxima;
}

template <typename Trata>
void entrega(leitor &l, registro &r, Trata &trata) {
  if ((l.pula || r.motivo != CONFERE_VALIDO || l.regras.zeros) && !revisa(l, r)) return;
  trata(r);
}

// The first byte in [de, ate) that may end a field or change how it is read:
// the separator, a line end or a quote; `ate` when there is none. Reads in
// blocks, up to `bloco` bytes past `ate`; the last block's finds are kept in
// `janela`, where the next search most often starts (a record's fields are
// short).
struct janela {
  const char *de = nullptr;
  unsigned achados = 0;  // a bit for each byte that matters, from `de`
};

inline const char *especial(const char *de, const char *ate, char separador, janela &j) {
#if defined(__SSE2__)
  constexpr std::size_t largura = sizeof(__m128i);
  if (j.de != nullptr && de >= j.de && de < j.de + largura) {
    const unsigned resto = j.achados & (~0U << static_cast<unsigned>(de - j.de));
    if (resto != 0) {
      const char *const p = j.de + __builtin_ctz(resto);
      return p < ate ? p : ate;
    }
    de = j.de + largura;
  }
  const __m128i sep = _mm_set1_epi8(separador);
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i aspas = _mm_set1_epi8('"');
  for (; de < ate; de += largura) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
    const __m128i achados =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, sep), _mm_cmpeq_epi8(b, lf)),
                     _mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, aspas)));
    j.de = de;
    j.achados = static_cast<unsigned>(_mm_movemask_epi8(achados));
    if (j.achados != 0) {
      const char *const p = de + __builtin_ctz(j.achados);
      return p < ate ? p : ate;
    }
  }
  return ate;
#else
  (void)j;
  for (; de != ate; ++de)
    if (*de == separador || *de == '\n' || *de == '\r' || *de == '"') return de;
  return ate;
#endif
}

// Each line a record. Lines are found with memchr; a line that came whole in
// this piece and is short is judged in place (julga_em_lugar), which is what
// almost every line of a file of numbers is.
template <typename Trata>
void linhas(leitor &l, const char *de, const char *ate, Trata &trata) {
  while (de != ate) {
    const auto *const lf =
        static_cast<const char *>(std::memchr(de, '\n', static_cast<std::size_t>(ate - de)));
    if (lf == nullptr) {
      junta(l, de, ate);
      l.aberto = true;
      return;
    }
    if (!l.aberto) {
      std::size_t n = static_cast<std::size_t>(lf - de);
      if (n > 0 && de[n - 1] == '\r') --n;  // a CR LF file's lines
      int motivo = 0;
      int tipo = 0;
      if (julga_em_lugar(l.regras, de, n, motivo, tipo)) {
        registro r = em_lugar(l, de, n, motivo, tipo);
        entrega(l, r, trata);
        ++l.linha;
        de = lf + 1;
        continue;
      }
    }
    junta(l, de, lf);
    registro r = fecha_registro(l, l.linha);
    entrega(l, r, trata);
    ++l.linha;
    de = lf + 1;
  }
}

// A whole short field, unquoted, [de, p), judged in place as a short line:
// false when it is none, or holds a NUL.
template <typename Trata>
LEITOR_NO_LACO bool campo_curto(leitor &l, const char *de, const char *p, const char *ate,
                                Trata &trata) {
  const auto n = static_cast<std::size_t>(p - de);
  if (l.onde != leitor::estado::inicio || p == ate || (*p != l.regras.separador && *p != '\n') ||
      l.regras.campo_uf != 0)
    return false;
  int motivo = 0;
  int tipo = 0;
  if (!julga_em_lugar(l.regras, de, n, motivo, tipo)) return false;
  registro r = em_lugar(l, de, n, motivo, tipo);
  marca(l, r);
  entrega(l, r, trata);
  return true;
}

// The kinds of column `k` made those records are judged by.
void ativa(leitor &l, int k);

// The state field's bytes [de, ate), as campo_uf keeps them.
inline void guarda_uf(leitor &l, const char *de, const char *ate) {
  for (; de != ate && l.n_uf < 3; ++de) {
    if (*de == ' ' || *de == '\t') continue;
    if (l.n_uf < 2) l.uf[l.n_uf] = *de;
    ++l.n_uf;
  }
}

// campo_uf, at a record's end: the record's state's kind made the one
// records are judged by, until the next record; false when the state is
// none.
bool ativa_uf(leitor &l);

// campo_uf, at a record's end: the number's verdict, as its state's
// registration; a state that is none makes it invalid. A record that lacks
// the number's field is left to faltantes, under the same kind.
template <typename Trata>
LEITOR_RARO void julga_pela_uf(leitor &l, Trata &trata) {
  const bool conhecida = ativa_uf(l);
  if (!l.retido) return;
  l.retido = false;
  registro r = fecha_registro(l, l.inicio);
  r.campo = l.campo_retido;
  r.coluna = 0;
  if (!conhecida) {
    r.motivo = CONFERE_UF_DESCONHECIDA;
    r.tipo = 0;
  }
  entrega(l, r, trata);
}

// The next column past the field being read, if any. Out of line: with
// one column, once a record.
void proximo_alvo(leitor &l);

// The record just ended lacks the columns past its fields: each judged as
// an empty text, on the line where the record ends.
template <typename Trata>
LEITOR_RARO void faltantes(leitor &l, Trata &trata) {
  std::uint64_t feitos = l.campo - 1;
  while (l.alvo != UINT64_MAX) {
    l.campo = l.alvo;
    if (l.ativa != l.proxima) ativa(l, l.proxima);
    registro r = fecha_registro(l, l.linha - 1);
    r.faltam = l.campo - feitos;
    feitos = l.campo;
    marca(l, r);
    entrega(l, r, trata);
    ++l.campo;
    proximo_alvo(l);
  }
}

// The header has ended: skipping stops, and the columns may be set anew.
void fim_do_cabecalho(leitor &l);

// The header's end, handed over when asked.
template <typename Trata>
LEITOR_RARO void acaba_cabecalho(leitor &l, Trata &trata) {
  if (l.regras.le_cabecalho) {
    registro fim{};
    fim.linha = l.linha - 1;
    fim.texto = l.texto;
    fim.cabecalho = true;
    trata(static_cast<const registro &>(fim));
  }
  fim_do_cabecalho(l);
}

// A new record.
template <typename Trata>
void novo_registro(leitor &l, Trata &trata) {
  if (l.pula) acaba_cabecalho(l, trata);
  l.campo = 1;
  l.proxima = 0;
  l.n_uf = 0;
  if (l.regras.campo_uf != 0) l.ativa = -1;  // the column's kinds, not a state's
  if (l.todos) {
    l.alvo = 1;
    return;
  }
  // The kinds of the next column are in place from now on: no field before
  // it is judged.
  l.alvo = l.n_colunas > 0 ? l.campos[0] : UINT64_MAX;
  if (l.n_colunas > 0 && l.ativa != 0) ativa(l, 0);
}

// One byte that matters (not a CR, which goes): a quote, the separator or
// a line feed, which may end the field (judged already when `julgado`) or
// the record.
template <typename Trata>
LEITOR_NO_LACO void byte_csv(leitor &l, const char *c, bool julgado, Trata &trata) {
  l.no_registro = true;
  const passo q = passo_csv(l.onde, *c, l.regras.separador);
  if (q == passo::byte) {
    if (l.campo == l.alvo)
      junta(l, c, c + 1);
    else if (l.campo == l.regras.campo_uf)
      guarda_uf(l, c, c + 1);
  } else if (q != passo::nada) {  // the field ends
    if (l.campo == l.alvo && l.regras.campo_uf != 0) {
      l.retido = true;
      l.campo_retido = l.campo;
    } else if (l.campo == l.alvo && !julgado) {
      registro r = fecha_registro(l, l.inicio);
      marca(l, r);
      entrega(l, r, trata);
    }
    ++l.campo;
    if (l.campo > l.alvo) proximo_alvo(l);
  }
  if (*c == '\n') ++l.linha;
  if (q == passo::linha) {
    if (l.regras.campo_uf != 0) julga_pela_uf(l, trata);
    if (l.alvo != UINT64_MAX && !l.todos) faltantes(l, trata);
    novo_registro(l, trata);
    l.no_registro = false;
  }
  // The next field starts where this byte ends.
  if ((q == passo::campo || q == passo::linha) && l.campo == l.alvo) l.inicio = l.linha;
}

// One field of each CSV record, RFC 4180: a field in double quotes may hold
// the separator, line ends and "" for a quote. Leniently, a quote inside a
// field not begun by one is a mere byte, and so is whatever follows a closing
// quote before the separator. The bytes up to the next that matters are the
// field's, taken at once.
//
// Every byte goes to `eco` too, in order, each record's field before it is
// handed over and the byte that ends it after: `eco(de, ate)`, and
// `eco(nullptr, nullptr)` for a CR outside quotes, which stands before a line
// feed and after whatever the record's end adds.
template <typename Trata, typename Eco>
void csv(leitor &l, const char *de, const char *ate, Trata &trata, Eco &eco) {
  janela j;
  while (de != ate) {
    const char *const p = especial(de, ate, l.regras.separador, j);
    bool julgado = false;
    if (p != de) {
      eco(de, p);
      l.no_registro = true;
      if (l.campo == l.alvo) {
        julgado = campo_curto(l, de, p, ate, trata);
        if (!julgado) junta(l, de, p);
      } else if (l.campo == l.regras.campo_uf) {
        guarda_uf(l, de, p);
      }
      if (l.onde != leitor::estado::aspas) l.onde = leitor::estado::simples;
      de = p;
      if (de == ate) return;
    }
    if (*de != '\r') {
      byte_csv(l, de, julgado, trata);
      eco(de, de + 1);
    } else {
      eco(l.onde == leitor::estado::aspas ? de : nullptr, de + 1);
    }
    ++de;
  }
}

// What a reading without an echo gives its bytes to.
struct sem_eco {
  void operator()(const char * /*de*/, const char * /*ate*/) const {}
};

}  // namespace leitor_detalhe

template <typename Trata>
void alimenta(leitor &l, const char *de, const char *ate, Trata &&trata) {
  if (l.regras.campo == 0) {
    leitor_detalhe::linhas(l, de, ate, trata);
  } else {
    leitor_detalhe::sem_eco eco;
    leitor_detalhe::csv(l, de, ate, trata, eco);
  }
}

template <typename Trata, typename Eco>
void alimenta_com_eco(leitor &l, const char *de, const char *ate, Trata &&trata, Eco &&eco) {
  leitor_detalhe::csv(l, de, ate, trata, eco);
}

template <typename Trata>
void termina(leitor &l, Trata &&trata) {
  // A last line without a line feed counts when it has a byte that is not a
  // carriage return.
  if (l.regras.campo == 0) {
    if (l.tamanho > 0) {
      registro r = fecha_registro(l, l.linha);
      leitor_detalhe::entrega(l, r, trata);
    }
  } else if (l.no_registro) {
    // As if a line feed came, outside any quotes.
    if (l.onde == leitor::estado::aspas) l.onde = leitor::estado::aspas_fim;
    static const char lf[1 + bloco] = "\n";  // and a block to load
    leitor_detalhe::sem_eco eco;             // a line feed the input had not
    leitor_detalhe::csv(l, lf, lf + 1, trata, eco);
    --l.linha;
  }
}
