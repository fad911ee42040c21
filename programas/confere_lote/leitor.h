#pragma once

// The records of one input, found as its bytes come in, in whatever pieces
// they come: each line, or one field of each CSV record. A record is judged
// on its whole text however long it is, yet nothing grows with it: what the
// verdict needs is its first eleven digits and how many there are (for a
// CNPJ, its first fourteen letters and digits and how many), and what is
// shown is its first bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "confere_digitos/cnpj.h"
#include "cpf_interno.h"

// The bytes of a record's text that are kept to be shown; a longer text is
// shown cut.
inline constexpr std::size_t max_mostrado = 255;

// The check's block, in which a short line is judged in place, and the
// digits of a number.
inline constexpr std::size_t bloco = CONFERE_BLOCO;
inline constexpr int digitos_cpf = CONFERE_DIGITOS_CPF;
inline constexpr int caracteres_cnpj = CONFERE_CARACTERES_CNPJ;

// Which numbers the records are: CPFs, CNPJs, or either.
enum class tipo_lote : unsigned char { cpf, cnpj, ambos };

// Which records, set once from the command line.
struct regras_leitor {
  std::uint64_t campo = 0;  // 0: each line is a record; N: the N-th field of each CSV record
  char separador = ',';
  bool cabecalho = false;  // the first record of each input is skipped
  tipo_lote tipo = tipo_lote::cpf;
};

// One record, handed to the caller as soon as it ends; the text lives until
// the caller returns.
struct registro {
  std::uint64_t linha;  // where it starts, from 1
  const char *texto;    // its first bytes, carriage returns dropped
  std::size_t n;        // how many: at most max_mostrado
  bool cortado;         // the text goes on past them
  int motivo;           // diagnostica_cpf's or diagnostica_cnpj's answer for the whole text
  int tipo;             // whose answer: CONFERE_CPF or CONFERE_CNPJ
};

struct leitor {
  regras_leitor regras;
  std::uint64_t linha;  // the line of the next byte, from 1
  bool pula;            // the first record is still to be skipped

  // The record being gathered: its line, how long it is so far, its first
  // bytes, how many digits it has and the first eleven of them.
  bool aberto;  // some of it came in an earlier piece
  std::uint64_t inicio;
  std::uint64_t tamanho;
  std::uint64_t digitos;
  char texto[max_mostrado];
  char primeiros[digitos_cpf];
  // For a CNPJ: its letters and digits, the first of them uppercase.
  std::uint64_t caracteres;
  char primeiros_cnpj[caracteres_cnpj];

  // CSV: the field being read (from 1), where the reading is within it, and
  // whether the record has begun (a byte of it came since the last line end).
  std::uint64_t campo;
  enum class estado : unsigned char { inicio, simples, aspas, aspas_fim } onde;
  bool no_registro;
};

// Ready for a new input, with `regras`.
void abre_leitor(leitor &l, const regras_leitor &regras);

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
passo passo_csv(leitor::estado &onde, char c, char separador);

// The fast way for a whole line of fewer than `bloco` bytes: copied into
// `cpf`, terminated, and judged there, when it holds neither a NUL nor a
// carriage return (false otherwise). Reads `bloco` bytes from `de`.
bool julga_curta(const char *de, std::size_t n, char (&cpf)[bloco], int &motivo);

// The fast way for a whole line of at most max_linha_julgada bytes under
// --tipo cnpj or ambos: copied, terminated and judged by the library's own
// functions, when it holds neither a NUL nor a carriage return (false
// otherwise); the same verdict as gathering it.
inline constexpr std::size_t max_linha_julgada = 63;
bool julga_linha(tipo_lote tipos, const char *de, std::size_t n, int &motivo, int &tipo);

// ---- Feeding it

// Feeds [de, ate), a piece of the input, calling `trata(const registro &)`
// for every record that ends in it. `bloco` bytes past `ate` must be
// readable (their values do not matter).
template <typename Trata>
void alimenta(leitor &l, const char *de, const char *ate, Trata &&trata);

// The input has ended: the record it cut off, if any, is handed over too.
template <typename Trata>
void termina(leitor &l, Trata &&trata);

// ---- How

namespace leitor_detalhe {

template <typename Trata>
void entrega(leitor &l, const registro &r, Trata &trata) {
  if (l.pula)
    l.pula = false;
  else
    trata(r);
}

// Each line a record. Lines are found with memchr; a line that came whole in
// this piece and is shorter than a block is judged in place, which is what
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
    std::size_t n = static_cast<std::size_t>(lf - de);
    if (!l.aberto && l.regras.tipo != tipo_lote::cpf && n <= max_linha_julgada) {
      if (n > 0 && de[n - 1] == '\r') --n;
      int motivo = 0;
      int tipo = 0;
      if (julga_linha(l.regras.tipo, de, n, motivo, tipo)) {
        entrega(l, registro{l.linha, de, n, false, motivo, tipo}, trata);
        ++l.linha;
        de = lf + 1;
        continue;
      }
    }
    if (!l.aberto && n <= bloco && l.regras.tipo == tipo_lote::cpf) {
      if (n > 0 && de[n - 1] == '\r') --n;  // a CR LF file's lines
      alignas(bloco) char cpf[bloco];
      int motivo = 0;
      if (n < bloco && julga_curta(de, n, cpf, motivo)) {
        entrega(l, registro{l.linha, de, n, false, motivo, CONFERE_CPF}, trata);
        ++l.linha;
        de = lf + 1;
        continue;
      }
    }
    junta(l, de, lf);
    entrega(l, fecha_registro(l, l.linha), trata);
    ++l.linha;
    de = lf + 1;
  }
}

// One field of each CSV record, RFC 4180: a field in double quotes may hold
// the separator, line ends and "" for a quote. Leniently, a quote inside a
// field not begun by one is a mere byte, and so is whatever follows a closing
// quote before the separator.
template <typename Trata>
void csv(leitor &l, const char *de, const char *ate, Trata &trata) {
  const std::uint64_t alvo = l.regras.campo;
  for (; de != ate; ++de) {
    const char c = *de;
    if (c == '\r') continue;
    l.no_registro = true;
    const passo p = passo_csv(l.onde, c, l.regras.separador);
    if (p == passo::byte) {
      if (l.campo == alvo) junta(l, de, de + 1);
    } else if (p != passo::nada) {  // the field ends
      if (l.campo == alvo) entrega(l, fecha_registro(l, l.inicio), trata);
      ++l.campo;
    }
    if (c == '\n') ++l.linha;
    if (p == passo::linha) {
      // Fewer fields: judged as an empty text, on the line where the record
      // ends.
      if (l.campo <= alvo) entrega(l, fecha_registro(l, l.linha - 1), trata);
      l.campo = 1;
      l.no_registro = false;
    }
    // The next field starts where this byte ends.
    if ((p == passo::campo || p == passo::linha) && l.campo == alvo) l.inicio = l.linha;
  }
}

}  // namespace leitor_detalhe

template <typename Trata>
void alimenta(leitor &l, const char *de, const char *ate, Trata &&trata) {
  if (l.regras.campo == 0)
    leitor_detalhe::linhas(l, de, ate, trata);
  else
    leitor_detalhe::csv(l, de, ate, trata);
}

template <typename Trata>
void termina(leitor &l, Trata &&trata) {
  // A last line without a line feed counts when it has a byte that is not a
  // carriage return.
  if (l.regras.campo == 0) {
    if (l.tamanho > 0) leitor_detalhe::entrega(l, fecha_registro(l, l.linha), trata);
  } else if (l.no_registro) {
    // As if a line feed came, outside any quotes.
    if (l.onde == leitor::estado::aspas) l.onde = leitor::estado::aspas_fim;
    static const char lf = '\n';
    leitor_detalhe::csv(l, &lf, &lf + 1, trata);
    --l.linha;
  }
}
