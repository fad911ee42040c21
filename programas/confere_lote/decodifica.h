#pragma once

// An input's bytes made the text whose records the reader finds: a byte
// order mark says how to read them (UTF-8's is dropped, UTF-16's turns the
// rest into UTF-8 as it comes, a piece at a time), and every line end, LF,
// CR LF or a lone CR, reaches the reader as a LF that it counts (a CR LF's
// CR stays, and the reader drops it). Without a mark the bytes are as they
// came.

#include <cstddef>
#include <cstring>

#include "leitor.h"

// The UTF-16 bytes converted at a time: their UTF-8 takes at most half as
// much again, and a block more is room for the reader's loads.
inline constexpr std::size_t pedaco_utf16 = 4096;

struct decodificador {
  enum class modo : unsigned char { inicio, bytes, utf16le, utf16be } como;
  unsigned char marca[3];  // the first bytes, while they may still be a mark
  bool com_marca;          // a mark was dropped
  std::size_t n_marca;
  bool cr;        // the last byte handed on was held back: a CR, its next byte unseen
  int impar;      // UTF-16: a unit's first byte, -1 when none
  unsigned alto;  // UTF-16: a high surrogate waiting for its low, 0 when none
  char avulso[8 + bloco];
  char fim_de_linha[1 + bloco];  // what a held CR turned out to be
  char convertido[pedaco_utf16 / 2 * 3 + 8 + bloco];
};

void abre_decodificador(decodificador &d);

// Hands on [de, ate), a piece of the input read in a buffer that may be
// written, as the text it is: `leva(const char *de, const char *ate)` for
// each piece of text, with `bloco` readable bytes past `ate`.
template <typename Leva>
void decodifica(decodificador &d, char *de, char *ate, Leva &&leva);

// The input has ended: what was held back is handed on.
template <typename Leva>
void termina_decodificador(decodificador &d, Leva &&leva);

// ---- How

namespace decodifica_detalhe {

// Reads the first bytes as a mark, as far as they go: advances `de` over
// those taken. When the mark is decided, `d.como` says how the rest is read,
// and the bytes taken that were no mark are in d.avulso, their count
// returned.
std::size_t le_marca(decodificador &d, const char *&de, const char *ate);

// What is held back, made text in d.avulso as the input ends; the count.
std::size_t resto(decodificador &d);

// Converts UTF-16 from `de` into d.convertido, at most pedaco_utf16 bytes
// of it; advances `de` and returns the end of the UTF-8 made.
char *converte_utf16(decodificador &d, const char *&de, const char *ate);

// A lone CR made a LF, in place; a CR that ends the piece is held back, its
// next byte yet to tell.
template <typename Leva>
void fins_de_linha(decodificador &d, char *de, char *ate, Leva &leva) {
  if (de == ate) return;
  if (d.cr) {
    d.cr = false;
    d.fim_de_linha[0] = *de == '\n' ? '\r' : '\n';
    leva(d.fim_de_linha, d.fim_de_linha + 1);
  }
  for (char *p = de;
       (p = static_cast<char *>(std::memchr(p, '\r', static_cast<std::size_t>(ate - p)))) !=
       nullptr;
       ++p) {
    if (p + 1 == ate) {
      d.cr = true;
      ate = p;
      break;
    }
    if (p[1] != '\n') *p = '\n';
  }
  if (de != ate) leva(de, ate);
}

}  // namespace decodifica_detalhe

template <typename Leva>
void decodifica(decodificador &d, char *de, char *ate, Leva &&leva) {
  using modo = decodificador::modo;
  namespace dd = decodifica_detalhe;
  if (d.como == modo::inicio) {
    const char *lido = de;
    const std::size_t n = dd::le_marca(d, lido, ate);
    if (d.como == modo::inicio) return;
    // Bytes that were no mark: those of earlier reads go on alone, and
    // those of this one stay where they lie, so that the first line comes
    // whole, as the others do. A mark is skipped.
    const auto aqui = static_cast<std::size_t>(lido - de);
    if (n > aqui) dd::fins_de_linha(d, d.avulso, d.avulso + (n - aqui), leva);
    if (n == 0) de += lido - de;
  }
  if (d.como == modo::bytes) {
    dd::fins_de_linha(d, de, ate, leva);
    return;
  }
  const char *resta = de;
  while (resta != ate) {
    char *const fim = dd::converte_utf16(d, resta, ate);
    dd::fins_de_linha(d, d.convertido, fim, leva);
  }
}

template <typename Leva>
void termina_decodificador(decodificador &d, Leva &&leva) {
  const std::size_t n = decodifica_detalhe::resto(d);
  if (n > 0) decodifica_detalhe::fins_de_linha(d, d.avulso, d.avulso + n, leva);
  if (d.cr) {
    // A lone CR ends the input: a line end.
    d.cr = false;
    d.fim_de_linha[0] = '\n';
    leva(d.fim_de_linha, d.fim_de_linha + 1);
  }
}
