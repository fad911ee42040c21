#pragma once

// Standard streams, or any descriptors, buffered over the platform's raw
// read and write: lines are found a block at a time and answers go out in
// large writes, yet nothing stays pending while the program could wait. The
// caller owns the buffers (static storage keeps a large one off a small
// stack) and sets their sizes; nothing here knows what the bytes mean.

#include <cstddef>
#include <cstring>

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

// The next bytes of the current line that are in the buffer, reading when
// none are: the bytes are e.buf's, valid until the next call.
struct trecho {
  const char *bytes;
  std::size_t n;
  bool fim_de_linha;  // the line ends after them; its line feed is consumed, not counted
};

// False, and `t` untouched, when nothing is left: the input ended, or a read
// failed (e.erro). A last line without a line feed ends with a trecho that
// has fim_de_linha false, then false; it may be empty, when the line held
// carriage returns alone.
bool proximo_trecho(entrada &e, trecho &t);

// For a caller that finds its own records in the bytes as they are (no
// text made of them): every unread byte in the buffer, reading when none is,
// with fim_de_linha false. False, and `t` untouched, when nothing is left,
// as for proximo_trecho. An input read this way is read only this way.
bool proximo_bloco(entrada &e, trecho &t);

enum class lida {
  curta,  // in `linha`, NUL-terminated: at most `max` bytes
  longa,  // more than `max` bytes: read to its end, not kept
  fim,    // no line: the input ended before a byte of it, or a read failed
};

// Reads one line into `linha` (room for max + 1 bytes), without its line
// feed; a longer line is read to its end but not kept, so memory stays the
// same however long it is. A last line without a line feed is a line; a read
// that fails, even in the middle of a line, gives fim. A line shorter than 16
// bytes is made in one store of 16 when `linha` has room for them: placed on
// a 16-byte boundary, a reader of aligned blocks takes it in one load.
lida le_linha(entrada &e, char *linha, std::size_t max);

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
