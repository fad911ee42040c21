#pragma once

// How a record is shown: `ARQUIVO:LINHA: MOTIVO: TEXTO`, or the same as one
// line of JSON; the text cut after its first bytes and, on request, masked.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "es.h"
#include "leitor.h"

// The text's digits as `*` but the fourth to the ninth, counted over the
// whole text: `123.456.789-09` becomes `***.456.789-**`. Writes `n` bytes
// to `destino`.
void mascara(const char *texto, std::size_t n, char *destino);

// The most bytes that escapa_json writes for one step.
inline constexpr std::size_t max_escape = 6;

// `texto[i, n)` as the inside of a JSON string, from `i` on while at least
// max_escape bytes of `destino` are free: quotes, backslashes and control
// characters escaped, and every byte that is not part of a UTF-8 character
// replaced by U+FFFD, a maximal ill-formed part at a time (as Unicode
// recommends). Advances `i`; returns the bytes written.
std::size_t escapa_json(const char *texto, std::size_t n, std::size_t &i, char *destino,
                        std::size_t livre);

// How the records go out.
struct relator {
  saida *s;
  bool json;
  bool mascara;
  bool terminal;  // control bytes of a text show as `?`
  bool com_tipo;  // JSON names each record's kind
  bool varios;    // of several kinds: an invalid record's is none
  // What starts each record's line: the file's name and what stands around
  // it, made once per file when it fits here.
  const char *arquivo;
  std::size_t n_arquivo;
  char cabeca[8192];
  std::size_t n_cabeca;  // 0: too long to keep, made again for every record
};

// Ready to write on `s`, as JSON or not, masked or not, of records of the
// kinds of `regras`. On a terminal, a text's control bytes show as `?`: the
// data must not move the cursor, clear the screen or retitle the window.
void abre_relator(relator &r, saida &s, bool json, bool mascara, const regras_leitor &regras);

// The records that follow are those of the input named `arquivo` (as given
// on the command line).
void muda_arquivo(relator &r, const char *arquivo);

// Writes one record's line; the column's name after the line, when given.
void relata(relator &r, const registro &reg, std::string_view coluna = {});
