#pragma once

// Standard streams, or any descriptors, buffered over the platform's raw
// read and write: lines are found a block at a time and answers go out in
// large writes, yet nothing stays pending while the program could wait. The
// caller owns the buffers (static storage keeps a large one off a small
// stack) and sets their sizes; nothing here knows what the bytes mean.

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---- Output

// Texts bound for `fd`, held in `buf` until the program could wait, or
// written at once on a terminal.
struct saida {
  int fd;
  bool interativo;  // a terminal: every text shows as soon as it is made
  int erro;         // the cause of a failed write; nothing more is written after it
  char *buf;
  std::size_t tamanho;  // of buf, at least 1
  std::size_t n;        // bytes pending
};

// Its fields set; `buf` is left as it is, as touching it would cost memory
// that a short dialogue never uses.
void abre_saida(saida &s, int fd, char *buf, std::size_t tamanho);

// Writes all that is pending; false once a write has failed (see s.erro).
bool descarrega(saida &s);

// Writes `texto` (no terminator) after what is pending, at once on a
// terminal. Once a write has failed nothing more goes out.
void escreve_alem(saida &s, const char *texto, std::size_t n);
inline void escreve(saida &s, const char *texto, std::size_t n) {
  if (n > s.tamanho - s.n) {
    escreve_alem(s, texto, n);  // more than the room left
    return;
  }
  std::memcpy(s.buf + s.n, texto, n);
  s.n += n;
  if (s.interativo) descarrega(s);
}
template <std::size_t N>
void escreve(saida &s, const char (&texto)[N]) {
  escreve(s, texto, N - 1);
}

// Room for `n` bytes after what is pending, which is written first when the
// rest of the buffer is too small: a text of at most `n` bytes may be made
// there, then confirmed. Null when `n` is more than the whole buffer, or
// once a write has failed (s.erro).
char *reserva(saida &s, std::size_t n);

// The bytes made in the room that reserva gave, up to `fim`, join what is
// pending; on a terminal they go out at once.
void confirma(saida &s, const char *fim);

// Writes all of `texto` on `fd` now, unbuffered, however many calls it
// takes; 0, or the cause of a failure.
int escreve_direto(int fd, const char *texto, std::size_t n);

// ---- Input

// One raw read of at most `n` bytes: the bytes read, 0 at the end of the
// input, or minus the cause of a failure (EINTR and EAGAIN included, which
// the layer handles). le_uma_vez is the platform's; a test puts its own.
using leitura_bruta = long (*)(int fd, char *destino, std::size_t n);

// The input read as text, in `buf`: carriage returns are dropped and a NUL
// becomes a blank, wherever they stand, as the bytes arrive. Whatever
// `saida_ligada` holds is written before every read, so that whoever drives
// the program has had every answer before it must send the next line.
struct entrada {
  int fd;
  saida *saida_ligada;  // or none
  leitura_bruta le;     // le_uma_vez, set by abre_entrada
  int erro;             // the cause of a failed read
  bool acabou;          // end of input, a failed read, or a failed write before one
  // The bytes read end in a line begun with carriage returns alone, which
  // dropped leave nothing of it: still a line, should the input end there.
  bool linha_de_cr;
  char *buf;
  std::size_t tamanho;   // of buf, at least 1
  std::size_t ini, fim;  // the unread bytes: buf[ini, fim)
};

void abre_entrada(entrada &e, int fd, char *buf, std::size_t tamanho, saida *saida_ligada);

// Bytes of the input as they lie in its buffer, valid until the next call.
struct trecho {
  const char *bytes;
  std::size_t n;
  bool fim_de_linha;  // a line ends after them; its line feed is consumed, not counted
};

// For a caller that finds its own records in the bytes as they are (no
// text made of them): every unread byte in the buffer, reading when none is,
// with fim_de_linha false. False, and `t` untouched, when nothing is left:
// the input ended, or a read failed (e.erro). An input read this way is read
// only this way.
bool proximo_bloco(entrada &e, trecho &t);

enum class lida {
  curta,  // in `linha`, NUL-terminated: at most `max` bytes
  longa,  // more than `max` bytes: read to its end, not kept
  fim,    // no line: the input ended before a byte of it, or a read failed
};

namespace es_detalhe {
// Refills the buffer with text; false when there is nothing more to read.
bool enche(entrada &e);

// The next bytes of the current line that are in the buffer, reading when
// none are; bytes null when nothing is left. A last line without a line
// feed ends with a trecho whose fim_de_linha is false; it may be empty, when
// the line held carriage returns alone. Inline: the refill is the rare
// branch.
inline trecho trecho_de_linha(entrada &e) {
  if (e.ini == e.fim && !enche(e)) {
    if (!e.linha_de_cr || e.erro != 0) return {nullptr, 0, false};
    e.linha_de_cr = false;  // given once, as an empty last line
    return {e.buf, 0, false};
  }
  const char *const de = e.buf + e.ini;
  const std::size_t resta = e.fim - e.ini;
#if defined(__SSE2__)
  // A short line's end found in one register's load, which stays within the
  // buffer, rather than in a call: most lines of numbers are that short.
  constexpr std::size_t largura = sizeof(__m128i);
  if (e.tamanho - e.ini >= largura) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
    auto fins =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    if (resta < largura) fins &= (1U << resta) - 1;
    if (fins != 0) {
      const auto n = static_cast<std::size_t>(__builtin_ctz(fins));
      e.ini += n + 1;
      return {de, n, true};
    }
  }
#endif
  const auto *const lf = static_cast<const char *>(std::memchr(de, '\n', resta));
  const std::size_t n = lf != nullptr ? static_cast<std::size_t>(lf - de) : resta;
  e.ini += n + (lf != nullptr ? 1 : 0);
  return {de, n, lf != nullptr};
}

// A line from its first trecho on, gathered in `linha` as le_linha says;
// given the trecho's fields, which registers hold.
lida junta(entrada &e, const char *bytes, std::size_t tamanho, bool fim_de_linha, char *linha,
           std::size_t max);
}  // namespace es_detalhe

// Reads one line into `linha` (room for max + 1 bytes), without its line
// feed; a longer line is read to its end but not kept, so memory stays the
// same however long it is. A last line without a line feed is a line; a read
// that fails, even in the middle of a line, gives fim.
//
// A line that lies whole in the buffer, at most `max` bytes, is handed to
// `poe(bytes, n, linha)`, which must write its n bytes and a NUL to `linha`.
// The buffer's bytes past such a line's end, up to e.buf + e.tamanho, may be
// read too, whatever their values: a caller may copy a fixed-size block from
// `bytes` when that much lies before the buffer's end.
template <typename Poe>
lida le_linha(entrada &e, char *linha, std::size_t max, Poe &&poe) {
  const trecho t = es_detalhe::trecho_de_linha(e);
  if (t.bytes == nullptr) return lida::fim;
  if (t.fim_de_linha && t.n <= max) {
    poe(t.bytes, t.n, linha);
    return lida::curta;
  }
  return es_detalhe::junta(e, t.bytes, t.n, t.fim_de_linha, linha, max);
}

inline lida le_linha(entrada &e, char *linha, std::size_t max) {
  return le_linha(e, linha, max, [](const char *bytes, std::size_t n, char *destino) {
    std::memcpy(destino, bytes, n);
    destino[n] = '\0';
  });
}

// ---- The platform's side (es_posix.cpp, es_windows.cpp)

// Whether `fd` is an interactive terminal, where each text must show at once.
bool e_terminal(int fd);

// One raw call each: the bytes moved, 0 for the end of the input, or minus
// the cause of a failure.
long le_uma_vez(int fd, char *destino, std::size_t n);
long escreve_uma_vez(int fd, const char *origem, std::size_t n);

// Waits until `fd`, found non-blocking, is ready to read (or write); 0, or
// the cause of a failure.
int espera_pronto(int fd, bool para_escrever);
