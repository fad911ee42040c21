#pragma once

// The program's own input and output over the platform's raw read and write:
// standard streams buffered here, so that lines are found a block at a time
// and answers go out in large writes, yet nothing stays pending while the
// program could wait.

#include <cstddef>
#include <cstring>

#include "cpf_formas.h"
#include "textos.h"

// Bytes read or written at a time. A build setting, so that tests can put
// line ends and long lines across the buffer's edge.
#ifndef CONFERE_BUFFER
#define CONFERE_BUFFER 65536
#endif
inline constexpr std::size_t tamanho_buffer = CONFERE_BUFFER;
static_assert(tamanho_buffer > 0, "CONFERE_BUFFER must be positive");

// Texts bound for `fd`, held until the program could wait, or written at once
// on a terminal.
struct saida {
  int fd;
  bool interativo;  // a terminal: every text shows as soon as it is made
  int erro;         // the cause of a failed write; nothing more is written after it
  std::size_t n;    // bytes pending
  char buf[tamanho_buffer];
};

// Lines from `fd`. Whatever `pendente` holds is written before every read.
struct entrada {
  int fd;
  saida *pendente;
  int erro;              // the cause of a failed read
  bool acabou;           // end of input, a failed read, or a failed write before one
  std::size_t ini, fim;  // the unread bytes: buf[ini, fim)
  // Room past the bytes read for a short line's whole block.
  char buf[tamanho_buffer + bloco];
};

// The fields set, the buffers left as they are: touching them would cost
// memory that a short dialogue never uses.
void abre_saida(saida &s, int fd);
void abre_entrada(entrada &e, int fd, saida *pendente);

// Writes all that is pending; false once a write has failed (see s.erro).
bool descarrega(saida &s);

// Writes `texto` (no terminator) after what is pending, at once on a
// terminal. Once a write has failed nothing more goes out.
void escreve_alem(saida &s, const char *texto, std::size_t n);
inline void escreve(saida &s, const char *texto, std::size_t n) {
  if (n > sizeof s.buf - s.n) {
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

enum class linha {
  curta,  // judged: at most max_linha bytes
  longa,  // refused whole
  fim,    // no line: the input ended before a byte of it, or a read failed
};

// Reads one line into `cpf`, NUL-terminated, without its line feed; `cpf` is
// best aligned on a block, which the check then reads in one load. A NUL
// typed in the line has become a blank. Carriage returns do not count toward
// max_linha; a longer line is read to its end but not kept, so memory stays
// the same however long it is. A last line without a line feed is a line; a
// read that fails, even in the middle of a line, gives fim.
linha le_linha(entrada &e, char (&cpf)[max_linha + 1]);

// The platform's side (es_posix.cpp, es_windows.cpp).

// Whether `fd` is an interactive terminal, where each text must show at once.
bool e_terminal(int fd);

// The raw calls. Each returns the bytes moved, 0 for the end of the input, or minus the cause of a
// failure. A call interrupted by a signal is made again; on a descriptor that would block, they
// wait until it is ready.
long le_bruto(int fd, char *destino, std::size_t n);
long escreve_bruto(int fd, const char *origem, std::size_t n);
