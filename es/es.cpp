#include "es.h"

#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void abre_saida(saida &s, int fd) {
  s.fd = fd;
  s.interativo = e_terminal(fd);
  s.erro = 0;
  s.n = 0;
}

void abre_entrada(entrada &e, int fd, saida *pendente) {
  e.fd = fd;
  e.pendente = pendente;
  e.erro = 0;
  e.acabou = false;
  e.ini = 0;
  e.fim = 0;
}

namespace {

// Writes all of `texto`, however many calls it takes; false on a failure.
bool escreve_tudo(saida &s, const char *texto, std::size_t n) {
  while (n > 0) {
    const long feito = escreve_bruto(s.fd, texto, n);
    if (feito <= 0) {  // a write that takes nothing would loop for ever
      s.erro = feito < 0 ? static_cast<int>(-feito) : EIO;
      return false;
    }
    texto += feito;
    n -= static_cast<std::size_t>(feito);
  }
  return true;
}

// The check stops at the first NUL, but a NUL typed in a line is a mere
// non-digit and must not hide what follows it: made a blank as it is read, no
// line needs looking at for one.
void em_branco(char *de, const char *ate) {
  while ((de = static_cast<char *>(std::memchr(de, '\0', static_cast<std::size_t>(ate - de)))) !=
         nullptr)
    *de++ = ' ';
}

// Refills the buffer; false when there is nothing more to read. What is
// pending goes out first: the program may now wait, and whoever drives it
// must have had every answer before it sends the next line.
bool enche(entrada &e) {
  if (e.acabou) return false;
  if (e.pendente != nullptr && !descarrega(*e.pendente)) {
    e.acabou = true;  // nobody could see the answers: stop asking
    return false;
  }
  const long n = le_bruto(e.fd, e.buf, tamanho_buffer);
  if (n <= 0) {
    e.acabou = true;
    e.erro = static_cast<int>(-n);
    return false;
  }
  e.ini = 0;
  e.fim = static_cast<std::size_t>(n);
  em_branco(e.buf, e.buf + e.fim);
  return true;
}

// Appends [de, ate) to the `n` bytes gathered in `cpf`, carriage returns
// dropped; returns the new length, or max_linha + 1 once the line is too long
// to judge.
std::size_t junta(const char *de, const char *ate, char (&cpf)[max_linha + 1], std::size_t n) {
  for (; de != ate; ++de) {
    const char c = *de;
    if (c == '\r') continue;
    if (n == max_linha) return max_linha + 1;
    cpf[n++] = c;
  }
  return n;
}

// Any other line: gathered in `cpf`, across refills when it crosses the
// buffer's edge.
linha junta_linha(entrada &e, char (&cpf)[max_linha + 1]) {
  std::size_t n = 0;  // max_linha + 1: too long, the rest is only skipped
  bool algum = false;
  for (;;) {
    if (e.ini == e.fim && !enche(e)) {
      if (e.erro != 0 || !algum) return linha::fim;
      break;
    }
    algum = true;
    const char *const de = e.buf + e.ini;
    const auto *const lf = static_cast<const char *>(std::memchr(de, '\n', e.fim - e.ini));
    const char *const ate = lf != nullptr ? lf : e.buf + e.fim;
    if (n <= max_linha) n = junta(de, ate, cpf, n);
    e.ini = static_cast<std::size_t>(ate - e.buf) + (lf != nullptr ? 1 : 0);
    if (lf != nullptr) break;
  }
  if (n > max_linha) return linha::longa;
  cpf[n] = '\0';
  return linha::curta;
}

// A line shorter than a block copied into `cpf` and terminated. The check
// reads whole aligned blocks: from `cpf` a typed number is one block, where
// it lies in the buffer it is most often two. With SSE2 the whole block is
// made in one store, zeros from the line's end on, and the check's load
// takes it straight from that store; a copy and a terminator written apart
// would make the load wait for both to reach the cache.
void copia_curta(const char *de, std::size_t n, char (&cpf)[max_linha + 1]) {
#if defined(__SSE2__)
  // Sixteen lanes of all ones, then zeros: read from 16 - n on, the lanes
  // of the line's n bytes are ones.
  alignas(bloco) static constexpr unsigned char uns[2 * bloco] = {
      0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
      0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
  const __m128i linha = _mm_loadu_si128(reinterpret_cast<const __m128i *>(de));
  const __m128i ate_o_fim = _mm_loadu_si128(reinterpret_cast<const __m128i *>(uns + bloco - n));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(cpf), _mm_and_si128(linha, ate_o_fim));
#else
  std::memcpy(cpf, de, n);
  cpf[n] = '\0';
#endif
}

}  // namespace

void escreve_alem(saida &s, const char *texto, std::size_t n) {
  if (!descarrega(s)) return;
  if (n > sizeof s.buf)
    escreve_tudo(s, texto, n);
  else
    escreve(s, texto, n);
}

bool descarrega(saida &s) {
  if (s.erro != 0) return false;
  const std::size_t n = s.n;
  s.n = 0;
  return escreve_tudo(s, s.buf, n);
}

linha le_linha(entrada &e, char (&cpf)[max_linha + 1]) {
  const char *const de = e.buf + e.ini;
  const auto *const lf = static_cast<const char *>(std::memchr(de, '\n', e.fim - e.ini));
  if (lf == nullptr || static_cast<std::size_t>(lf - de) >= bloco) return junta_linha(e, cpf);
  copia_curta(de, static_cast<std::size_t>(lf - de), cpf);
  e.ini = static_cast<std::size_t>(lf + 1 - e.buf);
  return linha::curta;
}
